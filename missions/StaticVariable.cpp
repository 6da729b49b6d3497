#include "missions/StaticVariable.h"

int StaticVariable::count = 0;
