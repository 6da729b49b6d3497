/*
 * Creation stores the component in the static handle, replacing an earlier one.
 */
#include "missions/parkcomponent.h"

engine::handle<parkcomponent> parkcomponent::instance;

void parkcomponent::on_create() { instance = this; }
