#include "content/scenes/gameplay_scene.h"

#include <array>
#include <memory>
#include <string>

#include "content/data/city_vehicles.h"
#include "content/data/guns.h"
#include "content/data/vehicle_modes.h"
#include "content/glue/gameplay_jeep.h"
#include "content/parts/camp_rides.h"
#include "content/parts/camp_supplies.h"
#include "content/parts/first_person_level.h"
#include "content/parts/footsteps.h"
#include "content/parts/gun_rack.h"
#include "content/parts/hunt_herds.h"
#include "content/parts/hunt_scenery.h"
#include "content/parts/hunt_story.h"
#include "content/parts/hunt_surfaces.h"
#include "content/parts/hunting_stand.h"
#include "content/parts/hunting_terrain.h"
#include "content/parts/impact_decals.h"
#include "content/parts/player_glue.h"
#include "content/parts/scene_objects.h"
#include "content/parts/transport_scene.h"
#include "content/parts/transport_scene_kit.h"
#include "content/ui/ui_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/active_store.h"
#include "engine/terrain/terrain_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "missions/ControlSwitchScript.h"
#include "missions/GameController.h"
#include "missions/LevelManager.h"
#include "missions/ParkingPointCollider.h"
#include "missions/TimeUpScript.h"
#include "shell/UiManager.h"
#include "shell/panel_switch.h"
#include "shell/substitleManager.h"

