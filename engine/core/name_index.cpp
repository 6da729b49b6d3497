#include "engine/core/name_index.h"

namespace engine {

void name_index::add(scene_object& o, std::string_view key, std::uint64_t order) {
    auto it = lists_.find(key);
    if (it == lists_.end()) it = lists_.emplace(std::string(key), ordered_list<scene_object>(slot_of_)).first;
    it->second.add(o, order);
}

void name_index::remove(scene_object& o, std::string_view key) {
    auto it = lists_.find(key);
    if (it == lists_.end()) return;
    it->second.forget(o);
    // A text no object carries any more goes, so that ever new names (numbered copies) do not pile up.
    if (it->second.live_count() == 0) lists_.erase(it);
}

} // namespace engine
