// Look-ups over the live objects: by type, name and tag, and the roots.
#include "engine/core/world.h"

#include <algorithm>

namespace engine {

// Dead components and those on templates are refused even when include_inactive is set; the flag
// waives only the active-and-enabled test.
bool world::usable(const component& c, bool include_inactive) {
    if (c.dead_ || c.object_->template_) return false;
    return include_inactive || c.active_and_enabled();
}

component* world::first_of_type(std::size_t query, component_types::cast_test test, bool include_inactive) const {
    // The first usable component of each matching type; the earliest added of those.
    component* best = nullptr;
    types_.for_each_match(query, test, [&](const component_types::list& members) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            component* c = members[i].item;
            if (!members[i].live()) continue;
            // Relies on each list being in ascending order_, which register_component hands out as
            // it adds. With best at order 7, a list holding 3 (unusable) then 9 is left at 9. The
            // return ends only this type's walk.
            if (best != nullptr && c->order_ > best->order_) return; // the rest of this type come later still
            if (usable(*c, include_inactive)) {
                best = c;
                return;
            }
        }
    });
    return best;
}

void world::all_of_type(std::size_t query, component_types::cast_test test, bool include_inactive,
                        std::vector<component*>& out) const {
    std::size_t types = 0;
    types_.for_each_match(query, test, [&](const component_types::list& members) {
        ++types;
        for (std::size_t i = 0; i < members.size(); ++i)
            if (members[i].live() && usable(*members[i].item, include_inactive)) out.push_back(members[i].item);
    });
    // A single type's list is already in order_ sequence, so only a merge of several needs
    // sorting: 2, 8 and 5 become 2, 5, 8. The sort covers all of out, including entries the caller
    // had there before.
    if (types > 1)
        std::sort(out.begin(), out.end(), [](const component* a, const component* b) { return a->order_ < b->order_; });
}

scene_object* world::find(std::string_view name, bool include_inactive) const {
    return names_.first(name, [include_inactive](const scene_object& o) {
        return !o.dead_ && !o.template_ && (include_inactive || o.active_in_hierarchy_);
    });
}

// Has no template test; create_object leaves active_in_hierarchy_ false under a template.
bool world::live_and_active(const scene_object& o) { return !o.dead_ && o.active_in_hierarchy_; }

scene_object* world::find_with_tag(std::string_view tag) const { return tags_.first(tag, &live_and_active); }

// The pointers are borrowed: objects_ owns the objects.
std::vector<scene_object*> world::roots() const {
    std::vector<scene_object*> out;
    for_each_root([&out](scene_object& o) { out.push_back(&o); });
    return out;
}

} // namespace engine
