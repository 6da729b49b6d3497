/*
 * Runs a timed search that filters nearby colliders into a list of visible transforms and raises
 * an event when sight is gained or lost. Creation prepares the coroutine and ties the component's
 * enabled state to the AICore; activation starts the loop and deactivation stops it. Each search
 * rebuilds the list from nothing, while isFindedTargets carries over and decides whether an event
 * is due.
 */
#include "framework/characters/ai/perception/ai_field_of_view.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/sight_queries.h"
#include "framework/characters/ai/ai_report.h"
#include "framework/characters/ai/core/ai_core.h"
#include "framework/characters/health/i_health.h"

namespace TarvikFPSRuntime::AI {

// isFindedTargets is not copied and starts false, so a copy can hold targets in its list and still
// raise the find event at its next successful search.
AIFieldOfView::AIFieldOfView(const AIFieldOfView& other)
    : component_of(other), targetMask(other.targetMask), obstacleMask(other.obstacleMask), viewRadius(other.viewRadius),
      viewAngle(other.viewAngle), viewOffset(other.viewOffset), onlyAlive(other.onlyAlive),
      updateRate(other.updateRate), VisibleTargets(other.VisibleTargets) {}

void AIFieldOfView::on_create() {
    // Room for a crowd in view, so that searches do not grow the lists while the game runs.
    constexpr std::size_t room = 16;
    VisibleTargets.reserve(room);
    found.reserve(room);
    searchCoroutine.Make(*this);
    if (AICore* core = object().get_component<AICore>()) {
        // The callback captures a handle instead of this, so a call after the component is
        // destroyed finds null and does nothing.
        const engine::handle<AIFieldOfView> self(*this);
        core->AddOnEnabledCallback([self](bool on) {
            if (AIFieldOfView* fov = self.get()) fov->set_enabled(on);
        });
    }
}

void AIFieldOfView::on_activate() {
    if (searchCoroutine.Made()) searchCoroutine->Start([this](float rate) { return SearchLoop(rate); }, updateRate);
}

void AIFieldOfView::on_deactivate() { searchCoroutine.Stop(); }

engine::routine AIFieldOfView::SearchLoop(float rate) {
    co_await engine::wait_seconds{rate};
    while (true) {
        SearchTargetProcessing();
        co_await engine::wait_seconds{rate};
    }
}

engine::transform* AIFieldOfView::GetVisibleTarget(int index) const {
    if (index < 0 || index >= GetVisibleTargetCount()) return nullptr;
    return VisibleTargets[static_cast<std::size_t>(index)].get();
}

void AIFieldOfView::SearchTargetProcessing() {
    VisibleTargets.clear();
    const engine::transform& self = transform();
    const engine::vec3 at = self.position();
    const engine::vec3 forward = self.forward();
    const engine::vec3 lift = engine::vec3::up() * viewOffset;
    engine::sight::targets_in_sphere(at, viewRadius, targetMask, found);
    for (engine::collider* c : found) {
        engine::transform& t = c->transform();
        if (onlyAlive) {
            const IHealth* health = t.object().get_component<IHealth>();
            if (health == nullptr || !health->IsAlive()) continue;
        }
        const engine::vec3 target = t.position();
        // The direction keeps its height part, so a target far above or below the character uses
        // up the angle too.
        if (!engine::sight::within_view_angle(forward, (target - at).normalized(), viewAngle)) continue;
        if (!engine::sight::line_of_sight(at + lift, target + lift, obstacleMask)) continue;
        VisibleTargets.emplace_back(t);
        if (!isFindedTargets) {
            if (AIReport::Observed()) AIReport::Line(object().name() + " sees " + t.object().name());
            // Raised in mid-loop at the first target kept: listeners find just that one entry in
            // the list, and IsFindedTargets still false.
            OnFindTargetsCallback.raise();
            isFindedTargets = true;
        }
    }
    // Tested once after the whole loop, so a search that swaps one target for another raises
    // nothing.
    if (VisibleTargets.empty() && isFindedTargets) {
        if (AIReport::Observed()) AIReport::Line(object().name() + " lost sight");
        OnLostTargetsCallback.raise();
        isFindedTargets = false;
    }
}

} // namespace TarvikFPSRuntime::AI
