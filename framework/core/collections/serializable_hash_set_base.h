#pragma once
// Base of the serialisable hash sets: whatever stores the holder calls OnBeforeSave just before it stores it and
// OnAfterLoad just after it has filled the stored fields.
namespace TarvikFPSRuntime::Serialization::Collections {

class SerializableHashSetBase {
public:
    virtual ~SerializableHashSetBase() = default;
    virtual void OnBeforeSave() = 0;
    virtual void OnAfterLoad() = 0;

protected:
    SerializableHashSetBase() = default;
    SerializableHashSetBase(const SerializableHashSetBase&) = default;
    SerializableHashSetBase& operator=(const SerializableHashSetBase&) = default;
    SerializableHashSetBase(SerializableHashSetBase&&) = default;
    SerializableHashSetBase& operator=(SerializableHashSetBase&&) = default;
};

} // namespace TarvikFPSRuntime::Serialization::Collections
