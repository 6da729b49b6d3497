#pragma once
// Shake name -> camera shake (the weapon animation events' shakes). Shakes are held by reference: the shake
// service restarts the same object each time the name is played.
#include <functional>
#include <memory>
#include <string>

#include "framework/characters/camera/camera_shake.h"
#include "framework/core/collections/serializable_dictionary_arrays.h"
#include "framework/core/collections/string_hash.h"

namespace TarvikFPSRuntime::Serialization::Collections {

class DictionaryStringToShake final
    : public SerializableDictionaryArrays<std::string, std::shared_ptr<CameraShake::Shake>, StringHash,
                                          std::equal_to<>> {
public:
    using SerializableDictionaryArrays::SerializableDictionaryArrays;
};

} // namespace TarvikFPSRuntime::Serialization::Collections
