// Copies of objects and components: the hierarchy, the field values and the handles inside them.
#include "engine/core/world.h"

#include <cassert>
#include <unordered_map>

#include "engine/core/handle_registry.h"

namespace engine {

namespace {
// What a copy is made of: the original as it reads now. Parts destroyed earlier in the frame (their memory goes
// at its end) are left out, unless the whole original is being destroyed, which still copies whole.
void collect_copied(const scene_object& o, bool whole, std::vector<const scene_object*>& out) {
    out.push_back(&o);
    for (const transform* c : o.transform().children())
        if (whole || !c->object().destroyed()) collect_copied(c->object(), whole, out);
}
bool copied(const component& c, bool whole, const component* named) { return whole || !c.destroyed() || &c == named; }
} // namespace

scene_object& world::instantiate(const scene_object& original, scene_object* parent) {
    return clone_tree(original, parent, nullptr, nullptr, nullptr);
}

scene_object& world::instantiate(const scene_object& original, vec3 position, quat rotation, scene_object* parent) {
    return clone_tree(original, parent, &position, &rotation, nullptr);
}

component& world::copy_component(const component& original, scene_object* parent, const vec3* position,
                                 const quat* rotation) {
    const scene_object& o = original.object();
    std::size_t index = 0;
    for (const auto& c : o.components_) {
        if (c.get() == &original) break;
        if (copied(*c, o.dead_, &original)) ++index;
    }
    scene_object& copy = clone_tree(o, parent, position, rotation, &original);
    return *copy.components_[index];
}

scene_object& world::clone_tree(const scene_object& original, scene_object* parent, const vec3* position,
                                const quat* rotation, const component* named) {
    const bool whole = original.dead_;
    std::vector<const scene_object*> originals;
    collect_copied(original, whole, originals);

    // Copies of the objects first, in the same shape; copies start switched off so that no step runs before
    // every component is in place.
    std::unordered_map<std::uint64_t, handle_id> remap;
    std::vector<scene_object*> copies;
    copies.reserve(originals.size());
    std::unordered_map<const scene_object*, scene_object*> copy_of;
    for (const scene_object* src : originals) {
        scene_object* copy_parent = src == &original ? parent : copy_of.at(src->parent());
        scene_object& o = make_object(src->name_, false, copy_parent);
        o.set_tag(src->tag_);
        o.layer_ = src->layer_;
        o.active_self_ = src->active_self_;
        o.active_in_hierarchy_ = false;
        o.transform_.local_position_ = src->transform_.local_position_;
        o.transform_.local_rotation_ = src->transform_.local_rotation_;
        o.transform_.local_scale_ = src->transform_.local_scale_;
        remap.emplace(src->id_.serial, o.id_);
        copy_of.emplace(src, &o);
        copies.push_back(&o);
    }
    // Component slots are reserved before any copy so that handles between components can be redirected.
    std::vector<handle_id> reserved;
    for (const scene_object* src : originals)
        for (const auto& c : src->components_) {
            if (!copied(*c, whole, named)) continue;
            const handle_id id = handle_registry::reserve_component();
            reserved.push_back(id);
            remap.emplace(c->id_.serial, id);
        }
    {
        handle_registry::remap_scope scope(remap);
        std::size_t k = 0;
        for (std::size_t i = 0; i < originals.size(); ++i)
            for (const auto& c : originals[i]->components_) {
                if (!copied(*c, whole, named)) continue;
                std::unique_ptr<component> copy = c->clone();
                assert(copy && "a concrete component must derive from component_of");
                copies[i]->attach(std::move(copy), reserved[k++]);
            }
    }
    scene_object& root = *copies.front();
    // Placed before it goes live, so creation steps see the final pose.
    if (position != nullptr) root.transform_.set_position(*position);
    if (rotation != nullptr) root.transform_.set_rotation(*rotation);
    // Now the copy goes live: flags first, then creation and activation, parent first.
    root.refresh_active(true);
    return root;
}

} // namespace engine
