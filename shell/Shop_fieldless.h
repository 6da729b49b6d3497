#pragma once
// A component of the menu scene without fields or operations. (Its file name differs from shop.h by more than
// letter case, so that the two never collide on case-insensitive file systems.)
#include "engine/core/component.h"

class Shop : public engine::component_of<Shop> {};
