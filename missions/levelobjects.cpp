/*
 * Publishes the plank holder through a static handle at creation.
 */
#include "missions/levelobjects.h"

engine::handle<levelobjects> levelobjects::instance;

void levelobjects::on_create() { instance = this; }
