/*
 * Fixes the key and value types; lookup and the stored arrays are inherited.
 */
#pragma once
// Surface -> footstep clips.
#include "framework/characters/footsteps/footstep_sounds.h"
#include "framework/core/collections/engine_object.h"
#include "framework/core/collections/serializable_dictionary_arrays.h"

namespace TarvikFPSRuntime::Serialization::Collections {

// Keys compare by pointer, so two assets with identical content are separate entries.
class DictionaryObjectToFootstepProperty final
    : public SerializableDictionaryArrays<EngineObject, TarvikFPSRuntime::FootstepSounds> {
public:
    using SerializableDictionaryArrays::SerializableDictionaryArrays;
};

} // namespace TarvikFPSRuntime::Serialization::Collections
