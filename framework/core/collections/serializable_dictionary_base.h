#pragma once
// Base of the serialisable dictionarys: whatever stores the holder calls OnBeforeSave just before it stores it and
// OnAfterLoad just after it has filled the stored fields.
namespace TarvikFPSRuntime::Serialization::Collections {

class SerializableDictionaryBase {
public:
    virtual ~SerializableDictionaryBase() = default;
    virtual void OnBeforeSave() = 0;
    virtual void OnAfterLoad() = 0;

protected:
    SerializableDictionaryBase() = default;
    SerializableDictionaryBase(const SerializableDictionaryBase&) = default;
    SerializableDictionaryBase& operator=(const SerializableDictionaryBase&) = default;
    SerializableDictionaryBase(SerializableDictionaryBase&&) = default;
    SerializableDictionaryBase& operator=(SerializableDictionaryBase&&) = default;
};

} // namespace TarvikFPSRuntime::Serialization::Collections
