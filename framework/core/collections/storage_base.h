#pragma once
// Base of the wrappers that let an array be a dictionary value in the stored form.
namespace TarvikFPSRuntime::Serialization::Collections {

class StorageBase {
public:
    virtual ~StorageBase() = default;

protected:
    StorageBase() = default;
    StorageBase(const StorageBase&) = default;
    StorageBase& operator=(const StorageBase&) = default;
    StorageBase(StorageBase&&) = default;
    StorageBase& operator=(StorageBase&&) = default;
};

} // namespace TarvikFPSRuntime::Serialization::Collections
