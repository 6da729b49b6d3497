#pragma once
// The first start of the app: the player is entitled to every vehicle mode and level. Where the keys are absent,
// writes 99 to the five transport unlock counters, 49 to the two parking counters and 1 to the seven mode flags
// "Mode_Unlocked0".."Mode_Unlocked6". Keys already present keep their values, so a second start changes nothing.
// Runs at start-up before either menu shows.
#include "engine/store/key_value_store.h"

void seed_first_start(engine::key_value_store& store);
// The same on the app's settings store.
void seed_first_start();
