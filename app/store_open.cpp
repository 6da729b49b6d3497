/*
 * Settles where the run's store file lives, then opens it. store_path comes first and reports
 * problems as text on err; its path goes to open_store, which empties the store when a fresh start
 * is asked for.
 */
#include "app/store_open.h"

#include <filesystem>
#include <ostream>

#include "app/run_options.h"
#include "engine/store/file_store.h"
#include "engine/store/store_location.h"

namespace runner {

std::optional<std::string> store_path(const run_options& o, std::ostream& err) {
    std::string path;
    if (o.store) {
        path = *o.store;
        // A bare file name such as "save.txt" has no parent folder, so there is nothing to create.
        // A folder that already exists is not an error.
        const auto dir = std::filesystem::path(path).parent_path();
        std::error_code ec;
        if (!dir.empty()) std::filesystem::create_directories(dir, ec);
        if (ec) {
            err << "game: cannot make the store's folder " << dir.string() << ": " << ec.message() << "\n";
            return std::nullopt;
        }
    } else {
        auto found = engine::default_store_path();
        if (!found) {
            err << "game: no folder for the store; give one with --store PATH\n";
            return std::nullopt;
        }
        path = *found;
    }
    // A folder (or device) there could never take a save.
    std::error_code ec;
    // A path where nothing exists yet passes. The error_code forms keep a failed lookup from
    // throwing.
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
        err << "game: the store path " << path << " is not a file\n";
        return std::nullopt;
    }
    return path;
}

std::unique_ptr<engine::file_store> open_store(const std::string& path, bool fresh) {
    auto store = std::make_unique<engine::file_store>(path);
    if (fresh) store->delete_all();
    return store;
}

} // namespace runner
