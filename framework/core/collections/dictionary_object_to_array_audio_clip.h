/*
 * Surfaces are matched by pointer identity, so two textures with equal content are separate keys.
 */
#pragma once
// Surface -> climbing-step clips.
#include "framework/core/collections/audio_clip_storage.h"
#include "framework/core/collections/engine_object.h"
#include "framework/core/collections/serializable_dictionary_arrays.h"

namespace TarvikFPSRuntime::Serialization::Collections {

// The shared-pointer key co-owns its asset, so an entry keeps its surface alive.
class DictionaryObjectToArrayAudioClip final : public SerializableDictionaryArrays<EngineObject, AudioClipStorage> {
public:
    using SerializableDictionaryArrays::SerializableDictionaryArrays;
};

} // namespace TarvikFPSRuntime::Serialization::Collections
