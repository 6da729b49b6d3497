/*
 * Gives each test a fresh world and short calls that put a shape, and if wanted a body and a
 * recorder, on a new named object. The shape builders go through object_at, so position and layer
 * are set before the collider is added; body_on and record then extend the object that was built.
 * Recorders made by record share the fixture's one journal, so their lines stand in the order the
 * calls came. A test advances time with run or by stepping the world, then reads the journal with
 * take or count.
 */
#pragma once
// A world with physics, builders for the shapes and a component that writes every contact call into a journal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"

namespace physics_test {

using engine::quat;
using engine::scene_object;
using engine::vec3;

// Writes "label:call:other object" for every trigger and contact call; keeps the last contact record's numbers.
class contact_recorder : public engine::component_of<contact_recorder> {
public:
    // The journal is borrowed, so it must outlive the recorder. Stay lines are off unless asked
    // for, as they would come every step and swamp the enters and exits.
    contact_recorder(std::vector<std::string>* journal, std::string label, bool with_stays = false)
        : journal_(journal), label_(std::move(label)), with_stays_(with_stays) {}

    void on_trigger_enter(engine::collider& other) override { note("trigger_enter", other); }
    void on_trigger_stay(engine::collider& other) override {
        if (with_stays_) note("trigger_stay", other);
        // Counted even when no line is written, so a test can measure stays with a quiet journal.
        // Trigger and collision stays share this counter.
        ++stays;
    }
    void on_trigger_exit(engine::collider& other) override { note("trigger_exit", other); }
    void on_collision_enter(const engine::collision& c) override {
        note("collision_enter", *c.collider);
        keep(c);
        position_at_enter = transform().position();
    }
    void on_collision_stay(const engine::collision& c) override {
        if (with_stays_) note("collision_stay", *c.collider);
        ++stays;
    }
    void on_collision_exit(const engine::collision& c) override { note("collision_exit", *c.collider); }

    int stays = 0;
    // Written on collision enter alone, so these hold the values of the latest enter and later
    // stays or exits leave them as they are.
    vec3 relative_velocity, impulse, first_normal, position_at_enter;
    std::size_t contact_count = 0;
    engine::collider* other_collider = nullptr;
    engine::rigid_body* other_body = nullptr;

private:
    void note(const char* call, engine::collider& o) {
        // A recorder labelled "crate" that meets the object "plank" writes
        // "crate:collision_enter:plank".
        journal_->push_back(label_ + ":" + call + ":" + o.object().name());
    }
    void keep(const engine::collision& c) {
        relative_velocity = c.relative_velocity;
        impulse = c.impulse;
        contact_count = c.contacts.size();
        // Calling front() on an empty list is undefined, so a record without contacts gives a zero
        // normal.
        first_normal = c.contacts.empty() ? vec3{} : c.contacts.front().normal;
        other_collider = c.collider;
        other_body = c.rigid_body;
    }
    std::vector<std::string>* journal_;
    std::string label_;
    bool with_stays_;
};

class physics_fixture : public ::testing::Test {
public:
    static constexpr float frame = 0.02f; // one physics step per frame

    scene_object& object_at(const std::string& name, vec3 position, int layer = 0) {
        scene_object& o = w.create_object(name);
        o.transform().set_position(position);
        o.set_layer(layer);
        return o;
    }
    engine::box_collider& box(const std::string& name, vec3 position, vec3 size = {1, 1, 1}, int layer = 0) {
        return object_at(name, position, layer).add_component<engine::box_collider>(size);
    }
    engine::sphere_collider& sphere(const std::string& name, vec3 position, float radius = 0.5f, int layer = 0) {
        return object_at(name, position, layer).add_component<engine::sphere_collider>(radius);
    }
    engine::capsule_collider& capsule(const std::string& name, vec3 position, float radius, float height,
                                      engine::capsule_axis axis = engine::capsule_axis::y) {
        return object_at(name, position).add_component<engine::capsule_collider>(radius, height, axis);
    }
    // A 40 x 1 x 40 ground box whose top is at y = 0.
    engine::box_collider& ground() { return box("ground", {0, -0.5f, 0}, {40, 1, 40}); }
    engine::rigid_body& body_on(engine::collider& c, float mass = 1) {
        auto& b = c.object().add_component<engine::rigid_body>();
        b.set_mass(mass);
        return b;
    }
    contact_recorder& record(scene_object& o, const std::string& label, bool with_stays = false) {
        return o.add_component<contact_recorder>(&journal, label, with_stays);
    }
    void run(double seconds) { w.run_seconds(seconds, frame); }
    // Hands the lines over and leaves the journal empty, so the next take sees just what came
    // after this one.
    std::vector<std::string> take() { return std::exchange(journal, {}); }
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : journal) n += l == line ? 1 : 0;
        return n;
    }

    // Members are destroyed in reverse order: pw goes before the world it refers to, and the
    // journal goes last because recorders in the world point to it.
    std::vector<std::string> journal;
    engine::world w;
    engine::physics_world pw{w};
};

using list = std::vector<std::string>;

// A row of a table of shapes: its name and how to make it in a fixture.
struct shape_case {
    const char* name;
    std::function<engine::collider&(physics_fixture&)> make;
};

} // namespace physics_test
