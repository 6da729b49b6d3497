#pragma once
// Logical button name -> key code (the default input mapping's buttons).
#include <functional>
#include <string>

#include "engine/input/key_code.h"
#include "framework/core/collections/serializable_dictionary_arrays.h"
#include "framework/core/collections/string_hash.h"

namespace TarvikFPSRuntime::Serialization::Collections {

class DictionaryStringToKeyCode final
    : public SerializableDictionaryArrays<std::string, engine::key_code, StringHash, std::equal_to<>> {
public:
    using SerializableDictionaryArrays::SerializableDictionaryArrays;
};

} // namespace TarvikFPSRuntime::Serialization::Collections
