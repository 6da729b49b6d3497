#pragma once
// Opens the run's store file: the given path (its folder made if missing) or the default in the user's data folder.
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class file_store;
}

namespace runner {

struct run_options;

// The store file's path; none, with a message on err, when no file could ever take a save there (no folder for it,
// a folder in the way).
std::optional<std::string> store_path(const run_options& o, std::ostream& err);
std::unique_ptr<engine::file_store> open_store(const std::string& path, bool fresh);

} // namespace runner
