/*
 * Works out the path of the store file and makes sure its folder exists. The version without
 * parameters reads the environment and leaves the decision to the other one. The store file itself
 * is neither created nor opened here.
 */
#include "engine/store/store_location.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/app/log.h"
#include "engine/store/store_value.h"

namespace engine {
namespace {

constexpr const char* app_folder = "dunmoor-game";
constexpr const char* store_file = "store.kv";

// An unset variable (null) and an empty one both give false, since the first character of "" is
// its terminator.
bool is_absolute(const char* p) { return p != nullptr && p[0] == '/'; }

} // namespace

std::optional<std::string> default_store_path() {
    return default_store_path(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::optional<std::string> default_store_path(const char* xdg_data_home, const char* home) {
    std::filesystem::path data;
    // A relative XDG_DATA_HOME is invalid by the base-directory rules and is ignored.
    if (is_absolute(xdg_data_home)) {
        data = xdg_data_home;
    } else if (is_absolute(home)) {
        data = std::filesystem::path(home) / ".local" / "share";
    } else {
        log::error("store: no data folder (XDG_DATA_HOME and HOME are unset or not absolute)");
        return std::nullopt;
    }
    const std::filesystem::path folder = data / app_folder;
    std::error_code err;
    std::filesystem::create_directories(folder, err);
    // The second test overwrites err, so the message is added to the log line just when there is
    // an error to describe.
    if (err || !std::filesystem::is_directory(folder, err)) {
        log::error("store: cannot create the folder " + printable(folder.string()) +
                   (err ? " (" + err.message() + ")" : std::string()));
        return std::nullopt;
    }
    return (folder / store_file).string();
}

} // namespace engine
