#pragma once
// Surface -> decal templates, one of which is picked at random.
#include "framework/core/collections/dictionary_object_to_pool_object_storage.h"
#include "framework/core/mapping/scriptable_mapping_dictionary.h"

namespace TarvikFPSRuntime {

class DecalMapping final
    : public ScriptableMappingDictionary<Serialization::Collections::DictionaryObjectToPoolObjectStorage,
                                         Serialization::Collections::EngineObject,
                                         Serialization::Collections::PoolObjectStorage> {};

} // namespace TarvikFPSRuntime
