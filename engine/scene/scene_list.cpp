/*
 * Keeps the scenes in a vector and finds them by linear search. add() runs both lookups first, so
 * a name and an index each lead to one entry at most.
 */
#include "engine/scene/scene_list.h"

#include "engine/app/log.h"

namespace engine {

bool scene_list::add(std::string name, int build_index, scene_builder build) {
    if (by_name(name) != nullptr || by_index(build_index) != nullptr) {
        log::error("scene '" + name + "' (index " + std::to_string(build_index) + ") is already in the build list");
        return false;
    }
    entries_.push_back({std::move(name), build_index, std::move(build)});
    return true;
}

// The result points into entries_, so a later add() that grows the vector can invalidate it.
const scene_list::entry* scene_list::by_name(std::string_view name) const {
    for (const auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

const scene_list::entry* scene_list::by_index(int build_index) const {
    for (const auto& e : entries_)
        if (e.build_index == build_index) return &e;
    return nullptr;
}

} // namespace engine
