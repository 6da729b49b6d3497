#pragma once
// Shake name -> the camera shake an animation event names.
#include "framework/core/collections/dictionary_string_to_shake.h"
#include "framework/core/mapping/scriptable_mapping_dictionary.h"

namespace TarvikFPSRuntime {

class ShakeMapping final : public ScriptableMappingDictionary<Serialization::Collections::DictionaryStringToShake,
                                                              std::string, std::shared_ptr<CameraShake::Shake>> {};

} // namespace TarvikFPSRuntime
