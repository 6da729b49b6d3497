#pragma once
#include "framework/core/hooks.h"
#include "shell/panel.h"
