#include "engine/core/scene_object.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/world.h"

namespace engine {

namespace detail {
handle_id id_of(const scene_object& o) { return o.id(); }
handle_id id_of(const component& c) { return c.id(); }
handle_id id_of(const transform& t) { return t.object().id(); }
transform* transform_of(scene_object* o) { return o == nullptr ? nullptr : &o->transform(); }
} // namespace detail

scene_object::scene_object(world& w, std::string name, bool is_template)
    : world_(&w), name_(std::move(name)), template_(is_template), transform_(*this) {
    id_ = handle_registry::add(this);
}

scene_object::~scene_object() {
    for (auto& c : components_) handle_registry::release(c->id_);
    components_.clear();
    handle_registry::release(id_);
}

void scene_object::set_name(std::string name) {
    if (name == name_) return;
    world_->names_.remove(*this, name_);
    name_ = std::move(name);
    world_->names_.add(*this, name_, order_);
}

void scene_object::set_tag(std::string tag) {
    if (tag == tag_) return;
    world_->tags_.remove(*this, tag_);
    tag_ = std::move(tag);
    world_->tags_.add(*this, tag_, order_);
}

component* scene_object::first_component(std::size_t query, bool (*test)(const component&)) const {
    for (const auto& c : components_)
        if (!c->dead_ && world_->types_.matches(*c, query, test)) return c.get();
    return nullptr;
}

bool scene_object::is_of(const component& c, std::size_t query, bool (*test)(const component&)) const {
    return world_->types_.matches(c, query, test);
}

void scene_object::set_layer(int layer) {
    if (layer < 0 || layer > 31) {
        log::error("layer " + std::to_string(layer) + " is outside 0..31; '" + name_ + "' keeps layer " +
                   std::to_string(layer_));
        return;
    }
    layer_ = layer;
    transform_.changed(); // followers keep the layer with the pose
}

scene_object* scene_object::parent() const {
    return transform_.parent() == nullptr ? nullptr : &transform_.parent()->object();
}

scene_object* scene_object::child(std::size_t i) const {
    engine::transform* t = transform_.child(i);
    return t == nullptr ? nullptr : &t->object();
}

scene_object* scene_object::find_child(std::string_view path) const {
    engine::transform* t = transform_.find(path);
    return t == nullptr ? nullptr : &t->object();
}

bool scene_object::kept_across_loads() const {
    const scene_object* o = this;
    while (o->parent() != nullptr) o = o->parent();
    return o->kept_;
}

bool scene_object::parent_active() const {
    const scene_object* p = parent();
    return p == nullptr || p->active_in_hierarchy_;
}

void scene_object::set_active(bool on) {
    if (dead_) return;
    if (active_self_ == on) return;
    active_self_ = on;
    refresh_active(true);
}

void scene_object::parent_changed() {
    const scene_object* p = parent();
    if (p != nullptr && p->template_) mark_template();
    refresh_active(true);
}

void scene_object::mark_template() {
    // The whole subtree leaves the scene, as if it had been made inside the template.
    template_ = true;
    for (engine::transform* c : transform_.children()) c->object().mark_template();
}

void scene_object::refresh_active(bool run_steps) { world_->refresh_subtree(*this, run_steps); }

void scene_object::attach(std::unique_ptr<component> c, handle_id reserved) {
    component& ref = *c;
    ref.object_ = this;
    if (reserved.serial != 0) {
        ref.id_ = reserved;
        handle_registry::fill(reserved, &ref);
    } else {
        ref.id_ = handle_registry::add(&ref);
    }
    components_.push_back(std::move(c));
    world_->register_component(ref);
    // A type's table of calls by name is made by its first call to calls(): asked here, as the component is added
    // (mostly as its scene loads), so that the first call by name in play does not make it.
    (void)ref.calls();
}

void scene_object::on_added(component& c) {
    if (active_in_hierarchy_) world_->create_and_activate(c); // held while its scene is being built
}

} // namespace engine
