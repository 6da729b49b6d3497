/*
 * Gives the mission managers their shared actions on panels, sound, time, loading and the player's
 * vehicle. Scene references arrive as handles that may be empty, so each is resolved when used,
 * and a missing one leads to a logged warning and a skipped step, not a crash. load_through and
 * leaving work as a pair: the first raises the loading panel, and the second reads that panel to
 * tell that the scene is being left.
 */
#include "shell/mission_ui.h"

#include "engine/app/log.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/active_store.h"
#include "services/follow_camera.h"
#include "services/sound_player.h"
#include "shell/SceneLoader.h"
#include "shell/store_keys.h"

namespace mission_ui {

namespace {

constexpr std::string_view button_click_sound = "ButtonClick";

void missing(std::string_view what) { engine::log::warning("mission UI: missing " + std::string(what)); }

services::follow_camera* package_camera(const engine::handle<engine::scene_object>& holder) {
    engine::scene_object* o = holder.get();
    if (o == nullptr) return nullptr;
    return o->get_component_in_children<services::follow_camera>(true);
}

} // namespace

// Without a sound player the click is skipped silently, as is the music below.
void button_click() {
    if (services::sound_player* p = services::sound_player::instance()) p->play_effect(button_click_sound);
}

void play_music(std::string_view name) {
    if (services::sound_player* p = services::sound_player::instance()) p->play_music(name);
}

void set_listener_volume(float volume) { engine::audio_listener::set_volume(volume); }

void set_time_scale(float scale) { engine::the_world().set_time_scale(scale); }

// The text in what serves the warning alone; it does not select the object.
void show(const engine::handle<engine::scene_object>& object, bool on, std::string_view what) {
    if (engine::scene_object* o = object.get())
        o->set_active(on);
    else
        missing(what);
}

void load_through(const engine::handle<engine::scene_object>& panel, std::string_view scene) {
    engine::scene_object* o = panel.get();
    if (o == nullptr) {
        missing("loading panel");
        return;
    }
    o->set_active(true);
    SceneLoader* loader = o->get_component<SceneLoader>();
    if (loader == nullptr) {
        missing("SceneLoader on the loading panel");
        return;
    }
    // Copies the name, so the caller's view need not outlive this call.
    loader->LoadScene(std::string(scene));
}

// Loads without raising a loading panel, so leaving() does not report a load started this way.
void direct_load(std::string_view scene) {
    if (engine::scene_manager* m = engine::scene_manager::current())
        m->load(scene);
    else
        engine::log::error("mission UI: no scene manager to load \"" + std::string(scene) + "\"");
}

// Empty when there is no current scene manager.
std::string active_scene() {
    const engine::scene_manager* m = engine::scene_manager::current();
    return m != nullptr ? m->active_name() : std::string();
}

void play_click_audio(const engine::handle<engine::scene_object>& holder) {
    engine::scene_object* o = holder.get();
    engine::audio_source* source = o != nullptr ? o->get_component<engine::audio_source>() : nullptr;
    if (source != nullptr)
        source->play();
    else
        missing("click audio source");
}

engine::scene_object* camera_player_vehicle(const engine::handle<engine::scene_object>& camera_holder) {
    services::follow_camera* camera = package_camera(camera_holder);
    return camera != nullptr ? camera->player_vehicle() : nullptr;
}

// Goes from camera to player vehicle to marker child; a gap at any step gives the same single
// warning, so the log does not tell which link is absent.
void show_vehicle_marker(const engine::handle<engine::scene_object>& camera_holder, bool on) {
    engine::scene_object* vehicle = camera_player_vehicle(camera_holder);
    engine::scene_object* marker = vehicle != nullptr ? vehicle->child(marker_child) : nullptr;
    if (marker != nullptr)
        marker->set_active(on);
    else
        missing("marker child of the player vehicle");
}

void reset_camera_vehicle(const engine::handle<engine::scene_object>& camera_holder) {
    if (services::follow_camera* camera = package_camera(camera_holder))
        camera->reset_player_vehicle();
    else
        missing("vehicle camera");
}

void show_level_root(const std::vector<engine::handle<engine::scene_object>>& levels, int index, bool on,
                     std::string_view owner) {
    // The negative test has to come before the cast, which would turn -1 into a huge unsigned
    // index. Index 3 in a list of 3 is refused as well.
    if (index < 0 || static_cast<std::size_t>(index) >= levels.size()) {
        engine::log::warning("mission UI: level " + std::to_string(index) + " outside " + std::string(owner));
        return;
    }
    show(levels[static_cast<std::size_t>(index)], on, owner);
}

// Asks for the state in the hierarchy, so a panel that is switched on under an inactive parent
// does not count as up. An empty handle counts as down.
bool panel_up(const engine::handle<engine::scene_object>& loading_panel) {
    const engine::scene_object* panel = loading_panel.get();
    return panel != nullptr && panel->active_in_hierarchy();
}

// Callers return at once on true; the entry name goes into the log to show which call was dropped.
bool leaving(const engine::handle<engine::scene_object>& loading_panel, std::string_view entry) {
    if (!panel_up(loading_panel)) return false;
    engine::log::info("mission UI: " + std::string(entry) + " ignored, the scene is being left");
    return true;
}

// An absent balance counts as 0. With a 32-bit int, a balance of 2147483600 plus 500 is stored as
// 2147483647.
void add_currency(int amount) {
    engine::key_value_store& store = engine::settings();
    // The balance stops at the int limits instead of wrapping into a negative one.
    store.set_int(store_keys::Currency, engine::mathf::saturating_add(store.get_int(store_keys::Currency, 0), amount));
}

} // namespace mission_ui
