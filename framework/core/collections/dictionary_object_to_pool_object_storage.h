/*
 * Looks up decal templates by the surface asset's identity, not by its name or content.
 */
#pragma once
// Surface -> decal templates.
#include "framework/core/collections/engine_object.h"
#include "framework/core/collections/pool_object_storage.h"
#include "framework/core/collections/serializable_dictionary_arrays.h"

namespace TarvikFPSRuntime::Serialization::Collections {

// Keys share ownership of the surface, while the templates are held through engine handles.
class DictionaryObjectToPoolObjectStorage final : public SerializableDictionaryArrays<EngineObject, PoolObjectStorage> {
public:
    using SerializableDictionaryArrays::SerializableDictionaryArrays;
};

} // namespace TarvikFPSRuntime::Serialization::Collections
