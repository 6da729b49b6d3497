#pragma once
// An outline round a graphic: the shadow drawn at the four diagonal offsets (record, see ui_shadow.h).
#include "engine/ui/ui_shadow.h"

namespace engine {

class ui_outline : public component_of<ui_outline, ui_shadow> {};

} // namespace engine
