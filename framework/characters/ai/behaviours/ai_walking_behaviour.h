#pragma once
// A patrol over the points of a DestinationMap. Starting the behaviour releases the agent and starts one patrol
// run (unless one runs); stopping it stops the run (the agent keeps its last destination).
//
// A run: the agent heads for the next point (Random: any point; Sequential and Finite: the one after `index`,
// wrapping to 0) as the run begins, and for the one after it at once on each arrival. After each arrival the
// first DestinationEvent of the point now walked to fires OnReadched, then, `delay` seconds later (the character
// walking on meanwhile), OnComplete. Finite ends the run once heading for the last point. Each start begins a
// new run from the current `index`, so the first Sequential point after the very first start is point 1.
// A map that is missing or holds no point means no patrol; points whose transform is gone keep the character
// where it is. An agent that can plan no path arrives at once, each frame.
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/math/vec3.h"
#include "framework/characters/ai/core/ai_behaviour.h"
#include "framework/characters/ai/core/options_attributes.h"
#include "framework/characters/ai/navigation/destination_event.h"
#include "framework/characters/ai/navigation/destination_map.h"
#include "framework/core/coroutines/coroutine_object.h"

namespace TarvikFPSRuntime::AI {

class AIWalkingBehaviour : public AIBehaviourOf<AIWalkingBehaviour> {
public:
    enum class WalkingType : std::int32_t { Random = 0, Sequential = 1, Finite = 2 };
    static constexpr AIBehaviourOptionsAttribute Options{"Movement/Walking"};

    AIWalkingBehaviour() = default;
    // Designer data and the current index; the routine object is made again at initialisation.
    AIWalkingBehaviour(const AIWalkingBehaviour& other);

    void Initialize(AICore& core_) override;
    void Start() override;
    void Stop() override;
    virtual engine::routine WalkingProcessing();

    // Picks the next point (see above) and gives its position.
    engine::vec3 GetDestination();

    WalkingType GetWalkingType() const { return walkingType; }
    void SetWalkingType(WalkingType value) { walkingType = value; }
    DestinationMap* GetDestinationMap() const { return destinationMap.get(); }
    void SetDestinationMap(DestinationMap* value) { destinationMap = value; }
    const std::vector<DestinationEvent>& GetDestinationEvents() const { return destinationEvents; }
    void SetDestinationEvents(std::vector<DestinationEvent> value) { destinationEvents = std::move(value); }
    int GetIndex() const { return index; }
    bool IsWalking() const { return walkingCoroutine && walkingCoroutine->IsProcessing(); }

    // Designer data.
    WalkingType walkingType = WalkingType::Random;
    engine::handle<DestinationMap> destinationMap;
    std::vector<DestinationEvent> destinationEvents; // none: no events

private:
    int PointCount() const;
    void HeadForNext();
    DestinationEvent* EventOf(int point);

    int index = 0; // the point being walked to
    std::optional<CoroutineObject<>> walkingCoroutine;
};

} // namespace TarvikFPSRuntime::AI
