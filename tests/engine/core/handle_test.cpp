/*
 * Checks that handles to scene objects and components go empty as soon as their target is
 * destroyed, and that instantiating an object points the copied handles at the right targets. Each
 * test builds its own world, so only the static handle outlives one. The copying tests fill a
 * component with handles, instantiate its object, and compare the addresses the copy reaches with
 * those of the template.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/event_list.h"
#include "engine/core/world.h"

namespace {

using engine::handle;
using engine::scene_object;
using engine::world;

// Holds one handle for each case copying must tell apart: a target inside the copied hierarchy,
// one outside it, a component, and a list mixing these.
class tag_holder : public engine::component_of<tag_holder> {
public:
    int value = 0;
    handle<scene_object> inner;   // points inside its own hierarchy
    handle<scene_object> outside; // points elsewhere
    handle<tag_holder> sibling;
    std::vector<handle<scene_object>> list;
};

handle<scene_object> kept_forever; // a static handle, like a game's static instance

TEST(handles, read_empty_once_destroyed_also_static_ones) {
    world w;
    auto& o = w.create_object("a");
    auto& c = o.add_component<tag_holder>();
    handle<scene_object> h(o);
    handle<tag_holder> hc(c);
    kept_forever = o;
    ASSERT_TRUE(h && hc && kept_forever);
    // Only marks the object: its memory goes at the end of the frame, yet handles must read empty
    // from here on.
    w.destroy(o);
    EXPECT_FALSE(h) << "empty at once, before the end of the frame";
    EXPECT_FALSE(hc);
    EXPECT_FALSE(kept_forever);
    w.step(0.01f);
    EXPECT_EQ(h.get(), nullptr);
    // A new object in a reused slot is never reached through the old handle.
    auto& fresh = w.create_object("b");
    EXPECT_FALSE(h);
    EXPECT_NE(handle<scene_object>(fresh), h);
}

TEST(handles, survive_the_world_that_made_them) {
    handle<scene_object> h;
    {
        world w;
        h = w.create_object("gone");
    }
    world next;
    // Gives the new world an object of its own, which a handle matching by storage position alone
    // could wrongly reach.
    next.create_object("other");
    EXPECT_FALSE(h);
}

TEST(handles, empty_handles_compare_equal_whatever_they_pointed_to) {
    world w;
    auto& a = w.create_object("a");
    handle<scene_object> ha(a), none;
    w.destroy(a);
    // One handle once had a target and the other never did; equality goes by what they reach now.
    EXPECT_EQ(ha, none);
    EXPECT_TRUE(ha == nullptr);
}

TEST(instantiate, copies_fields_and_redirects_inner_handles) {
    world w;
    auto& outside = w.create_object("outside");
    auto& tmpl = w.create_template("enemy");
    auto& gun = w.create_object("gun", &tmpl);
    auto& holder = tmpl.add_component<tag_holder>();
    auto& gun_holder = gun.add_component<tag_holder>();
    holder.value = 7;
    holder.inner = gun;
    holder.outside = outside;
    holder.sibling = gun_holder;
    // Mixes a child, an outsider and the root itself, so the copied list must read copied child,
    // same outsider, copy.
    holder.list = {gun, outside, tmpl};
    EXPECT_FALSE(tmpl.active_in_hierarchy()) << "a template is outside every scene";

    auto& copy = w.instantiate(tmpl);
    auto* c = copy.get_component<tag_holder>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(copy.active_in_hierarchy());
    EXPECT_EQ(c->value, 7);
    ASSERT_EQ(copy.child_count(), 1u);
    scene_object* copied_gun = copy.child(0);
    EXPECT_EQ(c->inner.get(), copied_gun);
    EXPECT_EQ(c->outside.get(), &outside);
    // A component handle is redirected to the matching component on the copied child, not merely
    // to the copied object.
    EXPECT_EQ(c->sibling.get(), copied_gun->get_component<tag_holder>());
    ASSERT_EQ(c->list.size(), 3u);
    EXPECT_EQ(c->list[0].get(), copied_gun);
    EXPECT_EQ(c->list[1].get(), &outside);
    EXPECT_EQ(c->list[2].get(), &copy);
    // The template is untouched.
    EXPECT_EQ(holder.inner.get(), &gun);
}

TEST(instantiate, runs_creation_and_activation_inside_the_call_with_the_final_pose) {
    struct probe : engine::component_of<probe> {
        void on_create() override { seen = transform().position(); }
        engine::vec3 seen;
        int creates = 0;
    };
    world w;
    auto& tmpl = w.create_template("t");
    tmpl.add_component<probe>();
    auto& copy = w.instantiate(tmpl, engine::vec3{1, 2, 3}, engine::quat::identity());
    // No step runs after instantiate, so a position of 1, 2, 3 proves that on_create ran inside
    // the call and after the pose was set.
    EXPECT_EQ(copy.get_component<probe>()->seen, (engine::vec3{1, 2, 3}));
}

TEST(instantiate, from_a_component_returns_the_copied_component) {
    world w;
    auto& tmpl = w.create_template("t");
    tmpl.add_component<tag_holder>();
    // With two components of one type on the object, the value 2 tells whether the copy returned
    // is the second and not the first, whose value is 0.
    auto& second = tmpl.add_component<tag_holder>();
    second.value = 2;
    auto& copied = w.instantiate(second);
    EXPECT_EQ(copied.value, 2);
    EXPECT_NE(&copied, &second);
}

// Its event copies itself when raised (a "duplicate" button).
class self_copier : public engine::component_of<self_copier> {
public:
    // Runs while pressed is being raised, so the object is copied with its event list in the
    // middle of a call.
    void copy_me() { copy = engine::the_world().instantiate(object()).get_component<self_copier>(); }
    void count() { ++counted; }
    const engine::call_table* calls() const override {
        static const engine::call_table table{
            nullptr,
            {engine::bind_call("copy_me", &self_copier::copy_me), engine::bind_call("count", &self_copier::count)}};
        return &table;
    }
    engine::event_list<> pressed;
    handle<self_copier> copy;
    int counted = 0;
};

TEST(instantiate, a_copy_made_while_its_event_is_raised_takes_new_bindings) {
    world w;
    auto& original = w.create_object("o").add_component<self_copier>();
    original.pressed.bind(original, "copy_me");
    original.pressed.invoke();
    ASSERT_TRUE(original.copy);
    self_copier& copy = *original.copy;
    EXPECT_EQ(copy.pressed.bound_count(), 1u) << "the bound call is copied, redirected into the copy";
    // Emptied so that the last check can pass only if the copied binding runs copy_me on the copy
    // itself.
    copy.copy.reset();
    copy.pressed.bind(copy, "count");
    copy.pressed.invoke();
    EXPECT_EQ(copy.counted, 1) << "a binding made on the copy after the raise is called";
    EXPECT_TRUE(copy.copy) << "the copied binding reaches the copy";
}

} // namespace
