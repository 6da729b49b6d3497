/*
 * Finds pools by the text of their id, so equal strings name the same pool.
 */
#pragma once
// Pool id -> pool (the pool service's registry).
#include <functional>
#include <string>

#include "framework/core/collections/serializable_dictionary_arrays.h"
#include "framework/core/collections/string_hash.h"
#include "framework/core/pooling/pool_container.h"

namespace TarvikFPSRuntime::Serialization::Collections {

// The typeless equal_to<> pairs with StringHash so that a text view can be looked up without
// building a string.
class DictionaryStringToPoolContainer final
    : public SerializableDictionaryArrays<std::string, PoolContainer, StringHash, std::equal_to<>> {
public:
    using SerializableDictionaryArrays::SerializableDictionaryArrays;
};

} // namespace TarvikFPSRuntime::Serialization::Collections
