#pragma once
// The app's one key/value store, reached by game code that reads and writes its settings directly.
// The runner and test fixtures install it; with none installed reads give their defaults and writes are dropped
// with a log line, so a missing store never crashes the game.
#include "engine/store/key_value_store.h"

namespace engine {

key_value_store& settings();
// Installs the store (null uninstalls); returns the previous one.
key_value_store* install_settings(key_value_store* store);

} // namespace engine
