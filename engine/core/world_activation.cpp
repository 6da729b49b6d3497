// Switching objects and components on and off: creation and activation steps, the step lists they join.
#include "engine/core/world.h"

namespace engine {

void world::sync(component& c) {
    const bool live = c.active_ && c.first_frame_done_ && !c.dead_;
    for (std::size_t k = 0; k < step_count; ++k) {
        if (live && (c.defaults_ & step_bits[k]) == 0)
            steps_[k].add(c, c.order_);
        else
            steps_[k].remove(c);
    }
}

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

} // namespace engine
