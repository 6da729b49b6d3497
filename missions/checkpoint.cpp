/*
 * Entering plays the sound, if its source exists, before the object goes inactive.
 */
#include "missions/checkpoint.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"

void checkpoint::on_trigger_enter(engine::collider& /*other*/) {
    if (engine::audio_source* s = CheckPointSound.get()) s->play();
    object().set_active(false);
}
