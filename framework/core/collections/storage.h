#pragma once
// One stored value (an array, as a rule) wrapped so that it can be a dictionary value.
#include <utility>

#include "framework/core/collections/storage_base.h"

namespace TarvikFPSRuntime::Serialization::Collections {

template <class T>
class Storage : public StorageBase {
public:
    Storage() = default;
    explicit Storage(T value) : data(std::move(value)) {}

    const T& GetData() const { return data; }
    void SetData(T value) { data = std::move(value); }

protected:
    T data{};
};

} // namespace TarvikFPSRuntime::Serialization::Collections
