#include "content/parts/transport_scene_kit.h"

#include <memory>

#include "content/parts/transport_physics.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/store/active_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "missions/park_test.h"
#include "services/car_controller.h"
#include "services/driving_buttons.h"
#include "services/follow_camera.h"
#include "shell/SceneLoader.h"

namespace transport_kit {

namespace {

constexpr int body_children = 7;     // children 0..6; child 7 is the marker
constexpr float click_length = 0.2f; // seconds

} // namespace

engine::scene_object& make_object(engine::world& w, engine::scene_object* parent, std::string name, bool active) {
    engine::scene_object& o = w.create_object(std::move(name), parent);
    if (!active) o.set_active(false);
    return o;
}

engine::scene_object& make_ground(engine::world& w, float half_size) {
    engine::scene_object& ground = w.create_object("Ground");
    ground.transform().set_position({0, -0.5f, 0});
    transport_physics::add_box(ground, {half_size * 2, 1, half_size * 2});
    return ground;
}

engine::scene_object& make_park_point(engine::world& w, engine::scene_object* parent, std::string name,
                                      engine::vec3 position, bool active) {
    engine::scene_object& point = make_object(w, parent, std::move(name), active);
    point.set_tag(std::string(park_test::park_point_tag));
    point.transform().set_position(position + engine::vec3{0, park_point_size.y * 0.5f, 0});
    transport_physics::add_box(point, park_point_size);
    return point;
}

engine::scene_object& make_vehicle(engine::world& w, engine::scene_object* parent, std::string name,
                                   engine::vec3 position, float heading, engine::scene_object*& sensor, bool active) {
    engine::scene_object& vehicle = make_object(w, parent, std::move(name), active);
    vehicle.transform().set_position(position);
    vehicle.transform().set_euler_angles({0, heading, 0});
    vehicle.add_component<services::car_controller>();
    transport_physics::add_vehicle_body(vehicle);
    for (int i = 0; i < body_children; ++i)
        make_object(w, &vehicle, i == 0 ? "Body" : "Part_" + std::to_string(i), i != 0);
    make_object(w, &vehicle, "Marker");
    sensor = &make_object(w, &vehicle, "Sensor");
    sensor->transform().set_local_position({0, sensor_height, 0});
    return vehicle;
}

engine::ui_button& make_button(engine::world& w, engine::scene_object* parent, std::string name,
                               engine::component& target, std::string method) {
    engine::scene_object& o = make_object(w, parent, std::move(name));
    auto& button = o.add_component<engine::ui_button>();
    button.on_click().bind(target, std::move(method));
    return button;
}

engine::ui_text& make_text(engine::world& w, engine::scene_object* parent, std::string name, std::string text) {
    return make_object(w, parent, std::move(name)).add_component<engine::ui_text>(std::move(text));
}

engine::ui_image& make_image(engine::world& w, engine::scene_object* parent, std::string name, bool active) {
    return make_object(w, parent, std::move(name), active).add_component<engine::ui_image>();
}

SceneLoader& make_loading_panel(engine::world& w, engine::scene_object* parent, std::string name, bool instant_load,
                                float total_time) {
    engine::scene_object& panel = make_object(w, parent, std::move(name), false);
    auto& loader = panel.add_component<SceneLoader>();
    loader.InstantLoad = instant_load;
    loader.Total_Time = total_time;
    engine::ui_image& bar = make_image(w, &panel, "LoadingBar");
    bar.set_fill_amount(0);
    loader.loadingBar_I = bar;
    loader.loadingValue_T = make_text(w, &panel, "LoadingValue", "Loading...");
    return loader;
}

engine::scene_object& make_click_audio(engine::world& w, engine::scene_object* parent, std::string name) {
    engine::scene_object& o = make_object(w, parent, std::move(name));
    o.add_component<engine::audio_source>().set_clip(std::make_shared<engine::audio_clip>("ButtonClick", click_length));
    return o;
}

engine::scene_object& make_vehicle_camera(engine::world& w, std::string name) {
    engine::scene_object& camera = make_object(w, nullptr, std::move(name), false);
    camera.add_component<services::follow_camera>();
    return camera;
}

engine::scene_object& make_controls_canvas(engine::world& w, std::string name) {
    engine::scene_object& canvas = make_object(w, nullptr, std::move(name), false);
    make_object(w, &canvas, "DrivingButtons").add_component<services::driving_buttons>(engine::settings());
    return canvas;
}

} // namespace transport_kit
