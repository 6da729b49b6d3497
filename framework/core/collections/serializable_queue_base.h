#pragma once
// Base of the serialisable queues: whatever stores the holder calls OnBeforeSave just before it stores it and
// OnAfterLoad just after it has filled the stored fields.
namespace TarvikFPSRuntime::Serialization::Collections {

class SerializableQueueBase {
public:
    virtual ~SerializableQueueBase() = default;
    virtual void OnBeforeSave() = 0;
    virtual void OnAfterLoad() = 0;

protected:
    SerializableQueueBase() = default;
    SerializableQueueBase(const SerializableQueueBase&) = default;
    SerializableQueueBase& operator=(const SerializableQueueBase&) = default;
    SerializableQueueBase(SerializableQueueBase&&) = default;
    SerializableQueueBase& operator=(SerializableQueueBase&&) = default;
};

} // namespace TarvikFPSRuntime::Serialization::Collections
