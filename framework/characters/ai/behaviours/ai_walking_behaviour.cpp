#include "framework/characters/ai/behaviours/ai_walking_behaviour.h"

#include "engine/app/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "framework/characters/ai/core/ai_core.h"
#include "framework/characters/ai/navigation/wait_for_reach.h"

namespace TarvikFPSRuntime::AI {

AIWalkingBehaviour::AIWalkingBehaviour(const AIWalkingBehaviour& other)
    : AIBehaviourOf(other), walkingType(other.walkingType), destinationMap(other.destinationMap),
      destinationEvents(other.destinationEvents), index(other.index) {}

void AIWalkingBehaviour::Initialize(AICore& core_) {
    AIBehaviour::Initialize(core_);
    walkingCoroutine.emplace(core_);
}

void AIWalkingBehaviour::Start() {
    AIBehaviour::Start();
    if (engine::nav_agent* agent = navMeshAgent.get()) agent->set_is_stopped(false);
    if (walkingCoroutine && PointCount() > 0) walkingCoroutine->Start([this] { return WalkingProcessing(); });
}

void AIWalkingBehaviour::Stop() {
    AIBehaviour::Stop();
    if (walkingCoroutine) walkingCoroutine->Stop();
}

int AIWalkingBehaviour::PointCount() const {
    const DestinationMap* map = destinationMap.get();
    return map != nullptr ? map->GetCount() : 0;
}

engine::vec3 AIWalkingBehaviour::GetDestination() {
    const int count = PointCount();
    if (count > 0) {
        if (walkingType == WalkingType::Random)
            index = engine::random::range(0, count);
        else
            index = index < count - 1 ? index + 1 : 0;
        if (const engine::transform* point = destinationMap->GetDestination(index)) return point->position();
    }
    const AICore* c = core.get();
    return c != nullptr ? c->transform().position() : engine::vec3{};
}

void AIWalkingBehaviour::HeadForNext() {
    const engine::vec3 next = GetDestination();
    if (engine::nav_agent* agent = navMeshAgent.get()) agent->set_destination(next);
}

DestinationEvent* AIWalkingBehaviour::EventOf(int point) {
    for (DestinationEvent& e : destinationEvents)
        if (e.index == point) return &e;
    return nullptr;
}

namespace {

// The run's wait: as it begins and at each arrival it sends the character on to the next point (its own hooks,
// not callbacks, so that a run adds nothing to the heap).
class PatrolReach final : public WaitForReach {
public:
    PatrolReach(engine::nav_agent* agent, AIWalkingBehaviour& walk_, void (*next_)(AIWalkingBehaviour&))
        : WaitForReach(agent), walk(walk_), next(next_) {}
    bool arrived = false;

protected:
    void OnStarted() override { next(walk); }
    void OnDone() override {
        next(walk);
        arrived = true;
    }

private:
    AIWalkingBehaviour& walk;
    void (*next)(AIWalkingBehaviour&);
};

} // namespace

engine::routine AIWalkingBehaviour::WalkingProcessing() {
    PatrolReach reach(navMeshAgent.get(), *this, [](AIWalkingBehaviour& w) { w.HeadForNext(); });
    bool& arrived = reach.arrived;
    while (PointCount() > 0) {
        if (walkingType == WalkingType::Finite && index + 1 == PointCount()) co_return;
        arrived = false;
        const std::uint64_t asked = engine::time().frame;
        co_await engine::wait_for{reach};
        // Waiting on the finished wait again ends at once: that is no arrival.
        if (!arrived) continue;
        // An agent that can plan no path "arrives" at once: the patrol goes on at the next frame, not in a loop
        // within this one.
        if (engine::time().frame == asked) co_await engine::next_frame{};
        DestinationEvent* e = EventOf(index);
        if (e == nullptr) continue;
        e->InvokeEvent(DestinationEvent::InvokeTime::OnReadched);
        if (e->delay > 0) {
            const float delay = e->delay;
            co_await engine::wait_seconds{delay};
            // The list may have changed while waiting.
            e = EventOf(index);
            if (e == nullptr) continue;
        }
        e->InvokeEvent(DestinationEvent::InvokeTime::OnComplete);
    }
}

} // namespace TarvikFPSRuntime::AI
