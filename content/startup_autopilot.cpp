/*
 * Walks through the start-up screens by clicking buttons by name, one stage at a time. for_seed
 * turns a number into a mode and a level, the constructor checks a choice against the menu table
 * and derives the button names, and step moves stage_ on when a press succeeds. Successful moves
 * are timed in last_move_, which step reads to space them out.
 */
#include "content/startup_autopilot.h"

#include "content/main_menu_dunmoor.h"
#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_button.h"
#include "services/consent_sdk.h"

namespace content {
namespace {

// Active, with a button that takes a press.
bool pressable(std::string_view name) {
    const engine::scene_object* o = engine::the_world().find(name);
    if (o == nullptr) return false;
    const auto* b = o->get_component<engine::ui_button>();
    return b != nullptr && b->interactable() && b->active_and_enabled();
}

// Levels a fresh carousel opens in every mode.
constexpr int open_levels = 5;

} // namespace

// Needs at least one mode, and at least one slide in the chosen mode, since both counts are
// divisors. With 6 modes and the default at index 2, seed 5 gives step 4 and index (2 + 4) % 6 =
// 0, level 0; seed 7 gives step 6, index 2 again, and level 1 if that mode has two or more slides.
startup_choice startup_choice::for_seed(std::uint32_t seed) {
    const auto modes = menu_modes();
    const std::size_t count = modes.size();
    // Seed 1 lands on the default mode; the offset is where it stands in the menu.
    std::size_t offset = 0;
    while (offset < count && modes[offset].name != startup_choice{}.mode) ++offset;
    const std::size_t step = static_cast<std::uint32_t>(seed - 1U); // seed 0 wraps round, as unsigned numbers do
    const menu_mode& m = modes[(offset + step) % count];
    const int levels = m.slides < open_levels ? m.slides : open_levels;
    return {std::string(m.name), static_cast<int>((step / count) % static_cast<std::size_t>(levels))};
}

startup_autopilot::startup_autopilot(startup_choice choice) : choice_(std::move(choice)) {
    const menu_mode* m = find_menu_mode(choice_.mode);
    if (m == nullptr) {
        engine::log::error("startup autopilot: no mode \"" + choice_.mode + "\"; playing the default");
        choice_ = startup_choice{};
        m = find_menu_mode(choice_.mode);
    } else if (choice_.level < 0 || choice_.level >= m->slides) {
        engine::log::error("startup autopilot: " + choice_.mode + " has no level " + std::to_string(choice_.level) +
                           "; playing level 0");
        choice_.level = 0;
    }
    // Derived after the corrections above, so the names match the choice that is really played.
    card_ = mode_card_name(choice_.mode);
    slide_ = level_slide_name(choice_.mode, choice_.level);
}

bool startup_autopilot::move_made() {
    last_move_ = engine::time().unscaled_time;
    return true;
}

// A failed press leaves last_move_ alone, so the next frame can try again without waiting.
bool startup_autopilot::press(std::string_view name) {
    if (!pressable(name)) return false;
    return engine::event_system::click_button(name) && move_made();
}

void startup_autopilot::step() {
    if (stage_ == stage::done || !engine::world::exists()) return;
    // last_move_ starts at -pause, so a first move at time 0 passes: 0 + 0.5 is not below 0.5.
    if (engine::time().unscaled_time - last_move_ < pause) return;

    services::consent_sdk& consent = services::consent_sdk::current();
    if (consent.form_showing() && consent.answer(services::consent_answer::accept)) {
        move_made();
        return;
    }
    switch (stage_) {
    case stage::splash:
        // The short circuit stops at the first button that takes the press. The stage stays the
        // same, so the consent box is ticked in one call and confirmed in a later one.
        if (press("AgreeButton") || press("TickButton") || press("ConsentOkButton")) return;
        hunting_ = !pressable(card_) && hunt_road::menu_up(pressable);
        if (pressable(card_) || hunting_)
            stage_ = stage::card;
        else
            return;
        // No move has been made in this call yet, so the card can be pressed at once.
        [[fallthrough]];
    case stage::card:
        if (hunting_) {
            // The hunt road clicks through press, so its moves are timed like the others.
            if (hunt_.step([this](std::string_view name) { return press(name); })) stage_ = stage::done;
            return;
        }
        if (press(card_)) stage_ = stage::slide;
        return;
    case stage::slide:
        if (press(slide_)) stage_ = stage::done;
        return;
    case stage::done:
        return;
    }
}

} // namespace content
