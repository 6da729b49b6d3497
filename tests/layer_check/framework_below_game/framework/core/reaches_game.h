#pragma once
// Reaches up into the game: the layer check must name this file.
#include "shell/panel.h"
