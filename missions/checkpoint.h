#pragma once
// A pick-up checkpoint: the first collider to enter it, whatever its tag, plays its sound and switches it off.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class audio_source;
}

class checkpoint : public engine::component_of<checkpoint> {
public:
    engine::handle<engine::audio_source> CheckPointSound;

    void on_trigger_enter(engine::collider& other) override;
};
