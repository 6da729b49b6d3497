// The frame loop: the time scale, the phase hooks and the steps of one frame in their documented order.
#include "engine/core/world.h"

#include <algorithm>
#include <string>

#include "engine/app/log.h"
#include "engine/core/handle_registry.h"

namespace engine {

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
