#pragma once
// Movement state -> recoil pattern. A state key matches only the entry with exactly its flags.
#include "framework/characters/controller/controller_state.h"
#include "framework/core/collections/serializable_dictionary_arrays.h"
#include "framework/weapons/shooting/recoil_pattern.h"

namespace TarvikFPSRuntime::Serialization::Collections {

class DictionaryControllerStateToRecolPattern final
    : public SerializableDictionaryArrays<ControllerState, RecoilPattern> {
public:
    using SerializableDictionaryArrays::SerializableDictionaryArrays;
};

} // namespace TarvikFPSRuntime::Serialization::Collections
