/*
 * Fixes the dictionary, key and value types of a mapping from engine objects to audio clip
 * storage. Adding, lookup and removal come from the base template.
 */
#pragma once
// Surface -> climbing-step clips.
#include "framework/core/collections/dictionary_object_to_array_audio_clip.h"
#include "framework/core/mapping/scriptable_mapping_dictionary.h"

namespace TarvikFPSRuntime {

class ClimbstepMapping final
    : public ScriptableMappingDictionary<Serialization::Collections::DictionaryObjectToArrayAudioClip,
                                         Serialization::Collections::EngineObject,
                                         Serialization::Collections::AudioClipStorage> {};

} // namespace TarvikFPSRuntime
