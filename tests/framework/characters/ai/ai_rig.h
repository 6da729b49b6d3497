#pragma once
// A yard for the AI tests: 60 x 60 m of ground (its top at y = 0) carrying a navigation mesh, walls on the
// "Default" layer where a test puts them, characters on the "AI" layer and targets on the "Player" layer.
// Scene-like: objects are made between Build() and Done(), so that every component exists before any creation
// step runs (the field of view finds its core, the conditions their senses).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../core/framework_fixture.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"
#include "framework/characters/ai/core/ai_core.h"
#include "framework/characters/ai/perception/ai_field_of_view.h"
#include "framework/characters/health/character_health.h"
#include "framework/core/values/layer_names.h"

namespace framework_tests {

namespace AI = TarvikFPSRuntime::AI;
using engine::vec3;

class AIYard : public FrameworkFixture {
protected:
    static int Layer(const char* name) { return TarvikFPSRuntime::LayerNames::NameToLayer(name); }
    static int Mask(const char* name) { return engine::layer_bit(Layer(name)); }

    void Build() {
        w.begin_build();
        Block("Ground", {0, -0.5f, 0}, {60, 1, 60});
    }
    void Done() {
        if (withMesh) {
            engine::nav_build_settings s;
            s.agent_radius = 0.4f;
            s.walkable_layers = engine::layer_bit(0);
            w.create_object("Navigation").add_component<engine::nav_mesh_surface>(s);
        }
        w.end_build();
    }
    engine::scene_object& Block(const char* name, vec3 centre, vec3 size) {
        engine::scene_object& o = w.create_object(name);
        o.transform().set_position(centre);
        o.add_component<engine::box_collider>(size);
        return o;
    }
    // A target the characters look for: a 1.8 m capsule on the "Player" layer with a health.
    engine::scene_object& Target(const char* name, vec3 at, bool withHealth = true) {
        engine::scene_object& o = w.create_object(name);
        o.set_layer(Layer("Player"));
        o.transform().set_position(at);
        o.add_component<engine::capsule_collider>(0.4f, 1.8f, engine::capsule_axis::y, vec3{0, 0.9f, 0});
        if (withHealth) o.add_component<TarvikFPSRuntime::CharacterHealth>();
        return o;
    }
    // A character at `at` facing +z: agent, core with the given behaviours, and, with `senses`, a field of view
    // for targets on "Player" blocked by "Default", an animator of two layers and an audio source. Add more parts
    // to the object before Done().
    AI::AICore& Character(const char* name, vec3 at, std::vector<std::shared_ptr<AI::AIBehaviour>> behaviours,
                          std::string defaultBehaviour, bool senses = true) {
        engine::scene_object& o = w.create_object(name);
        o.set_layer(Layer("AI"));
        o.transform().set_position(at);
        o.add_component<engine::capsule_collider>(0.4f, 1.8f, engine::capsule_axis::y, vec3{0, 0.9f, 0});
        auto& agent = o.add_component<engine::nav_agent>();
        agent.set_speed(3);
        agent.set_update_rotation(false);
        if (senses) {
            o.add_component<engine::animator>().set_layer_count(2);
            o.add_component<engine::audio_source>();
            auto& fov = o.add_component<AI::AIFieldOfView>();
            fov.targetMask = Mask("Player");
            fov.obstacleMask = engine::layer_bit(0);
        }
        auto& core = o.add_component<AI::AICore>();
        core.behaviours = std::move(behaviours);
        core.defaultBehaviour = std::move(defaultBehaviour);
        return core;
    }
    static vec3 Flat(vec3 v) { return {v.x, 0, v.z}; }

    engine::physics_world physics{w};
    bool withMesh = true;
};

} // namespace framework_tests
