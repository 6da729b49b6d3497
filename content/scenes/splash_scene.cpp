#include "content/scenes/splash_scene.h"

#include <string>

#include "content/glue/splash_clip.h"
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

engine::scene_object& ui(engine::world& w, std::string_view name, engine::scene_object& parent, bool active = true) {
    engine::scene_object& o = w.create_object(std::string(name), &parent);
    o.add_component<engine::rect_transform>();
    o.set_active(active);
    return o;
}

engine::scene_object& button(engine::world& w, std::string_view name, engine::scene_object& parent,
                             engine::component& target, const char* method) {
    engine::scene_object& o = ui(w, name, parent);
    o.add_component<engine::ui_image>();
    o.add_component<engine::ui_button>().on_click().bind(target, method);
    return o;
}

void build_privacy_notice(engine::world& w, engine::scene_object& canvas) {
    engine::scene_object& holder = ui(w, "SplashController", canvas);
    auto& controller = holder.add_component<StartImagecontroller>();

    engine::scene_object& notice = ui(w, "PrivacyNotice", canvas);
    notice.add_component<engine::ui_image>();
    button(w, agree_button, notice, controller, "On_AgreeButton");
    button(w, "PrivacyButton", notice, controller, "On_PrivacyButton");

    engine::scene_object& start = ui(w, "StartImage", canvas, false);
    start.add_component<engine::ui_image>(engine::make_sprite(splash.company_sprite));
    start.add_component<engine::animator>();
    auto& clip = start.add_component<splash_clip>();
    clip.length = splash.company_clip_seconds;
    clip.on_end.bind(controller, "companyimagefadein");

    engine::scene_object& ads = ui(w, "AdPackage", canvas, false);

    controller.startimage = start;
    controller.PrivacyObj = notice;
    controller.AdPackage = ads;
    controller.AccImg = engine::make_sprite(splash.accept_sprite);
    controller.GameImg = engine::make_sprite(splash.game_sprite);
}

void build_consent_box(engine::world& w, engine::scene_object& canvas) {
    engine::scene_object& holder = ui(w, "ConsentController", canvas);
    auto& controller = holder.add_component<AdsConsentFirstController>();

    engine::scene_object& user_splash = ui(w, "UserSplash", canvas);
    user_splash.add_component<engine::ui_image>();

    engine::scene_object& unticked = ui(w, "ConsentUntickPanel", canvas);
    unticked.add_component<engine::ui_image>();
    button(w, tick_button, unticked, controller, "On_tickbutton");
    button(w, "ConsentPrivacyButton", unticked, controller, "privacy");

    engine::scene_object& ticked = ui(w, "ConsentTickPanel", canvas, false);
    ticked.add_component<engine::ui_image>();
    button(w, "UntickButton", ticked, controller, "On_Untickbutton");
    button(w, consent_ok_button, ticked, controller, "On_consentokbutton");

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
    canvas.add_component<engine::rect_transform>();
    if (kind == splash_kind::privacy_notice)
        build_privacy_notice(w, canvas);
    else
        build_consent_box(w, canvas);
}

void build_splash_scene(engine::world& w) { build_splash_scene(w, start_up_splash); }

} // namespace content
