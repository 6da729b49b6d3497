/*
 * Aims this object at a target every frame and plays delayed radio lines through the sound player.
 * PointToTarget lets the auxiliary arrow take the full look-at rotation and copies just its yaw.
 * The three public routines differ only in the line they pass to radio_line, and calls by name
 * reach them through the private wrappers that hand them to start_routine.
 */
#include "missions/LookatTarget.h"

#include "engine/core/transform.h"
#include "services/sound_player.h"

void LookatTarget::on_create() {
    GivingResponse = MidReached = DestinationReached = false;
    RandomInstruction = 0;
    InstructionTime = instruction_time;
    // Straight-line distance at creation, height included; without a target the field keeps its
    // value.
    if (const engine::transform* target = Target.get()) TotalDistance = (target->position() - transform().position()).length();
}

void LookatTarget::PointToTarget() {
    engine::transform* arrow = DummyArrow.get();
    const engine::transform* target = Target.get();
    if (arrow == nullptr || target == nullptr) return;
    arrow->look_at(target->position());
    // Pitch and roll are written as 0, so a target above or below does not tilt the pointer.
    transform().set_local_rotation(engine::quat::euler(0, arrow->local_euler_angles().y, 0));
}

engine::routine LookatTarget::radio_line(int delay, const char* line) {
    co_await engine::wait_real_seconds{static_cast<double>(delay)};
    services::sound_player* sounds = services::sound_player::instance();
    // The channel is tested after the wait, so what counts is what plays at that moment. A line
    // that finds it busy is dropped, not queued, and GivingResponse stays as it was.
    if (sounds != nullptr && sounds->has_special_channel() && sounds->special_playing()) co_return;
    GivingResponse = false;
    if (sounds != nullptr) sounds->play_special(line);
}

engine::routine LookatTarget::GiveInstructionsDelay(int DelayTime) { return radio_line(DelayTime, backup_line); }
engine::routine LookatTarget::GiveResponseMidReached(int DelayTime) { return radio_line(DelayTime, mid_line); }
engine::routine LookatTarget::GiveResponseDestinationReached(int DelayTime) {
    return radio_line(DelayTime, reached_line);
}

const engine::call_table* LookatTarget::calls() const {
    using L = LookatTarget;
    static const engine::call_table table{component::calls(),
                                          {engine::bind_call("PointToTarget", &L::PointToTarget),
                                           engine::bind_call("GiveInstructionsDelay", &L::start_instructions),
                                           engine::bind_call("GiveResponseMidReached", &L::start_mid),
                                           engine::bind_call("GiveResponseDestinationReached", &L::start_reached)}};
    return &table;
}
