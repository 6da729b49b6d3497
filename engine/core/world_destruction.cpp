// Destruction: marked at once, its steps run at the end of the frame, the memory goes at compaction.
#include "engine/core/world.h"

#include <algorithm>

#include "engine/app/log.h"
#include "engine/core/handle_registry.h"

namespace engine {

namespace {
void collect_subtree(const scene_object& o, std::vector<const scene_object*>& out) {
    out.push_back(&o);
    for (const transform* c : o.transform().children()) collect_subtree(c->object(), out);
}
} // namespace

void world::mark_dead(scene_object& o) {
    if (o.dead_) return;
    o.dead_ = true;
    handle_registry::mark_dead(o.id_);
    for (auto& c : o.components_)
        if (!c->dead_) {
            c->dead_ = true;
            handle_registry::mark_dead(c->id_);
            sync(*c);
            scheduler_.stop_all(*c);
        }
    for (transform* ch : o.transform_.children_) mark_dead(ch->object());
}

void world::destroy(scene_object& object) {
    if (object.dead_) return;
    mark_dead(object);
    dead_objects_.push_back(&object);
}

void world::destroy(component& comp) {
    if (comp.dead_) return;
    comp.dead_ = true;
    handle_registry::mark_dead(comp.id_);
    sync(comp);
    scheduler_.stop_all(comp);
    dead_components_.push_back(&comp);
}

void world::destroy_now(component& c) {
    scheduler_.stop_all(c);
    scheduler_.cancel_calls(c, {});
    deactivate(c);
    if (c.created_) {
        c.created_ = false;
        c.on_destroy();
    }
    c.gone_ = true;
    gone_components_.push_back(&c);
}

void world::destroy_now(scene_object& o) {
    // Deactivation of the whole subtree, then destruction, parent first.
    std::vector<const scene_object*> subtree;
    collect_subtree(o, subtree);
    for (const scene_object* s : subtree) {
        auto* m = const_cast<scene_object*>(s);
        m->active_in_hierarchy_ = false;
        m->gone_ = true;
        gone_objects_.push_back(m);
    }
    // Index loops: a step may add components to the dying object.
    for (const scene_object* s : subtree)
        for (std::size_t i = 0; i < s->components_.size(); ++i) {
            scheduler_.stop_all(*s->components_[i]);
            deactivate(*s->components_[i]);
        }
    for (const scene_object* s : subtree)
        for (std::size_t i = 0; i < s->components_.size(); ++i) destroy_now(*s->components_[i]);
    if (o.transform_.parent_ != nullptr) {
        std::erase(o.transform_.parent_->children_, &o.transform_);
        o.transform_.parent_ = nullptr;
    }
    needs_compact_ = true;
}

void world::flush_destroyed() {
    // Destruction steps may destroy more; a bounded number of rounds keeps a faulty chain from hanging the frame.
    for (int round = 0; round < 64 && (!dead_objects_.empty() || !dead_components_.empty()); ++round) {
        // Taken out before the steps run, which may destroy more; the emptied lists give their room back.
        std::vector<component*> comps;
        comps.swap(dead_components_);
        for (component* c : comps) {
            destroy_now(*c);
            needs_compact_ = true;
        }
        std::vector<scene_object*> objs;
        objs.swap(dead_objects_);
        for (scene_object* o : objs) destroy_now(*o);
        comps.clear();
        objs.clear();
        if (dead_components_.empty()) dead_components_.swap(comps);
        if (dead_objects_.empty()) dead_objects_.swap(objs);
        compact();
    }
    if (!dead_objects_.empty() || !dead_components_.empty())
        log::error("destruction steps kept destroying objects; the rest are destroyed next frame");
}

void world::release_component(component& c) {
    for (auto& list : steps_) list.forget(c);
    types_.forget(c);
    --component_count_;
}

void world::release_object(scene_object& o) {
    names_.remove(o, o.name_);
    tags_.remove(o, o.tag_);
    for (auto& c : o.components_) release_component(*c);
    objects_[o.slot_].reset(); // the object and its components go; their handles are released with them
    ++object_holes_;
    --object_count_;
}

void world::compact() {
    // Only what was destroyed is visited: the gone components of live objects leave their object's list, gone
    // objects leave the object list (a hole, squeezed out once holes outnumber the objects).
    if (!needs_compact_) return;
    needs_compact_ = false;
    for (component* c : gone_components_) {
        scene_object& o = *c->object_;
        if (o.gone_) continue; // goes with its object
        release_component(*c);
        handle_registry::release(c->id_);
        std::erase_if(o.components_, [c](const std::unique_ptr<component>& p) { return p.get() == c; });
    }
    gone_components_.clear();
    for (scene_object* o : gone_objects_) release_object(*o);
    gone_objects_.clear();
    if (object_holes_ >= 32 && object_holes_ > object_count_) {
        std::erase_if(objects_, [](const std::unique_ptr<scene_object>& o) { return !o; });
        for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = static_cast<std::uint32_t>(i);
        object_holes_ = 0;
    }
}

void world::unload_scene_objects() {
    for (auto& o : objects_)
        if (o && o->parent() == nullptr && !o->kept_ && !o->dead_) destroy(*o);
    flush_destroyed();
}

} // namespace engine
