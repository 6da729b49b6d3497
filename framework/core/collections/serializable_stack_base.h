#pragma once
// Base of the serialisable stacks: whatever stores the holder calls OnBeforeSave just before it stores it and
// OnAfterLoad just after it has filled the stored fields.
namespace TarvikFPSRuntime::Serialization::Collections {

class SerializableStackBase {
public:
    virtual ~SerializableStackBase() = default;
    virtual void OnBeforeSave() = 0;
    virtual void OnAfterLoad() = 0;

protected:
    SerializableStackBase() = default;
    SerializableStackBase(const SerializableStackBase&) = default;
    SerializableStackBase& operator=(const SerializableStackBase&) = default;
    SerializableStackBase(SerializableStackBase&&) = default;
    SerializableStackBase& operator=(SerializableStackBase&&) = default;
};

} // namespace TarvikFPSRuntime::Serialization::Collections
