#include "app/controls.h"

#include <algorithm>

#include "engine/input/key_code.h"
#include "framework/characters/camera/camera_control.h"
#include "framework/characters/controller/fp_c_controller.h"
#include "framework/core/input/inc.h"
#include "framework/weapons/grab/grabbing_system.h"
#include "framework/weapons/loot/loot_object.h"
#include "framework/weapons/shooting/weapon_shooting_system.h"
#include "services/car_controller.h"

namespace runner {

const std::vector<std::string_view>& axis_names() {
    // Walking uses the driving axes; the first-person look adds its own.
    static const std::vector<std::string_view> names{
        services::car_controller::steering_axis, services::car_controller::throttle_axis,
        TarvikFPSRuntime::CameraControl::LookXAxis, TarvikFPSRuntime::CameraControl::LookYAxis};
    return names;
}

const std::vector<std::string_view>& button_names() {
    // Walking, crouching, sprinting and zoom of the first-person player; fire and reload of its guns, and the throw
    // of a grenade in hand ("Fire"); grabbing ("F"), dropping the gun ("Drop") and the loot button ("Loot Weapon");
    // weapons switch by their slot keys (digit1, digit2, the grenades digit3), and the guns' quick actions are keys
    // too (t: the rifle's quick grenade throw, b: the pistol's strike).
    using walker = TarvikFPSRuntime::FPCController;
    static const std::vector<std::string_view> names{services::car_controller::handbrake_button,
                                                     walker::JumpButton,
                                                     walker::CrouchButton,
                                                     walker::SprintButton,
                                                     walker::LightWalkButton,
                                                     TarvikFPSRuntime::CameraControl::ZoomButton,
                                                     TarvikFPSRuntime::WeaponShootingSystem::ShootButton,
                                                     TarvikFPSRuntime::INC::Reload,
                                                     TarvikFPSRuntime::INC::Attack,
                                                     TarvikFPSRuntime::GrabbingSystem::GrabButton,
                                                     TarvikFPSRuntime::INC::Drop,
                                                     TarvikFPSRuntime::LootObject::DefaultLootButton};
    return names;
}

bool is_axis(std::string_view name) { return std::ranges::find(axis_names(), name) != axis_names().end(); }
bool is_button(std::string_view name) { return std::ranges::find(button_names(), name) != button_names().end(); }

std::string joined(const std::vector<std::string_view>& names) {
    std::string out;
    for (std::string_view n : names) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

std::string key_names_text() {
    // Letters and numbered keys come in runs of consecutive codes; each run is shown by its ends.
    std::string out;
    int v = 1; // code 0 is no key
    while (v < engine::key_code_limit) {
        const std::string_view first = engine::to_string(static_cast<engine::key_code>(v));
        if (first.empty()) {
            ++v;
            continue;
        }
        int end = v;
        auto same_family = [&](std::string_view a, std::string_view b) {
            // "a".."z" (single letters) or names that differ only in their last digit.
            if (a.size() == 1 && b.size() == 1) return true;
            return a.size() == b.size() && a.size() > 1 && a.substr(0, a.size() - 1) == b.substr(0, b.size() - 1) &&
                   a.back() >= '0' && a.back() <= '9';
        };
        while (end + 1 < engine::key_code_limit) {
            const std::string_view next = engine::to_string(static_cast<engine::key_code>(end + 1));
            if (next.empty() || !same_family(first, next)) break;
            ++end;
        }
        if (!out.empty()) out += ", ";
        out += first;
        if (end > v) {
            out += "..";
            out += engine::to_string(static_cast<engine::key_code>(end));
        }
        v = end + 1;
    }
    return out;
}

} // namespace runner
