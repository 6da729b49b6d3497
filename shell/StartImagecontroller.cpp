/*
 * Decides at start-up whether the privacy notice stays up or the splash images show, then walks a
 * timed chain to the first menu. Stored acceptance and the agree button both end in show_images,
 * which activates the objects the chain starts from. The steps after that are linked by name
 * through invoke, so the names bound in calls() are part of the control flow.
 */
#include "shell/StartImagecontroller.h"

#include "engine/anim/animator.h"
#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/active_store.h"
#include "engine/ui/ui_image.h"
#include "services/sound_player.h"
#include "shell/consent_settings.h"
#include "shell/store_keys.h"

namespace {

constexpr float seconds_to_game_image = 1; // scaled
constexpr float seconds_to_menu = 5;       // scaled
constexpr const char* button_click = "ButtonClick";

void set_active(const engine::handle<engine::scene_object>& o, bool on) {
    if (engine::scene_object* p = o.get()) p->set_active(on);
}

} // namespace

int StartImagecontroller::firstcount = 0;

void StartImagecontroller::on_create() {
    // Acceptance given in an earlier run skips the notice, but only at the first creation: with
    // the key at 1, firstcount 0 shows the images at once, while firstcount 1 leaves the objects
    // as the scene has them.
    if (firstcount == 0 && engine::settings().get_int(store_keys::GDPRConsentAd, 0) == 1) {
        set_active(PrivacyObj, false);
        show_images();
    }
    // Counts creations without acceptance too, so a first creation with the key at 0 also uses up
    // the shortcut above.
    ++firstcount;
}

void StartImagecontroller::on_first_frame() { engine::settings().set_int(store_keys::TryingMode, 0); }

void StartImagecontroller::On_AgreeButton() {
    if (services::sound_player* player = services::sound_player::instance()) player->play_effect(button_click);
    engine::settings().set_int(store_keys::GDPRConsentAd, 1);
    set_active(PrivacyObj, false);
    show_images();
}

void StartImagecontroller::On_PrivacyButton() {
    engine::application::current().open_address(consent_settings::privacy_address);
}

void StartImagecontroller::On_NativeBanRun() {}

void StartImagecontroller::companyimagefadein() {
    set_trigger("fadein");
    invoke("load_gameimage", seconds_to_game_image);
}

void StartImagecontroller::load_gameimage() {
    // The sprite is swapped before the fade-out trigger is set. Without an image the swap is
    // skipped, yet the next step is still scheduled.
    if (engine::scene_object* image = startimage.get())
        if (auto* shown = image->get_component<engine::ui_image>()) shown->set_sprite(GameImg);
    set_trigger("fadeout");
    invoke("gameimagefadein", seconds_to_menu);
}

void StartImagecontroller::gameimagefadein() {
    set_trigger("fadein");
    if (engine::scene_manager* scenes = engine::scene_manager::current())
        scenes->load(consent_settings::first_menu_build_index);
    else
        engine::log::error("StartImagecontroller: no scene manager to load the first menu");
}

void StartImagecontroller::show_images() {
    set_active(startimage, true);
    set_active(AdPackage, true);
}

// An empty handle or an object without an animator is passed over silently, so the timed steps do
// not depend on the animation.
void StartImagecontroller::set_trigger(const char* name) {
    if (engine::scene_object* image = startimage.get())
        if (auto* anim = image->get_component<engine::animator>()) anim->set_trigger(name);
}

const engine::call_table* StartImagecontroller::calls() const {
    using C = StartImagecontroller;
    // Built once and shared by all instances. A renamed entry must also be renamed in the invoke
    // calls that use it.
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("On_AgreeButton", &C::On_AgreeButton),
                                           engine::bind_call("On_PrivacyButton", &C::On_PrivacyButton),
                                           engine::bind_call("On_NativeBanRun", &C::On_NativeBanRun),
                                           engine::bind_call("companyimagefadein", &C::companyimagefadein),
                                           engine::bind_call("load_gameimage", &C::load_gameimage),
                                           engine::bind_call("gameimagefadein", &C::gameimagefadein)}};
    return &table;
}
