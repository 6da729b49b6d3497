#pragma once
// The same, by a name relative to this file.
#include "detail/grid.h"
