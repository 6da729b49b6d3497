// Bakes, at build time, the navigation mesh of every level that builds one at load, so that the game reads them
// instead of building them (engine/nav/nav_mesh.h, seed). Plays the first frames of every level of every scene of the
// build list as a run started on it would (a fresh app, the level stored, the scene loaded), takes the mesh built
// there with the key it was built from, and writes the table of baked meshes (engine/nav/nav_baked_mesh.h), one per
// key, in the build list's order. The file is written only when its bytes change, so an unchanged table rebuilds
// nothing after it. Says nothing unless something fails.
//
//     nav_bake OUTPUT
#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/host/game_host.h"
#include "content/host/scene_catalog.h"
#include "engine/app/log.h"
#include "engine/nav/nav_baked_mesh.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_data.h"
#include "shell/PlayerPrefsHandler.h"

namespace {

// The played level starts, and its navigation mesh is due, in these.
constexpr int load_frames = 3;

struct load_case {
    const content::scene_entry* scene;
    int mode = -1;  // the stored first-person mode; -1: none stored
    int level = -1; // -1: a scene without levels
};

// Every level of every scene, of every mode for a scene whose levels are kept per mode.
std::vector<load_case> every_level() {
    std::vector<load_case> cases;
    for (const content::scene_entry& e : content::scene_catalog()) {
        if (e.level_per_mode) {
            const std::vector<int> levels = content::mode_levels(e);
            for (std::size_t m = 0; m < levels.size(); ++m)
                for (int l = 0; l < levels[m]; ++l) cases.push_back({&e, static_cast<int>(m), l});
        } else if (const int levels = content::scene_levels(e); levels > 0) {
            for (int l = 0; l < levels; ++l) cases.push_back({&e, -1, l});
        } else {
            cases.push_back({&e});
        }
    }
    return cases;
}

// The mesh the case's level builds at load, baked (empty when it builds none). The meshes baked so far are seeded, so
// that a level on a ground baked already reads it rather than building it again.
std::vector<std::uint8_t> bake(const load_case& c, std::span<const std::uint8_t> baked_so_far) {
    content::game_host host;
    engine::nav_mesh::seed(baked_so_far);
    engine::key_value_store& store = host.store();
    if (c.mode >= 0) store.set_int(PlayerPrefsHandler::PP_CurrentMode, c.mode);
    content::store_menu_selection(*c.scene, store);
    if (c.level >= 0) store.set_int(content::level_key_in(*c.scene, store), c.level);
    if (!host.open(c.scene->name)) return {};
    host.frames(load_frames);
    std::vector<std::uint8_t> baked = engine::nav_mesh::bake_current();
    host.close();
    return baked;
}

// A mesh and the surfaces that build it.
struct baked_mesh {
    engine::nav_mesh_key key;
    std::vector<std::string> names;
    std::vector<std::uint8_t> bytes; // as baked first, under the first name
};

std::vector<std::uint8_t> joined(const std::vector<baked_mesh>& meshes) {
    std::vector<std::uint8_t> table;
    for (const baked_mesh& m : meshes) table.insert(table.end(), m.bytes.begin(), m.bytes.end());
    return table;
}

// The meshes of every level, each under every name it is built for; false (said on standard error) when one does
// not read back.
bool bake_every_level(std::vector<std::uint8_t>& table) {
    std::vector<baked_mesh> meshes;
    for (const load_case& c : every_level()) {
        const std::vector<std::uint8_t> so_far = joined(meshes);
        const std::vector<std::uint8_t> bytes = bake(c, so_far);
        if (bytes.empty()) continue;
        const engine::nav_baked_mesh b = engine::nav_baked_mesh::read(bytes);
        auto same = std::find_if(meshes.begin(), meshes.end(), [&](const baked_mesh& m) { return m.key == b.key(); });
        if (same == meshes.end()) {
            meshes.push_back({b.key(), b.names(), bytes});
        } else if (std::find(same->names.begin(), same->names.end(), b.names().front()) == same->names.end()) {
            same->names.push_back(b.names().front());
        }
    }
    for (baked_mesh& m : meshes) {
        std::string why;
        const std::unique_ptr<engine::nav_mesh_data> mesh = engine::nav_baked_mesh::read(m.bytes).load(why);
        if (mesh == nullptr) {
            std::cerr << "nav_bake: the mesh of '" << m.names.front() << "' does not read back: " << why << "\n";
            return false;
        }
        m.bytes = engine::nav_baked_mesh::write(*mesh, m.key, m.names);
    }
    table = joined(meshes);
    return true;
}

bool same_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return old == bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: nav_bake OUTPUT\n";
        return 2;
    }
    const std::string out_path = argv[1];
    // The levels' own warnings are theirs to show when played; a failed build is the bake's to report.
    int errors = 0;
    const auto sink = engine::log::add_sink([&](engine::log_level level, std::string_view text) {
        if (level != engine::log_level::error) return;
        ++errors;
        std::cerr << "nav_bake: " << text << "\n";
    });

    std::vector<std::uint8_t> table;
    const bool baked = bake_every_level(table);
    engine::log::remove_sink(sink);
    if (!baked || errors > 0) {
        std::cerr << "nav_bake: " << errors << " error(s); no table written\n";
        return 1;
    }

    if (!same_file(out_path, table)) {
        std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(table.data()), static_cast<std::streamsize>(table.size()));
        if (!out) {
            std::cerr << "nav_bake: cannot write " << out_path << "\n";
            return 1;
        }
    }
    return 0;
}
