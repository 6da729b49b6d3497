/*
 * Polls two kinds of player for climbing and writes a line when the combined answer flips.
 * gather() finds the players and sets the starting state, and check() compares against it. The
 * weapon lines come from the inventory found beside the walking player's ladder system and have
 * their own flag, hidden_.
 */
#include "app/ladder_watch.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "framework/characters/controller/fp_r_controller.h"
#include "framework/characters/ladder/ladder_climb_system.h"
#include "framework/weapons/inventory/fp_inventory.h"

namespace runner {

bool ladder_watch::climbing() const {
    const TarvikFPSRuntime::FPRController* rigid = rigid_.get();
    const TarvikFPSRuntime::LadderClimbSystem* walking = walking_.get();
    return (rigid != nullptr && rigid->IsClimbing()) || (walking != nullptr && walking->IsClimbing());
}

void ladder_watch::gather(const engine::world& w, const content::scene_entry* /*scene*/) {
    // The first one that is no template is kept until its handle empties; until then later gathers
    // skip the search.
    if (rigid_.empty())
        for (TarvikFPSRuntime::FPRController* r : w.find_objects_of_type<TarvikFPSRuntime::FPRController>())
            if (!r->object().is_template()) {
                rigid_ = r;
                break;
            }
    if (walking_.empty())
        for (TarvikFPSRuntime::LadderClimbSystem* l : w.find_objects_of_type<TarvikFPSRuntime::LadderClimbSystem>())
            if (!l->object().is_template()) {
                walking_ = l;
                inventory_ = l->object().get_component<TarvikFPSRuntime::FPInventory>();
                break;
            }
    // Whatever holds now is the starting state, so a climb already under way writes no "on".
    climbing_ = climbing();
}

void ladder_watch::check() {
    const bool now = climbing();
    if (now != climbing_) {
        climbing_ = now;
        lines_(now ? "on" : "off");
    }
    const TarvikFPSRuntime::FPInventory* inventory = inventory_.get();
    if (inventory == nullptr) return;
    // The inventory keeps its active weapon while it is put away: what counts is whether it is out.
    const engine::transform* gun = inventory->GetActiveWeaponTransform();
    const bool armed = gun != nullptr && gun->object().active_in_hierarchy();
    // Putting the weapon away counts only during a climb, but its return does not ask for one: a
    // weapon that comes out after the climb has ended still gets its line.
    if (now && !armed && !hidden_) {
        hidden_ = true;
        lines_("weapon hidden");
    } else if (hidden_ && armed) {
        hidden_ = false;
        lines_("weapon back");
    }
}

std::size_t ladder_watch::watched() const { return (rigid_.empty() ? 0 : 1) + (walking_.empty() ? 0 : 1); }

} // namespace runner
