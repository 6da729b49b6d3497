/*
 * Hands the typewriter pair of each controller that currently exists to one callback, sparing
 * callers the controller types.
 */
#include "missions/scene_typewriters.h"

#include "missions/GameController.h"
#include "missions/GameControllerBike.h"
#include "missions/GameController_formula.h"
#include "missions/GameController_limo.h"
#include "missions/GameController_monster.h"
#include "shell/substitleManager.h"

namespace scene_typewriters {
namespace {

// Relies on the two member names alone, so another controller type with both needs just its
// include and a line in for_each_present.
template <class Controller>
void visit_one(const engine::handle<Controller>& instance, const visit& fn) {
    if (Controller* c = instance.get()) fn(c->SubstitleManager.get(), c->SubstitleManager02.get());
}

} // namespace

void for_each_present(const visit& fn) {
    visit_one(GameController::instance, fn);
    visit_one(GameControllerBike::instance, fn);
    visit_one(GameController_limo::instance, fn);
    visit_one(GameController_monster::instance, fn);
    visit_one(GameController_formula::instance, fn);
}

} // namespace scene_typewriters