namespace content {
namespace {

// Start positions of the player: the four corners of the reserve's camp.
constexpr std::array<engine::vec3, 4> starts{{{-6, 0, -6}, {6, 0, -6}, {-6, 0, 6}, {6, 0, 6}}};

// Material themes of the rewarded theme change: day, dusk, night.
constexpr std::array<std::string_view, 3> themes{"Day", "Dusk", "Night"};
constexpr std::array<std::string_view, 3> themed_parts{"Camp Tent", "Camp Fence", "Camp Tower"};

std::shared_ptr<engine::material> made(std::string_view name) {
    return std::make_shared<engine::material>(std::string(name));
}

// A hunting level: its herd on the hunting ground, its zones, a copse and a few rocks; the level's events show the
// hunting controls and the HUD.
engine::scene_object& build_hunt_level(engine::world& w, engine::scene_object& holder, const hunt& h, int index,
                                       const std::shared_ptr<engine::terrain_data>& ground,
                                       engine::scene_object& subtitles,
                                       const std::shared_ptr<const TarvikFPSRuntime::FootstepMapping>& paws,
                                       const hunt_surfaces& surfaces) {
    const hunt_level& l = h.levels[static_cast<std::size_t>(index)];
    const std::string name = numbered(std::string(h.name) + "Level", index);
    engine::scene_object& root = make_object(w, &holder, name, false);
    root.transform().set_position({l.x, 0, l.z});
    auto& manager = root.add_component<LevelManager>();
    manager.LevelTime = l.seconds;
    manager.SetAnimal = true;
    manager.IndexAnimal = animal_number(l.animal);
    for (int z = 0; z < l.sub_levels; ++z) {
        engine::scene_object& zone = make_object(w, &root, numbered(name + "_Zone", z));
        zone.transform().set_local_position({static_cast<float>(z) * 15.0f - 15.0f, 0, 20});
        manager.SubLevels.emplace_back(zone);
    }
    add_level_scenery(w, root, name, surfaces);
    add_hunting_terrain(w, root, ground);
    add_hunt_herd(w, root, name, l, *h.bird, {0, 0, 0}, paws, surfaces.hide);
    manager.LevelEvents.bind(manager, "SetControls", true);
    manager.LevelEvents.bind(manager, "SetCutSceneactive", false);
    // The zones open one by one as the hunt goes on; the first is open from the start.
    auto& first_zone = root.add_component<panel_switch>();
    first_zone.show.push_back(manager.SubLevels.front());
    // The hunt is out in the wilds: the jeep's city stands down while a hunting level plays, the camp's supplies
    // come out.
    first_zone.hide.emplace_back(w.find("City"));
    first_zone.show.emplace_back(w.find(camp_supplies_name, true));
    add_hunt_story(w, root, name, l, manager, first_zone, subtitles);
    manager.LevelEvents.bind(first_zone, "Switch");
    return root;
}

transport_scene::mode_names jeep_names() {
    transport_scene::mode_names n;
    n.prefix = "Jeep";
    n.vehicle_canvas = "Mode_01_Vehicle_Canvas";
    n.vehicle_camera = "Mode_01_Vehicle_Camera";
    n.water_01 = "Mode_01_City_Water_01";
    n.water_02 = "Mode_01_City_Water_02";
    n.cam_rotate = "Vehicle_Cam_Rots";
    n.timer = "Parking_Timer_Object";
    return n;
}

// The jeep's city: vehicles with their park sensors, park points, level roots, win rigs, water, camera.
transport_scene::built build_jeep_city(engine::world& w, GameController& game, UiManager& ui) {
    const auto jeep_vehicles = transport_scene::city_vehicles();
    transport_scene::built city =
        transport_scene::build_world(w, jeep_names(), jeep_vehicles, jeep_levels, transport_scene::car_body);
    for (engine::scene_object* sensor : city.sensors) sensor->add_component<ParkingPointCollider>();
    game.Mode_01_Vehicles = city.vehicles;
    game.Mode_01_Vehicle_Parking_Points = city.park_points;
    game.Vehicle_Cam_Rots = city.win_rigs;
    ui.Mode_01_Vehicle_Camera = city.vehicle_camera;
    ui.Controls.push_back({std::string(ControlSwitchScript::VehicleRow), city.vehicle_canvas, city.vehicle_camera});
    for (const auto& v : city.vehicles)
        v->add_component<ControlSwitchScript>().CurrentControl = ControlSwitchScript::Controls::Vehicle;
    ui.Parking_Timer_Object = city.timer;
    return city;
}

// The city's ground carries every mode's ground material; the controller picks the played mode's and its sky.
void add_mode_looks(engine::world& w, GameController& game) {
    engine::scene_object* ground = w.find("Ground");
    game.GroundMesh = ground->add_component<engine::mesh_renderer>();
    for (const first_person_mode& m : first_person_modes) {
        game.GroundMaterials.push_back(made(m.ground));
        game.SkyBoxes.push_back(made(m.sky));
    }
}

using themed_renderers = std::array<engine::handle<engine::renderer>, themed_parts.size()>;

// The countdown's rewarded theme change: the camp's parts in each theme's materials.
void add_themes(TimeUpScript& countdown, const themed_renderers& themed) {
    for (std::string_view t : themes) {
        TimeUpScript::MeshData row;
        row.CurrentName = std::string(t);
        for (std::size_t i = 0; i < themed.size(); ++i) {
            row.Mesh.push_back(themed[i]);
            row.MeshMaterials.push_back(made(std::string(themed_parts[i]) + " " + std::string(t)));
        }
        countdown.ChangeThemeData.push_back(std::move(row));
    }
}

// The hunters' camp: its themed parts (in the day theme), the player's start positions at its corners, its supplies
// and the loose crates and logs.
themed_renderers build_camp(engine::world& w, GameController& game, const gun_items& items) {
    engine::scene_object& camp = make_object(w, nullptr, "Camp");
    themed_renderers themed;
    for (std::size_t i = 0; i < themed_parts.size(); ++i) {
        engine::scene_object& part = make_object(w, &camp, std::string(themed_parts[i]));
        part.transform().set_local_position({static_cast<float>(i) * 5.0f - 5.0f, 0, -12});
        auto& r = part.add_component<engine::mesh_renderer>();
        r.set_shared_material(made(std::string(themed_parts[i]) + " Day"));
        themed[i] = r;
    }
    add_hunting_stand(w, camp);
    for (std::size_t s = 0; s < starts.size(); ++s) {
        engine::scene_object& at = make_object(w, &camp, numbered("PlayerStart", s));
        at.transform().set_position(starts[s]);
        game.PlayerPositions.emplace_back(at);
    }
    build_camp_supplies(w, camp, items);
    return themed;
}

// The controller's level rows by mode number: each hunt's levels on the shared hunting terrain, built once, are
// the row of each of its environments; the jeep's row is the city's level roots.
void build_hunts(engine::world& w, GameController& game, const transport_scene::built& city,
                 const std::shared_ptr<engine::terrain_data>& ground_data,
                 const std::shared_ptr<const TarvikFPSRuntime::FootstepMapping>& paws, const hunt_surfaces& surfaces) {
    engine::scene_object& subtitles = game.SubstitleManager->object();
    engine::scene_object& hunts = make_object(w, nullptr, "HuntingGrounds");
    game.GameLevels.resize(first_person_modes.size());
    for (std::size_t m = 0; m < first_person_modes.size(); ++m)
        game.GameLevels[m].ModeName =
            std::string(first_person_modes[m].name) + std::string(first_person_modes[m].environment);
    for (const hunt* h : all_hunts) {
        GameController::object_list levels;
        for (int i = 0; i < static_cast<int>(h->levels.size()); ++i)
            levels.emplace_back(build_hunt_level(w, hunts, *h, i, ground_data, subtitles, paws, surfaces));
        for (std::size_t m = 0; m < first_person_modes.size(); ++m)
            if (first_person_modes[m].name == h->name) game.GameLevels[m].GameLevels = levels;
    }
    game.GameLevels[jeep_mode].GameLevels = city.levels;
}

// Each jeep level's root: its time, and its events set the level up as the car controllers do (no hunting HUD).
void set_up_jeep_levels(const transport_scene::built& city, engine::scene_object& pause_button) {
    for (int l = 0; l < jeep_levels; ++l) {
        engine::scene_object& root = *city.levels[static_cast<std::size_t>(l)];
        auto& manager = root.add_component<LevelManager>();
        manager.LevelTime = jeep_level_seconds;
        auto& start = root.add_component<jeep_level>();
        start.level = l;
        start.water_01 = city.water_01;
        start.water_02 = city.water_02;
        start.vehicle_camera = city.vehicle_camera;
        start.controls = city.vehicle_canvas;
        start.pause_button = pause_button;
        manager.LevelEvents.bind(manager, "SetControls", false);
        manager.LevelEvents.bind(start, "Begin");
    }
}

} // namespace

void build_gameplay_scene(engine::world& w) {
    w.create_object("EventSystem").add_component<engine::event_system>();
    // The manager first: its first-frame step runs before the controller's.
    auto& ui = w.create_object("UiManager").add_component<UiManager>();
    auto& game = w.create_object("GameController").add_component<GameController>();

    const transport_scene::built city = build_jeep_city(w, game, ui);
    add_mode_looks(w, game);
    const gun_items items = make_gun_items(w);
    const themed_renderers themed = build_camp(w, game, items);
    // The hunting ground's terrain, shared by every hunting level; steps sound its grass and earth, and the boards
    // of the camp's stand. Shots leave their marks on it, on the animals' hide, the trees' bark and the rocks' stone.
    const std::shared_ptr<engine::terrain_data> ground_data = hunting_terrain_data();
    add_terrain_surfaces(w);
    const hunt_surfaces surfaces = make_hunt_surfaces();
    const auto decals = make_impact_decals(w, std::span(&ground_data, 1), surfaces.all());
    add_camp_trees(w, *w.find("Camp", true), surfaces);
    const footstep_grounds grounds{.terrains = {ground_data}, .materials = collider_materials(w)};
    build_player_templates(w, game, items, footstep_mapping(boot_steps, grounds), decals);
    build_level_hud(w, ui);
    add_camp_rides(w, *w.find("Camp", true), *ui.Hudcanvas, ui);
    build_level_typewriters(w, game);
    build_hunts(w, game, city, ground_data, footstep_mapping(paw_steps, grounds), surfaces);

    engine::scene_object& canvas = ui_kit::make_object(w, nullptr, "Canvas");
    canvas.add_component<engine::canvas>();
    engine::scene_object& pause = ui_kit::make_button(w, &canvas, "PauseButton", ui, "PauseButton").object();
    ui.Mode_01_Pause_Button = pause;
    set_up_jeep_levels(city, pause);
    add_themes(build_level_countdown(w, canvas, ui), themed);
    build_level_panels(w, canvas, ui);
    ui.Button_Click_Sound =
        ui_kit::make_click_audio(w, &canvas, "Button_Click_Sound").get_component<engine::audio_source>();
    ui.Parking_Loading_Screen = ui_kit::make_image(w, &canvas, "Parking_Loading_Screen", false).object();
    add_player_glue(game);
}

} // namespace content
