#pragma once
// Only the layers below: allowed.
#include "engine/clock.h"
