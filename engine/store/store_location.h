#pragma once
// Where the game keeps its store by default: "<data folder>/dunmoor-game/store.kv", the data folder being
// XDG_DATA_HOME when it holds an absolute path, else "$HOME/.local/share". The folder is created when missing.
#include <optional>
#include <string>

namespace engine {

// nullopt (with an error line) when neither variable gives a folder or the folder cannot be created.
std::optional<std::string> default_store_path();
// The same from given values (null or empty when unset); for tests.
std::optional<std::string> default_store_path(const char* xdg_data_home, const char* home);

} // namespace engine
