#include "players/startup_autopilot.h"

#include <algorithm>
#include <array>
#include <span>
#include <tuple>
#include <utility>

#include "content/data/hunts.h"
#include "content/parts/first_person_link.h"
#include "content/scenes/main_menu_dunmoor.h"
#include "content/scenes/main_menu_scene.h"
#include "content/scenes/splash_scene.h"
#include "engine/app/log.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_button.h"
#include "services/consent_sdk.h"

namespace players {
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

// The seed's mode and level among `modes` (each with a name and a level count): seed 1 the default mode's level 0,
// each next seed the next mode, then the next of the first levels.
template <class Mode>
std::pair<std::string, int> seeded(std::span<const Mode> modes, std::string_view default_mode, std::uint32_t seed,
                                   int Mode::*levels_of) {
    const std::size_t count = modes.size();
    // Seed 1 lands on the default mode; the offset is where it stands in the menu.
    std::size_t offset = 0;
    while (offset < count && modes[offset].name != default_mode) ++offset;
    const std::size_t step = static_cast<std::uint32_t>(seed - 1U); // seed 0 wraps round, as unsigned numbers do
    const Mode& m = modes[(offset + step) % count];
    const int levels = m.*levels_of < open_levels ? m.*levels_of : open_levels;
    return {std::string(m.name), static_cast<int>((step / count) % static_cast<std::size_t>(levels))};
}

// The hunt road through the first-person menu (the tutorial, shown on a fresh store, is closed on the way): its
// first hunt's always-open environment, its first level, the gun shown.
std::array<std::string, 5> hunt_road() {
    constexpr std::string_view hunt = content::beast.name;
    return {std::string(content::first_person_game_button), std::string(content::play_button),
            content::environment_button_name(hunt, content::environments[0]), content::hunt_level_button_name(hunt, 0),
            std::string(content::gun_play_button)};
}

} // namespace

startup_choice startup_choice::for_seed(std::uint32_t seed) {
    const startup_choice defaults;
    startup_choice c;
    if (seed == 1U) {
        c.hunt = true;
        return c;
    }
    --seed; // seed 2 plays the default vehicle mode
    std::tie(c.mode, c.level) = seeded(content::menu_modes(), defaults.mode, seed, &content::menu_mode::slides);
    std::tie(c.first_person_mode, c.first_person_level) =
        seeded(content::menu_vehicle_modes(), defaults.first_person_mode, seed, &content::menu_vehicle_mode::levels);
    return c;
}

startup_autopilot::startup_autopilot(startup_choice choice) : choice_(std::move(choice)), hunt_road_(hunt_road()) {
    const content::menu_mode* m = content::find_menu_mode(choice_.mode);
    if (m == nullptr) {
        engine::log::error("startup autopilot: no mode \"" + choice_.mode + "\"; playing the default");
        choice_ = startup_choice{};
        m = content::find_menu_mode(choice_.mode);
    } else if (choice_.level < 0 || choice_.level >= m->slides) {
        engine::log::error("startup autopilot: " + choice_.mode + " has no level " + std::to_string(choice_.level) +
                           "; playing level 0");
        choice_.level = 0;
    }
    card_ = content::mode_card_name(choice_.mode);
    slide_ = content::level_slide_name(choice_.mode, choice_.level);

    const auto fp_modes = content::menu_vehicle_modes();
    const auto fp =
        std::ranges::find(fp_modes, std::string_view(choice_.first_person_mode), &content::menu_vehicle_mode::name);
    if (fp == fp_modes.end()) {
        engine::log::error("startup autopilot: no first-person menu mode \"" + choice_.first_person_mode +
                           "\"; playing the default");
        choice_.first_person_mode = startup_choice{}.first_person_mode;
        choice_.first_person_level = 0;
    } else if (choice_.first_person_level < 0 || choice_.first_person_level >= fp->levels) {
        engine::log::error("startup autopilot: " + choice_.first_person_mode + " has no level " +
                           std::to_string(choice_.first_person_level) + "; playing level 0");
        choice_.first_person_level = 0;
    }
    first_person_card_ = content::vehicle_mode_button_name(choice_.first_person_mode);
    first_person_level_ = content::vehicle_level_button_name(choice_.first_person_mode, choice_.first_person_level);
}

bool startup_autopilot::move_made() {
    last_move_ = engine::time().unscaled_time;
    return true;
}

bool startup_autopilot::press(std::string_view name) {
    if (!pressable(name)) return false;
    return engine::event_system::click_button(name) && move_made();
}

void startup_autopilot::step() {
    if (stage_ == stage::done || !engine::world::exists()) return;
    if (engine::time().unscaled_time - last_move_ < pause) return;

    services::consent_sdk& consent = services::consent_sdk::current();
    if (consent.form_showing() && consent.answer(services::consent_answer::accept)) {
        move_made();
        return;
    }
    switch (stage_) {
    case stage::splash:
        if (press(content::agree_button) || press(content::tick_button) || press(content::consent_ok_button)) return;
        if (choice_.hunt) {
            // From the vehicle menu or the first-person menu, whichever is up.
            if (!pressable(hunt_road_[0]) && !pressable(hunt_road_[1]) && !pressable(content::end_tutorial_button))
                return;
            if (!pressable(hunt_road_[0])) hunt_step_ = 1;
            stage_ = stage::hunt;
            step_hunt();
            return;
        }
        // The first-person menu: its tutorial first, then its picker of vehicle modes.
        if (press(content::end_tutorial_button)) return;
        if (press(content::vehicle_modes_button)) {
            stage_ = stage::first_person_card;
            return;
        }
        if (pressable(card_))
            stage_ = stage::card;
        else
            return;
        [[fallthrough]];
    case stage::card:
        if (press(card_)) stage_ = stage::slide;
        return;
    case stage::slide:
        if (press(slide_)) stage_ = stage::done;
        return;
    case stage::first_person_card:
        if (press(first_person_card_)) stage_ = stage::first_person_level;
        return;
    case stage::first_person_level:
        if (press(first_person_level_)) stage_ = stage::done;
        return;
    case stage::hunt:
        return step_hunt();
    case stage::done:
        return;
    }
}

void startup_autopilot::step_hunt() {
    if (press(content::end_tutorial_button)) return;
    if (press(hunt_road_[hunt_step_]) && ++hunt_step_ == hunt_road_.size()) stage_ = stage::done;
}

} // namespace players
