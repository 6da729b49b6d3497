#pragma once
// Surface (a terrain texture or a physic material) -> the step, jump and land clips played on it.
#include "framework/core/collections/dictionary_object_to_footstep_property.h"
#include "framework/core/mapping/scriptable_mapping_dictionary.h"

namespace TarvikFPSRuntime {

class FootstepMapping final
    : public ScriptableMappingDictionary<Serialization::Collections::DictionaryObjectToFootstepProperty,
                                         Serialization::Collections::EngineObject, FootstepSounds> {};

} // namespace TarvikFPSRuntime
