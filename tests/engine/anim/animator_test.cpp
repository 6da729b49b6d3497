/*
 * Drives an animator on an object in a real world and checks both what it now holds and what it
 * recorded. A parameter write or a play call normally has two effects, a new current value and an
 * entry in a bounded record, so the tests read getters for the present and parameter_writes or
 * state_calls for the history. Writing goes by name and reading by hash, or the reverse, since
 * both must reach the same slot. The last cases destroy and instantiate objects through the world
 * to see what bones and copies keep.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/name_hash.h"
#include "engine/app/log.h"
#include "engine/core/world.h"

namespace {

using engine::animator;
using engine::parameter_kind;
using engine::state_call_kind;
using engine::string_to_hash;

// Members are built in declaration order: the world, then the object in it, then the animator on
// that object. The two references point into w, so w has to stay first.
struct animator_fixture : ::testing::Test {
    engine::world w;
    engine::scene_object& o = w.create_object("character");
    animator& a = o.add_component<animator>();
};

TEST_F(animator_fixture, parameters_are_shared_between_names_and_hashes_and_every_write_is_recorded) {
    a.set_float("Speed", 2.5f);
    a.set_bool(string_to_hash("Run"), true);
    a.set_integer("Weapon", 3);
    a.set_trigger("Hit");
    a.reset_trigger(string_to_hash("Hit"));

    EXPECT_FLOAT_EQ(a.get_float(string_to_hash("Speed")), 2.5f);
    EXPECT_TRUE(a.get_bool("Run"));
    EXPECT_EQ(a.get_integer("Weapon"), 3);
    // A trigger is read through get_bool, so it shares the boolean getter.
    EXPECT_FALSE(a.get_bool("Hit")) << "reset clears the trigger";
    EXPECT_FALSE(a.has_parameter("Never"));
    // Reading an unknown parameter gives zero, and has_parameter is what tells it from a stored 0.
    EXPECT_EQ(a.get_float("Never"), 0.0f);

    const auto& writes = a.parameter_writes();
    // Four sets and one reset make five entries; the reset is a write of its own, with flag false
    // at index 4.
    ASSERT_EQ(writes.size(), 5u);
    EXPECT_EQ(writes[0].kind, parameter_kind::number);
    EXPECT_EQ(writes[0].hash, string_to_hash("Speed"));
    EXPECT_EQ(writes[1].kind, parameter_kind::boolean);
    EXPECT_TRUE(writes[1].flag);
    EXPECT_EQ(writes[2].kind, parameter_kind::integer);
    // The record keeps an integer write in the same float field as other numbers, hence 3.0f.
    EXPECT_EQ(writes[2].number, 3.0f);
    EXPECT_EQ(writes[3].kind, parameter_kind::trigger);
    EXPECT_TRUE(writes[3].flag);
    EXPECT_FALSE(writes[4].flag);
}

TEST_F(animator_fixture, a_set_trigger_stays_set_until_reset) {
    a.set_trigger("Attack");
    // Frames alone do not consume a trigger: no state transition is set up here that would.
    w.run_frames(3, 0.02f);
    EXPECT_TRUE(a.get_bool("Attack"));
}

TEST_F(animator_fixture, plays_and_cross_fades_are_recorded_and_set_the_current_state) {
    // An animator starts with one layer, and the rows below also play on layer 1.
    a.set_layer_count(2);
    struct row {
        const char* what;
        void (*call)(animator&);
        state_call_kind kind;
        const char* state;
        // The record keeps the layer as passed, while the state lands on the resolved layer. A
        // play without a layer records -1 and changes layer 0.
        int layer_asked;
        int layer;
        float time;
        float duration;
    };
    // Start times are recorded as passed too: play and cross_fade without a time record keep_time,
    // but cross_fade_in_fixed_time without one records 0.
    const row rows[] = {
        {"play by name", [](animator& x) { x.play("Idle"); }, state_call_kind::play, "Idle", -1, 0, animator::keep_time,
         0},
        {"play by hash at a time", [](animator& x) { x.play(string_to_hash("Fire"), 1, 0.25f); }, state_call_kind::play,
         "Fire", 1, 1, 0.25f, 0},
        {"play in fixed time", [](animator& x) { x.play_in_fixed_time("Reload", 1, 0.1f); },
         state_call_kind::play_fixed, "Reload", 1, 1, 0.1f, 0},
        {"cross-fade", [](animator& x) { x.cross_fade("Walk", 0.3f, 0); }, state_call_kind::cross_fade, "Walk", 0, 0,
         animator::keep_time, 0.3f},
        {"cross-fade in fixed time by hash",
         [](animator& x) { x.cross_fade_in_fixed_time(string_to_hash("Death"), 0.25f, 1); },
         state_call_kind::cross_fade_fixed, "Death", 1, 1, 0, 0.25f},
        {"play the empty name", [](animator& x) { x.play_in_fixed_time("", 0, 0); }, state_call_kind::play_fixed, "", 0,
         0, 0, 0},
    };
    for (const row& r : rows) {
        // total() is compared because it goes on growing when the bounded record drops old
        // entries, unlike size().
        const auto before = a.state_calls().total();
        r.call(a);
        ASSERT_EQ(a.state_calls().total(), before + 1) << r.what;
        const auto& c = a.state_calls().back();
        EXPECT_EQ(c.kind, r.kind) << r.what;
        EXPECT_EQ(c.state, string_to_hash(r.state)) << r.what;
        EXPECT_EQ(c.layer, r.layer_asked) << r.what;
        // Compared exactly, since keep_time must come back as the very value that was passed.
        EXPECT_EQ(c.time, r.time) << r.what;
        EXPECT_FLOAT_EQ(c.duration, r.duration) << r.what;
        EXPECT_TRUE(a.state_is(r.layer, r.state)) << r.what;
    }
    // The layers hold their states apart: Death was the last call on layer 1, and the empty name,
    // itself a valid state, the last on layer 0.
    EXPECT_TRUE(a.state_is(1, "Death"));
    EXPECT_TRUE(a.state_is(0, ""));
}

TEST_F(animator_fixture, start_times_follow_the_kind_of_call) {
    a.play("Idle", 0, 0.5f);
    EXPECT_FLOAT_EQ(a.normalized_time(0), 0.5f);
    a.play("Idle");
    EXPECT_FLOAT_EQ(a.normalized_time(0), 0.5f) << "the same state without a time keeps its time";
    a.play("Walk");
    EXPECT_FLOAT_EQ(a.normalized_time(0), 0.0f) << "another state without a time starts from 0";
    a.play_in_fixed_time("Run", 0, 0.2f);
    // A fixed-time start is kept as an offset of 0.2 and is not turned into normalized time, which
    // stays 0.
    EXPECT_FLOAT_EQ(a.current_state(0).start_offset, 0.2f);
    EXPECT_FLOAT_EQ(a.normalized_time(0), 0.0f);
    // A hash carries no text, so the name can only survive if replaying the current state leaves
    // it in place.
    a.play(string_to_hash("Run"));
    EXPECT_EQ(a.current_state(0).name, "Run") << "a play by hash of the same state keeps its name";
}

TEST_F(animator_fixture, tests_can_set_the_current_state_without_a_record) {
    a.set_layer_count(2);
    a.set_current_state(1, "Death", 0.9f);
    EXPECT_TRUE(a.state_is(1, "Death"));
    EXPECT_TRUE(a.state_is(1, string_to_hash("Death")));
    EXPECT_FALSE(a.state_is(0, "Death"));
    EXPECT_FLOAT_EQ(a.normalized_time(1), 0.9f);
    // This setter bypasses the record, so a test can prepare a state and then count just the calls
    // of the code it exercises.
    EXPECT_TRUE(a.state_calls().empty());
}

TEST_F(animator_fixture, layers_that_do_not_exist_are_refused_with_a_warning) {
    engine::log_capture logs;
    // Layer 1 does not exist yet. The weight and the state are dropped, reads of that layer give 0
    // and false, but the play still enters state_calls.
    a.set_layer_weight(1, 1.0f);
    a.play("Fire", 1, 0.1f);
    EXPECT_TRUE(logs.contains(engine::log_level::warning, "layer 1"));
    EXPECT_EQ(a.layer_weight(1), 0.0f);
    EXPECT_FALSE(a.state_is(1, "Fire"));
    EXPECT_EQ(a.state_calls().size(), 1u) << "the call is still recorded";

    a.set_layer_count(3);
    // Layer 0 starts at full weight and added layers at 0, so a new layer has no weight until it
    // is given one.
    EXPECT_EQ(a.layer_weight(0), 1.0f);
    EXPECT_EQ(a.layer_weight(2), 0.0f);
    a.set_layer_weight(1, 1.0f);
    EXPECT_EQ(a.layer_weight(1), 1.0f);
    EXPECT_TRUE(a.ik_pass(0));
    EXPECT_FALSE(a.ik_pass(1));
}

TEST_F(animator_fixture, writes_every_frame_keep_a_bounded_record) {
    for (int i = 0; i < 1000; ++i) a.set_float("Speed", static_cast<float>(i));
    EXPECT_EQ(a.parameter_writes().total(), 1000u);
    // 1000 writes count in total() while size() stays within the capacity; the newest entry, 999,
    // is the one that must survive.
    EXPECT_LE(a.parameter_writes().size(), a.parameter_writes().capacity());
    EXPECT_EQ(a.parameter_writes().back().number, 999.0f);
}

TEST_F(animator_fixture, bones_map_to_objects_and_read_empty_once_destroyed) {
    auto& hips = w.create_object("Hips", &o);
    auto& head = w.create_object("Head", &hips);
    EXPECT_FALSE(a.is_human());
    a.set_bone(engine::human_bone::hips, &hips.transform());
    a.set_bone(engine::human_bone::head, &head.transform());
    // is_human turns true once bones are mapped; an unmapped bone still reads null.
    EXPECT_TRUE(a.is_human());
    EXPECT_EQ(a.bone_transform(engine::human_bone::head), &head.transform());
    EXPECT_EQ(a.bone_transform(engine::human_bone::left_upper_leg), nullptr);
    // No frame runs between the destroy and the read, so the mapping must read null at once.
    w.destroy(head);
    EXPECT_EQ(a.bone_transform(engine::human_bone::head), nullptr);
}

TEST_F(animator_fixture, instantiated_copies_map_bones_to_their_own_objects_and_start_with_no_record) {
    auto& tpl = w.create_template("enemy");
    auto& hips = w.create_object("Hips", &tpl);
    auto& ta = tpl.add_component<animator>();
    ta.set_bone(engine::human_bone::hips, &hips.transform());
    ta.set_float("Speed", 1);
    auto& copy = w.instantiate(ta);
    ASSERT_NE(copy.bone_transform(engine::human_bone::hips), nullptr);
    // The template's pointer must be remapped: the copy's hips belong to the copy's own child, not
    // to the template's.
    EXPECT_EQ(&copy.bone_transform(engine::human_bone::hips)->object(), copy.object().find_child("Hips"));
    EXPECT_FLOAT_EQ(copy.get_float("Speed"), 1.0f) << "parameter values are field values";
    EXPECT_TRUE(copy.parameter_writes().empty());
}

} // namespace
