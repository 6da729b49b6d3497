/*
 * Assembles the start-up scene in code: the event system, two service objects, one canvas, and
 * under it either the privacy notice or the consent box. Each splash has a holder object with its
 * controller, and its buttons call that controller through method names given as strings, which
 * the compiler does not check. The panels are created first and stored in the controller's fields
 * at the end, once they all exist.
 */
#include "content/scenes/splash_scene.h"

#include <string>

#include "content/glue/splash_clip.h"
#include "content/ui/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "shell/AdsConsentFirstController.h"
#include "shell/FireBasseInit.h"
#include "shell/GDPRMessage.h"
#include "shell/StartImagecontroller.h"

namespace content {
namespace {

// The designers' numbers and names of the start-up scene.
struct splash_data {
    float company_clip_seconds; // the start image's fade-in clip, at whose end the image chain starts
    const char* company_sprite;
    const char* game_sprite;
    const char* accept_sprite;
};
constexpr splash_data splash{2.0f, "CompanyLogo", "GameLogo", "PrivacyAccepted"};

using ui_kit::make_button;
using ui_kit::make_object;

void build_privacy_notice(engine::world& w, engine::scene_object& canvas) {
    engine::scene_object& holder = make_object(w, &canvas, "SplashController");
    auto& controller = holder.add_component<StartImagecontroller>();

    engine::scene_object& notice = make_object(w, &canvas, "PrivacyNotice");
    notice.add_component<engine::ui_image>();
    make_button(w, &notice, std::string(agree_button), controller, "On_AgreeButton");
    make_button(w, &notice, "PrivacyButton", controller, "On_PrivacyButton");

    // Starts inactive with the company sprite already set, while the other two sprites wait in the
    // controller's fields.
    engine::scene_object& start = make_object(w, &canvas, "StartImage", false);
    start.add_component<engine::ui_image>(engine::make_sprite(splash.company_sprite));
    start.add_component<engine::animator>();
    auto& clip = start.add_component<splash_clip>();
    clip.length = splash.company_clip_seconds;
    clip.on_end.bind(controller, "companyimagefadein");

    // Gets no component here beyond what make_object adds; it exists to fill the controller's
    // AdPackage field.
    engine::scene_object& ads = make_object(w, &canvas, "AdPackage", false);

    controller.startimage = start;
    controller.PrivacyObj = notice;
    controller.AdPackage = ads;
    controller.AccImg = engine::make_sprite(splash.accept_sprite);
    controller.GameImg = engine::make_sprite(splash.game_sprite);
}

// The two states of the box are two separate panels, and the unticked one is active at the start.
// The confirming button sits on the ticked panel, so it cannot be seen until that panel is shown.
void build_consent_box(engine::world& w, engine::scene_object& canvas) {
    engine::scene_object& holder = make_object(w, &canvas, "ConsentController");
    auto& controller = holder.add_component<AdsConsentFirstController>();

    // Created before the two panels, so that they draw over it.
    engine::scene_object& user_splash = make_object(w, &canvas, "UserSplash");
    user_splash.add_component<engine::ui_image>();

    engine::scene_object& unticked = make_object(w, &canvas, "ConsentUntickPanel");
    unticked.add_component<engine::ui_image>();
    make_button(w, &unticked, std::string(tick_button), controller, "On_tickbutton");
    make_button(w, &unticked, "ConsentPrivacyButton", controller, "privacy");

    engine::scene_object& ticked = make_object(w, &canvas, "ConsentTickPanel", false);
    ticked.add_component<engine::ui_image>();
    make_button(w, &ticked, "UntickButton", controller, "On_Untickbutton");
    make_button(w, &ticked, std::string(consent_ok_button), controller, "On_consentokbutton");

    controller.consentad_untickpanel = unticked;
    controller.consenttad_tickpanel = ticked;
    controller.UserSplash = user_splash;
}

} // namespace

void build_splash_scene(engine::world& w, splash_kind kind) {
    w.create_object("EventSystem").add_component<engine::event_system>();
    w.create_object("FireBaseInit").add_component<FireBasseInit>();
    w.create_object("GDPRMessage").add_component<GDPRMessage>();

    engine::scene_object& canvas = w.create_object("SplashCanvas");
    canvas.add_component<engine::canvas>();
    // The canvas comes straight from the world and not from make_object, so its rect transform has
    // to be added here.
    canvas.add_component<engine::rect_transform>();
    // Every kind other than privacy_notice takes the else branch, so a new enumerator would get
    // the consent box unless it has a branch of its own.
    if (kind == splash_kind::privacy_notice)
        build_privacy_notice(w, canvas);
    else
        build_consent_box(w, canvas);
}

void build_splash_scene(engine::world& w) { build_splash_scene(w, start_up_splash); }

} // namespace content
