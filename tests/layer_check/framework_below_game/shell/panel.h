#pragma once
// The game may use the framework below it.
#include "framework/core/hooks.h"
