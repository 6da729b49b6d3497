#pragma once
// Movement state -> the recoil pattern of a shot in it.
#include "framework/core/collections/dictionary_controller_state_to_recol_pattern.h"
#include "framework/core/mapping/scriptable_mapping_dictionary.h"

namespace TarvikFPSRuntime {

class RecoilMapping final
    : public ScriptableMappingDictionary<Serialization::Collections::DictionaryControllerStateToRecolPattern,
                                         ControllerState, RecoilPattern> {};

} // namespace TarvikFPSRuntime
