#pragma once
// Logical axis name -> engine axis name (the default input mapping's axes).
#include <functional>
#include <string>

#include "framework/core/collections/serializable_dictionary_arrays.h"
#include "framework/core/collections/string_hash.h"

namespace TarvikFPSRuntime::Serialization::Collections {

class DictionaryStringToString final
    : public SerializableDictionaryArrays<std::string, std::string, StringHash, std::equal_to<>> {
public:
    using SerializableDictionaryArrays::SerializableDictionaryArrays;
};

} // namespace TarvikFPSRuntime::Serialization::Collections
