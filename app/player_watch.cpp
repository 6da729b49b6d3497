/*
 * Follows one player controller through a handle and writes lines about its place, posture and
 * health. gather() picks the player and resets what is remembered about it; check() compares the
 * present values with the remembered ones. Both write position lines through trace(), which also
 * stores the place and posture that the next check measures from. surface_at() keeps the last
 * terrain found, so the search runs again only when that one no longer fits.
 */
#include "app/player_watch.h"

#include <array>
#include <cstdio>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/terrain/terrain.h"
#include "framework/characters/controller/controller_state_text.h"
#include "framework/characters/controller/fp_controller.h"
#include "framework/characters/health/character_health.h"

namespace runner {
namespace {

using TarvikFPSRuntime::ControllerState;

// The flags a line is written for when they change.
constexpr ControllerState posture = ControllerState::Crouched | ControllerState::InAir;

bool on_terrain(const engine::terrain& t, engine::vec3 p) {
    const auto& data = t.data();
    if (!data) return false;
    const engine::vec3 corner = t.position();
    const engine::vec3 size = data->size();
    // Height is ignored and the edges count: a corner at x 10 with size 100 covers x from 10 to
    // 110.
    return p.x >= corner.x && p.x <= corner.x + size.x && p.z >= corner.z && p.z <= corner.z + size.z;
}

} // namespace

std::string player_watch::state_text(ControllerState s) { return TarvikFPSRuntime::ControllerStateText(s); }

void player_watch::gather(const engine::world& w, const content::scene_entry* /*scene*/) {
    // Leaving early keeps the remembered place, health and death, so a gathering set off by some
    // other object writes no second first line.
    if (player_ && player_->object().active_in_hierarchy()) return;
    player_ = {};
    for (TarvikFPSRuntime::FPController* p : w.find_objects_of_type<TarvikFPSRuntime::FPController>()) {
        player_ = *p;
        break;
    }
    ground_.reset();
    TarvikFPSRuntime::FPController* p = player_.get();
    health_ = p != nullptr ? p->object().get_component<TarvikFPSRuntime::CharacterHealth>() : nullptr;
    dead_ = false;
    // The starting health is the baseline: a line comes only once it differs from this.
    if (const TarvikFPSRuntime::CharacterHealth* h = health_.get()) last_health_ = h->GetHealth();
    if (p != nullptr) trace(*p);
}

std::size_t player_watch::watched() const { return player_ ? 1 : 0; }

void player_watch::check() {
    const TarvikFPSRuntime::FPController* p = player_.get();
    if (p == nullptr) return;
    const engine::vec3 at = p->transform().position();
    const ControllerState now = p->GetState() & posture;
    // The distance is from the last written line, not the last frame, so slow steps add up.
    // Squares are compared: a move of 1.5 in x and 1.5 in z gives 4.5, over the limit of 4.
    if ((at - last_).sqr_length() >= trace_distance * trace_distance || now != last_posture_) trace(*p);
    if (const TarvikFPSRuntime::CharacterHealth* h = health_.get(); h != nullptr) {
        if (h->GetHealth() != last_health_) {
            last_health_ = h->GetHealth();
            lines_("health " + std::to_string(last_health_));
        }
        // Once per death: a revival (a health kit at 0 is no revival) makes the next death count again.
        if (h->IsAlive() == dead_) {
            // Reached when the flag disagrees with the health: not alive with dead_ false is a new
            // death, alive with dead_ true is a revival, which flips the flag without a line.
            dead_ = !dead_;
            if (dead_) lines_("dead");
        }
    }
}

// The terrain is looked for when a line is written (the level's ground may be switched on after the player came).
std::string player_watch::surface_at(engine::vec3 p) {
    const engine::terrain* current = ground_ ? ground_->GetTerrain() : nullptr;
    if (current == nullptr || !current->active_and_enabled() || !on_terrain(*current, p)) {
        // Cleared before the search, so a point off every active terrain ends as "none" instead of
        // keeping the old ground.
        ground_.reset();
        for (engine::terrain* t : engine::terrain::active_terrains())
            if (on_terrain(*t, p)) {
                ground_.emplace(*t);
                break;
            }
    }
    if (!ground_) return "none";
    const auto texture = ground_->GetActiveTexture(p);
    return texture ? texture->name() : "none";
}

void player_watch::trace(const TarvikFPSRuntime::FPController& player) {
    const engine::vec3 at = player.transform().position();
    last_ = at;
    last_posture_ = player.GetState() & posture;
    char xyz[64];
    std::snprintf(xyz, sizeof xyz, "%.1f %.1f %.1f", static_cast<double>(at.x), static_cast<double>(at.y),
                  static_cast<double>(at.z));
    lines_(std::string(xyz) + " " + state_text(player.GetState()) + " on " + surface_at(at));
}

} // namespace runner
