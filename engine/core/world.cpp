#include "engine/core/world.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <unordered_map>

#include "engine/app/log.h"
#include "engine/core/run_slots.h"

namespace engine {

namespace {
world*& current_world() { return current_run().current_world; }
} // namespace

std::uint32_t& world::name_slot(scene_object& o) { return o.name_slot_; }
std::uint32_t& world::tag_slot(scene_object& o) { return o.tag_slot_; }
template <std::size_t Step>
std::uint32_t& world::step_slot(component& c) {
    return c.step_slot_[Step];
}

namespace {
// Step bits in the order of the step lists.
constexpr std::uint8_t step_bits[] = {component::step_physics, component::step_frame, component::step_after_frame,
                                      component::step_draw};
} // namespace

world::world() : names_(&name_slot), tags_(&tag_slot) {
    assert(current_world() == nullptr && "one world at a time");
    steps_.emplace_back(&step_slot<0>);
    steps_.emplace_back(&step_slot<1>);
    steps_.emplace_back(&step_slot<2>);
    steps_.emplace_back(&step_slot<3>);
    current_world() = this;
    change_scratch_.resize(4);
}

world::~world() {
    scheduler_.clear();
    for (auto& o : objects_)
        if (o && o->parent() == nullptr && !o->dead_) destroy(*o);
    flush_destroyed();
    scheduler_.clear();
    for (auto& list : steps_) list.clear();
    types_.clear();
    names_.clear();
    tags_.clear();
    objects_.clear();
    current_world() = nullptr;
}

world& world::current() {
    assert(current_world() != nullptr && "no world");
    return *current_world();
}

bool world::exists() { return current_world() != nullptr; }

// ---- objects ---------------------------------------------------------------------------------------------------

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

void world::sync(component& c) {
    const bool live = c.active_ && c.first_frame_done_ && !c.dead_;
    for (std::size_t k = 0; k < step_count; ++k) {
        if (live && (c.defaults_ & step_bits[k]) == 0)
            steps_[k].add(c, c.order_);
        else
            steps_[k].remove(c);
    }
}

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
    if (types > 1)
        std::sort(out.begin(), out.end(), [](const component* a, const component* b) { return a->order_ < b->order_; });
}

scene_object* world::find(std::string_view name, bool include_inactive) const {
    return names_.first(name, [include_inactive](const scene_object& o) {
        return !o.dead_ && !o.template_ && (include_inactive || o.active_in_hierarchy_);
    });
}

scene_object* world::find_with_tag(std::string_view tag) const {
    return tags_.first(tag, [](const scene_object& o) { return !o.dead_ && o.active_in_hierarchy_; });
}

std::vector<scene_object*> world::roots() const {
    std::vector<scene_object*> out;
    for_each_root([&out](scene_object& o) { out.push_back(&o); });
    return out;
}

void world::keep_across_loads(scene_object& object) {
    scene_object* root = &object;
    while (root->parent() != nullptr) root = root->parent();
    root->kept_ = true;
}

// ---- activation ------------------------------------------------------------------------------------------------

void world::create_and_activate(component& c) {
    if (c.dead_ || c.object_->awaiting_build_) return;
    if (!c.created_) {
        c.created_ = true;
        c.on_create();
    }
    if (!c.dead_ && c.enabled_ && !c.active_ && c.object_->active_in_hierarchy_) {
        c.active_ = true;
        if (!c.first_frame_done_) first_frame_queue_.push_back(c.id_);
        sync(c);
        c.on_activate();
    }
}

void world::deactivate(component& c) {
    if (c.active_) {
        c.active_ = false;
        sync(c);
        c.on_deactivate();
    }
}

void world::activate_components(scene_object& o) {
    // Index loop: a step may add components to this object.
    for (std::size_t i = 0; i < o.components_.size() && o.active_in_hierarchy_; ++i)
        create_and_activate(*o.components_[i]);
}

void world::deactivate_components(scene_object& o) {
    // Stops when a step switches the object back on: the nested call has activated the components again.
    for (std::size_t i = 0; i < o.components_.size() && !o.active_in_hierarchy_; ++i) {
        component& c = *o.components_[i];
        scheduler_.stop_all(c);
        deactivate(c);
    }
}

void world::collect_changes(scene_object& o, std::vector<scene_object*>& changed) {
    const bool should = o.active_self_ && !o.template_ && !o.dead_ && o.parent_active();
    if (should == o.active_in_hierarchy_) return;
    o.active_in_hierarchy_ = should;
    changed.push_back(&o);
    for (transform* c : o.transform_.children_) collect_changes(c->object(), changed);
}

void world::refresh_subtree(scene_object& o, bool run_steps) {
    // Flags of the whole subtree change first, so that steps see a consistent hierarchy; then the steps run
    // parent first, in hierarchy order.
    if (change_depth_ == change_scratch_.size()) change_scratch_.emplace_back();
    std::vector<scene_object*>& changed = change_scratch_[change_depth_++];
    changed.clear();
    collect_changes(o, changed);
    if (run_steps) {
        for (std::size_t i = 0; i < changed.size(); ++i) {
            scene_object& c = *changed[i];
            if (c.dead_) continue;
            if (c.awaiting_build_) {
                // A scene being built runs its steps at end_build; runs started on it meanwhile still end here.
                if (!c.active_in_hierarchy_)
                    for (const auto& comp : c.components_) scheduler_.stop_all(*comp);
                continue;
            }
            if (c.active_in_hierarchy_)
                activate_components(c);
            else
                deactivate_components(c);
        }
    }
    changed.clear();
    --change_depth_;
}

