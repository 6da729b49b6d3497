// Objects and components coming into the world: creation, templates, keeping across loads, scene building.
#include "engine/core/world.h"

#include <cassert>

#include "engine/core/handle_registry.h"

namespace engine {

scene_object& world::make_object(std::string name, bool is_template, scene_object* parent) {
    objects_.push_back(std::unique_ptr<scene_object>(new scene_object(*this, std::move(name), is_template)));
    scene_object& o = *objects_.back();
    o.order_ = next_order_++;
    o.slot_ = static_cast<std::uint32_t>(objects_.size() - 1);
    ++object_count_;
    names_.add(o, o.name_, o.order_);
    tags_.add(o, o.tag_, o.order_);
    if (parent != nullptr) {
        o.transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&o.transform_);
        if (parent->template_) o.template_ = true;
        // Made under an object being destroyed: it goes with it and reads destroyed at once.
        if (parent->dead_) {
            o.dead_ = true;
            handle_registry::mark_dead(o.id_);
            o.gone_ = parent->gone_;
            if (o.gone_) {
                gone_objects_.push_back(&o);
                needs_compact_ = true;
            }
        }
    }
    if (building_ > 0) {
        built_.push_back(&o);
        o.awaiting_build_ = true;
    }
    return o;
}

scene_object& world::create_object(std::string name, scene_object* parent) {
    scene_object& o = make_object(std::move(name), false, parent);
    o.active_in_hierarchy_ = !o.template_ && !o.dead_ && o.parent_active();
    return o;
}

scene_object& world::create_template(std::string name) { return make_object(std::move(name), true, nullptr); }

void world::register_component(component& c) {
    c.order_ = next_order_++;
    ++component_count_;
    types_.add(c);
    // Added to a destroyed object: destroyed with it, no steps.
    if (c.object_->dead_) {
        c.dead_ = true;
        handle_registry::mark_dead(c.id_);
        c.gone_ = c.object_->gone_;
        if (c.gone_) {
            gone_components_.push_back(&c);
            needs_compact_ = true;
        }
    }
}

void world::keep_across_loads(scene_object& object) {
    scene_object* root = &object;
    while (root->parent() != nullptr) root = root->parent();
    root->kept_ = true;
}

// ---- building ----------------------------------------------------------------------------------------------------

void world::begin_build() { ++building_; }

void world::end_build() {
    assert(building_ > 0);
    if (--building_ > 0) return;
    std::vector<scene_object*> built;
    built.swap(built_);
    // Every object of the scene is released before any creation step, so that the steps may switch any of them.
    for (scene_object* o : built) o->awaiting_build_ = false;
    for (scene_object* o : built)
        if (!o->dead_ && o->active_in_hierarchy_) activate_components(*o);
}

} // namespace engine
