/*
 * Runs the consent splash and moves on to the first menu. The first frame reads the stored
 * consent: once given, the tick box is hidden and the menu wait starts at once; otherwise the
 * panels stay and On_consentokbutton stores the consent and starts the wait. Images take their own
 * path, from image_address through load_image to the fetch_image routine, and a missing image
 * never holds up the menu.
 */
#include "shell/AdsConsentFirstController.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/active_store.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"
#include "shell/consent_settings.h"
#include "shell/store_keys.h"

namespace {

constexpr double seconds_before_menu = 12; // scaled
constexpr std::string_view file_scheme = "file:///";
constexpr const char* splash_file = "UserSplash.jpg";
constexpr const char* unticked_file = "ConsentS1.jpg";
constexpr const char* ticked_file = "ConsentS2.jpg";

void set_active(const engine::handle<engine::scene_object>& o, bool on) {
    if (engine::scene_object* p = o.get()) p->set_active(on);
}

// The platform's web loader as far as the splash needs it: a local file address, answered in the next frame.
// Empty result: the file is there; otherwise the error text.
std::string read_error(const std::string& address) {
    std::string path = address;
    if (path.starts_with(file_scheme)) path.erase(0, file_scheme.size());
    std::error_code ec;
    // The error_code form reports a failure through ec instead of throwing inside the routine. A
    // folder of that name counts as unreadable too.
    if (std::filesystem::is_regular_file(path, ec)) return {};
    return "Cannot read " + path + (ec ? ": " + ec.message() : ": no such file");
}

} // namespace

int AdsConsentFirstController::firstcount = 0;

void AdsConsentFirstController::on_first_frame() {
    // One check (and one log line) for all three images.
    const bool images = !image_address(splash_file).empty();
    if (engine::settings().get_int(store_keys::ConsentAd, 0) != 0) {
        set_active(consentad_untickpanel, false);
        if (images) load_image(splash_file, UserSplash, nullptr);
        // Outside the image check, so the menu still comes when no image can be loaded.
        start_menu_wait();
    } else if (images) {
        load_image(splash_file, UserSplash, nullptr);
        load_image(unticked_file, consentad_untickpanel, &imagePath1);
        load_image(ticked_file, consenttad_tickpanel, &imagePath2);
    }
}

// Only swaps the two panels; nothing is stored until the player confirms.
void AdsConsentFirstController::On_tickbutton() {
    set_active(consenttad_tickpanel, true);
    set_active(consentad_untickpanel, false);
}

void AdsConsentFirstController::On_Untickbutton() {
    set_active(consentad_untickpanel, true);
    set_active(consenttad_tickpanel, false);
}

void AdsConsentFirstController::On_consentokbutton() {
    set_active(UserSplash, true);
    set_active(consentad_untickpanel, false);
    set_active(consenttad_tickpanel, false);
    engine::settings().set_int(store_keys::ConsentAd, 1);
    start_menu_wait();
}

// Changes the stored value alone. The splash asks again the next time its first frame runs.
void AdsConsentFirstController::On_withdraw() { engine::settings().set_int(store_keys::ConsentAd, 0); }

// Stores the consent without touching the panels or starting the menu wait, unlike
// On_consentokbutton.
void AdsConsentFirstController::On_consentokMainbutton() { engine::settings().set_int(store_keys::ConsentAd, 1); }

void AdsConsentFirstController::privacy() {
    engine::application::current().open_address(consent_settings::privacy_address);
}

// Any ".." is refused, even inside a name: "game1" passes, while "a/b", ".." and "a..b" do not. A
// zero character is refused because system calls would end the path there.
bool AdsConsentFirstController::plain_folder_name(const std::string& name) {
    // An empty name is plain too: it names the data folder itself and cannot lead out of it.
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

std::string AdsConsentFirstController::image_address(const std::string& file_name) {
    const std::string game_id = engine::settings().get_text(store_keys::GameId, "");
    if (!plain_folder_name(game_id)) {
        engine::log::warning("consent images not loaded: the stored GameId \"" + game_id +
                             "\" is not a plain folder name");
        return {};
    }
    const engine::application& app = engine::application::current();
    std::string address = app.data_folder() + "/" + game_id + "/" + file_name;
    if (!app.is_android()) address.insert(0, file_scheme);
    return address;
}

void AdsConsentFirstController::load_image(const std::string& file_name,
                                           const engine::handle<engine::scene_object>& target, std::string* requested) {
    std::string address = image_address(file_name);
    if (address.empty()) return;
    // Recorded before the read, so it names the path asked for even when the file turns out to be
    // missing.
    if (requested != nullptr) *requested = address;
    start_routine(fetch_image(std::move(address), target));
}

// Both parameters are taken by value because the routine outlives the call that starts it; a
// reference to the caller's address would dangle after the first co_await.
engine::routine AdsConsentFirstController::fetch_image(std::string address,
                                                       engine::handle<engine::scene_object> target) {
    co_await engine::next_frame{};
    const std::string error = read_error(address);
    if (!error.empty()) {
        engine::log::warning("filenotfound" + error);
        co_return;
    }
    // The target may have been destroyed during the wait or may carry no image component; either
    // way nothing is set.
    if (engine::scene_object* o = target.get())
        if (auto* image = o->get_component<engine::ui_image>()) image->set_sprite(engine::make_sprite(address));
}

void AdsConsentFirstController::start_menu_wait() { start_routine(menu_wait()); }

engine::routine AdsConsentFirstController::menu_wait() {
    // Scaled time: at time scale 0.5 the 12 seconds last 24 real ones, and at 0 the wait does not
    // advance.
    co_await engine::wait_seconds{seconds_before_menu};
    if (engine::scene_manager* scenes = engine::scene_manager::current())
        scenes->load(consent_settings::first_menu_build_index);
    else
        engine::log::error("AdsConsentFirstController: no scene manager to load the first menu");
}

const engine::call_table* AdsConsentFirstController::calls() const {
    using C = AdsConsentFirstController;
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("On_tickbutton", &C::On_tickbutton),
                                           engine::bind_call("On_Untickbutton", &C::On_Untickbutton),
                                           engine::bind_call("On_consentokbutton", &C::On_consentokbutton),
                                           engine::bind_call("On_withdraw", &C::On_withdraw),
                                           engine::bind_call("On_consentokMainbutton", &C::On_consentokMainbutton),
                                           engine::bind_call("privacy", &C::privacy)}};
    return &table;
}
