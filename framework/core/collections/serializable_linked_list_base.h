#pragma once
// Base of the serialisable linked lists: whatever stores the holder calls OnBeforeSave just before it stores it and
// OnAfterLoad just after it has filled the stored fields.
namespace TarvikFPSRuntime::Serialization::Collections {

class SerializableLinkedListBase {
public:
    virtual ~SerializableLinkedListBase() = default;
    virtual void OnBeforeSave() = 0;
    virtual void OnAfterLoad() = 0;

protected:
    SerializableLinkedListBase() = default;
    SerializableLinkedListBase(const SerializableLinkedListBase&) = default;
    SerializableLinkedListBase& operator=(const SerializableLinkedListBase&) = default;
    SerializableLinkedListBase(SerializableLinkedListBase&&) = default;
    SerializableLinkedListBase& operator=(SerializableLinkedListBase&&) = default;
};

} // namespace TarvikFPSRuntime::Serialization::Collections