// ---- instantiation ---------------------------------------------------------------------------------------------

namespace {
void collect_subtree(const scene_object& o, std::vector<const scene_object*>& out) {
    out.push_back(&o);
    for (const transform* c : o.transform().children()) collect_subtree(c->object(), out);
}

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

// ---- destruction -----------------------------------------------------------------------------------------------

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

// ---- building --------------------------------------------------------------------------------------------------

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

// ---- time and the frame ----------------------------------------------------------------------------------------

void world::set_time_scale(float scale) {
    if (!(scale >= 0.0f)) {
        log::error("time scale must be 0 or more; keeping " + std::to_string(time_.time_scale));
        return;
    }
    if (scale == time_.time_scale) return;
    time_.time_scale = scale;
    if (on_time_scale_) on_time_scale_(scale);
}

std::uint64_t world::add_phase_hook(frame_phase phase, std::function<void()> fn) {
    hooks_.push_back({next_hook_, phase, std::move(fn)});
    return next_hook_++;
}

void world::remove_phase_hook(std::uint64_t token) {
    for (auto& h : hooks_)
        if (h.token == token) h.token = 0;
}

void world::run_hooks(frame_phase phase) {
    const std::size_t n = hooks_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (hooks_[i].token != 0 && hooks_[i].phase == phase) hooks_[i].fn();
}

void world::run_step(std::size_t step, void (component::*call_step)()) {
    ordered_list<component>& list = steps_[step];
    list.squeeze_if_sparse();
    // Components that come live during the pass first run in the next one.
    list.lock();
    const std::size_t n = list.size();
    const std::uint8_t bit = step_bits[step];
    constexpr std::size_t ahead = 8; // components sit apart in memory: ask for them before their turn
    for (std::size_t i = 0; i < n; ++i) {
        if (i + ahead < n) __builtin_prefetch(list[i + ahead].item);
        if (!list[i].live()) continue;
        component* c = list[i].item;
        (c->*call_step)();
        // The default step ran: the component has no such step and leaves the list.
        if (list[i].item == c && (c->defaults_ & bit) != 0) list.remove(*c);
    }
    list.unlock();
}

void world::run_first_frames() {
    // Activation order, put back into add order; components activated meanwhile wait for the next frame.
    first_frame_batch_.clear();
    first_frame_batch_.swap(first_frame_queue_);
    std::sort(first_frame_batch_.begin(), first_frame_batch_.end(), [](handle_id a, handle_id b) {
        const component* ca = handle_registry::comp(a);
        const component* cb = handle_registry::comp(b);
        const std::uint64_t oa = ca ? ca->order_ : 0, ob = cb ? cb->order_ : 0;
        return oa < ob;
    });
    for (handle_id id : first_frame_batch_) {
        component* c = handle_registry::comp(id);
        if (c == nullptr || !c->active_ || c->first_frame_done_) continue;
        c->first_frame_done_ = true;
        sync(*c);
        c->on_first_frame();
    }
    first_frame_batch_.clear();
}

void world::physics_steps() {
    const double delta = std::min(static_cast<double>(time_.delta), static_cast<double>(time_.maximum_delta));
    physics_accumulator_ += delta;
    const double fixed = time_.fixed_delta;
    if (fixed <= 0) return;
    const float frame_delta = time_.delta;
    while (physics_accumulator_ >= fixed) {
        physics_accumulator_ -= fixed;
        time_.in_physics_step = true;
        time_.delta = time_.fixed_delta;
        run_step(0, &component::on_physics_step);
        run_hooks(frame_phase::physics_simulate);
        scheduler_.resume_physics_waits();
        time_.in_physics_step = false;
        time_.delta = frame_delta;
    }
}

void world::step(float delta) {
    if (!(delta >= 0.0f)) delta = 0.0f;
    time_.unscaled_delta = delta;
    time_.unscaled_time += static_cast<double>(delta);
    time_.delta = delta * time_.time_scale;
    time_.time += static_cast<double>(time_.delta);
    // The scheduler counts frames from 1 (the frame being run) so that a wait made between frames ends in the next.
    scheduler_.set_clock(time_.time, time_.unscaled_time, time_.frame + 1);

    run_hooks(frame_phase::input);
    physics_steps();
    run_first_frames();
    run_step(1, &component::on_frame);
    scheduler_.run_due_calls(time_.time);
    scheduler_.resume_frame_waits(time_.time, time_.unscaled_time, time_.frame + 1);
    run_hooks(frame_phase::animate);
    run_step(2, &component::on_after_frame);
    run_step(3, &component::on_draw);
    scheduler_.resume_end_of_frame_waits();
    flush_destroyed();
    run_hooks(frame_phase::frame_end);
    run_hooks(frame_phase::after_frame_end);
    std::erase_if(hooks_, [](const hook& h) { return h.token == 0; });
    compact();
    ++time_.frame;
}

void world::run_frames(int frames, float delta) {
    for (int i = 0; i < frames; ++i) step(delta);
}

void world::run_seconds(double seconds, float delta) {
    const auto frames = static_cast<int>(seconds / static_cast<double>(delta) + 0.5);
    run_frames(frames, delta);
}

} // namespace engine
