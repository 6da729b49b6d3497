#pragma once
// Scene objects by a text (their name, or their tag), each text's objects in creation order, so that a look-up
// visits only the objects that carry the text.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/ordered_list.h"

namespace engine {

class scene_object;

class name_index {
public:
    using slot_fn = ordered_list<scene_object>::slot_fn;
    explicit name_index(slot_fn slot_of) : slot_of_(slot_of) {}

    void add(scene_object& o, std::string_view key, std::uint64_t order);
    // Before the object's text changes or its memory goes.
    void remove(scene_object& o, std::string_view key);
    // The first object under the key that ok() accepts, in creation order.
    template <class Ok>
    scene_object* first(std::string_view key, Ok ok) const {
        auto it = lists_.find(key);
        if (it == lists_.end()) return nullptr;
        const auto& list = it->second;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].live() && ok(*list[i].item)) return list[i].item;
        return nullptr;
    }
    // Every object under the key that ok() accepts, in creation order; visit must not change the index.
    template <class Ok, class Visit>
    void each(std::string_view key, Ok ok, Visit&& visit) const {
        auto it = lists_.find(key);
        if (it == lists_.end()) return;
        const auto& list = it->second;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].live() && ok(*list[i].item)) visit(*list[i].item);
    }
    void clear() { lists_.clear(); }

private:
    struct text_hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    slot_fn slot_of_;
    std::unordered_map<std::string, ordered_list<scene_object>, text_hash, std::equal_to<>> lists_;
};

} // namespace engine
