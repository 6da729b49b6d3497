#pragma once
// A pointer that turns about the vertical only toward its target (through an auxiliary arrow that looks at it),
// and three radio lines a scene may start, each after a delay of real seconds and only while the sound player's
// special channel is missing or silent.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/math/quat.h"
#include "engine/math/vec3.h"

class LookatTarget : public engine::component_of<LookatTarget> {
public:
    static constexpr const char* backup_line = "Police_BackUp";
    static constexpr const char* mid_line = "Police_Mid_Response";
    static constexpr const char* reached_line = "Police_Reached_Response";
    static constexpr float instruction_time = 7;

    engine::handle<engine::transform> Target;
    engine::handle<engine::transform> DummyArrow;
    engine::vec3 Dir;
    engine::quat TargetRot;
    float TotalDistance = 0;
    float CurrentDistance = 0;
    float InstructionTime = 0;
    float CurrentInstructionTime = 0;
    int RandomInstruction = 0;
    bool MidReached = false;
    bool DestinationReached = false;
    bool GivingResponse = false;

    void on_create() override;
    void on_frame() override { PointToTarget(); }

    void PointToTarget();
    engine::routine GiveInstructionsDelay(int DelayTime);
    engine::routine GiveResponseMidReached(int DelayTime);
    engine::routine GiveResponseDestinationReached(int DelayTime);

    const engine::call_table* calls() const override;

private:
    engine::routine radio_line(int delay, const char* line);
    void start_instructions(int delay) { start_routine(GiveInstructionsDelay(delay)); }
    void start_mid(int delay) { start_routine(GiveResponseMidReached(delay)); }
    void start_reached(int delay) { start_routine(GiveResponseDestinationReached(delay)); }
};
