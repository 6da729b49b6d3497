// Look-ups by name, tag and type, and the order of frame steps, as objects are renamed, retagged, switched off and
// on, copied and destroyed in numbers: what the world's indexes and step lists must keep answering like a walk
// over every object would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace {

using engine::world;

// Receives one number for each frame step that runs, in the order they run; null when no fixture
// is alive.
std::vector<int>* heard = nullptr;

class numbered : public engine::component_of<numbered> {
public:
    numbered() = default;
    explicit numbered(int n) : number(n) {}
    void on_frame() override {
        if (heard != nullptr) heard->push_back(number);
    }
    int number = 0;
};

// Not a component itself but a second base of wolf and bear, so a look-up by this type has to get
// from a component to an unrelated interface.
class damageable {
public:
    virtual ~damageable() = default;
    virtual int armour() const = 0;
};

// The middle of the chain: wolf and bear name it as their base in component_of, so a search for
// creature must return them. No plain creature is ever added.
class creature : public engine::component_of<creature> {};
class wolf : public engine::component_of<wolf, creature>, public damageable {
public:
    int armour() const override { return 1; }
};
class bear : public engine::component_of<bear, creature>, public damageable {
public:
    int armour() const override { return 3; }
};

struct world_index : ::testing::Test {
    world_index() { heard = &order; }
    // The vector is declared after the world and is therefore destroyed before it. Clearing the
    // pointer first means no step run during the world's teardown can write to a dead vector.
    ~world_index() override { heard = nullptr; }
    world w;
    std::vector<int> order;
};

TEST_F(world_index, find_by_name_follows_renames_destruction_and_creation_order) {
    std::vector<engine::scene_object*> crowd;
    // Enough objects that the removal of 190 of them below changes the world's storage
    // substantially while a few names must stay findable.
    for (int i = 0; i < 200; ++i) crowd.push_back(&w.create_object("crowd " + std::to_string(i)));
    auto& first = w.create_object("gate");
    auto& second = w.create_object("gate");
    EXPECT_EQ(w.find("gate"), &first);
    first.set_name("old gate");
    EXPECT_EQ(w.find("gate"), &second);
    EXPECT_EQ(w.find("old gate"), &first);
    // Age counts from creation, not from when the name was given; otherwise second would now come
    // first.
    first.set_name("gate");
    EXPECT_EQ(w.find("gate"), &first) << "renamed back, it is still the older of the two";

    second.set_active(false);
    w.destroy(first);
    // Nothing is left for the plain search: first is destroyed and second is inactive. Passing
    // true brings second back into view.
    EXPECT_EQ(w.find("gate"), nullptr) << "a destroyed object is not found, even before its memory goes";
    EXPECT_EQ(w.find("gate", true), &second);
    for (int i = 0; i < 190; ++i) w.destroy(*crowd[i]);
    w.step(0.1f);
    EXPECT_EQ(w.find("crowd 5"), nullptr);
    EXPECT_EQ(w.find("crowd 195")->name(), "crowd 195");
    // 200 in the crowd and two gates make 202; 190 of the crowd and the first gate are gone, which
    // leaves ten of the crowd and second.
    EXPECT_EQ(w.object_count(), 11u);
    auto& third = w.create_object("gate");
    EXPECT_EQ(w.find("gate"), &third);
    // With inactive objects included, second wins over third because it is older; without them
    // only third qualifies.
    EXPECT_EQ(w.find("gate", true), &second);

    auto& model = w.create_template("gate");
    EXPECT_EQ(w.find("gate", true), &second) << "templates are never found";
    auto& copy = w.instantiate(model);
    EXPECT_EQ(w.find("gate"), &third);
    w.destroy(third);
    // The copy took its name from the template and is younger than third, so it turns up only once
    // third is destroyed.
    EXPECT_EQ(w.find("gate"), &copy);
}

TEST_F(world_index, find_by_tag_follows_retagging_copies_and_activity) {
    auto& player = w.create_object("player");
    EXPECT_EQ(w.find_with_tag("Player"), nullptr);
    player.set_tag("Player");
    EXPECT_EQ(w.find_with_tag("Player"), &player);
    auto& model = w.create_template("enemy");
    model.set_tag("Enemy");
    EXPECT_EQ(w.find_with_tag("Enemy"), nullptr);
    auto& copy = w.instantiate(model);
    EXPECT_EQ(w.find_with_tag("Enemy"), &copy) << "the copy carries the tag";
    copy.set_active(false);
    EXPECT_EQ(w.find_with_tag("Enemy"), nullptr);
    // Retagging has to take the object out from under its old tag as well as put it under the new
    // one.
    player.set_tag("Untagged");
    EXPECT_EQ(w.find_with_tag("Player"), nullptr);
}

TEST_F(world_index, every_active_object_of_a_tag_is_visited_in_creation_order) {
    auto& first = w.create_object("first");
    auto& other = w.create_object("other");
    auto& off = w.create_object("off");
    auto& second = w.create_object("second");
    auto& model = w.create_template("model");
    // Tags are set in a different order from creation, second before first, so a list kept in
    // tagging order would fail the check below.
    for (engine::scene_object* o : {&second, &first, &off, &model}) o->set_tag("Player");
    other.set_tag("Enemy");
    off.set_active(false);
    auto visited = [&] {
        std::vector<std::string> names;
        w.for_each_with_tag("Player", [&](const engine::scene_object& o) { names.push_back(o.name()); });
        return names;
    };
    EXPECT_EQ(visited(), (std::vector<std::string>{"first", "second"}));
    off.set_active(true);
    w.destroy(first);
    // Once on, off comes before second because it was created earlier, and first disappears
    // without a step in between.
    EXPECT_EQ(visited(), (std::vector<std::string>{"off", "second"}));
    second.set_tag("Untagged");
    EXPECT_EQ(visited(), (std::vector<std::string>{"off"}));
}

TEST_F(world_index, look_ups_by_type_see_derived_types_and_interfaces_in_add_order) {
    auto& den = w.create_object("den");
    auto& b = den.add_component<bear>();
    auto& wo = den.add_component<wolf>();
    auto& other = w.create_object("other");
    auto& wo2 = other.add_component<wolf>();

    EXPECT_EQ(w.find_object_of_type<creature>(), &b);
    EXPECT_EQ(w.find_object_of_type<wolf>(), &wo);
    // The interface part of a bear may lie at another address than the bear itself, so the
    // expected pointer is converted to the same type.
    EXPECT_EQ(w.find_object_of_type<damageable>(), static_cast<damageable*>(&b));
    EXPECT_EQ(w.find_objects_of_type<creature>(), (std::vector<creature*>{&b, &wo, &wo2}));
    EXPECT_EQ(den.get_component<creature>(), &b);
    // 3 is the bear's value and 1 the wolf's, so the number shows that the component added first
    // was returned.
    EXPECT_EQ(den.get_component<damageable>()->armour(), 3);
    EXPECT_EQ(other.get_component<bear>(), nullptr);
    EXPECT_EQ(den.get_components<damageable>().size(), 2u);

    w.destroy(b);
    EXPECT_EQ(den.get_component<creature>(), &wo) << "a destroyed component is passed over at once";
    EXPECT_EQ(w.find_object_of_type<damageable>(), static_cast<damageable*>(&wo));
    den.set_active(false);
    // The bear is destroyed and the wolf in the den is inactive with its object, leaving the wolf
    // on the other object.
    EXPECT_EQ(w.find_object_of_type<creature>(), &wo2);
    EXPECT_EQ(w.find_object_of_type<creature>(true), &wo);
    w.step(0.1f);
    EXPECT_EQ(w.find_objects_of_type<creature>(true), (std::vector<creature*>{&wo, &wo2}));
    // Three were added, and the step has removed the destroyed bear for good; the inactive wolf
    // still counts.
    EXPECT_EQ(w.component_count(), 2u);
}

TEST_F(world_index, frame_steps_keep_add_order_through_switching_off_and_on_in_numbers) {
    std::vector<numbered*> all;
    for (int i = 0; i < 100; ++i) all.push_back(&w.create_object("n").add_component<numbered>(i));
    w.step(0.1f);
    ASSERT_EQ(order.size(), 100u);
    // Most switched off: the pass squeezes them out; they come back in the reverse order and still run in add order.
    for (int i = 0; i < 90; ++i) all[static_cast<std::size_t>(i)]->set_enabled(false);
    order.clear();
    w.step(0.1f);
    EXPECT_EQ(order, (std::vector<int>{90, 91, 92, 93, 94, 95, 96, 97, 98, 99}));
    // The components are already disabled at this point, so the objects are switched off as a
    // second, separate reason for not running.
    for (int i = 89; i >= 0; --i) all[static_cast<std::size_t>(i)]->object().set_active(false);
    for (int i = 89; i >= 0; --i) {
        // Enabling the component has no effect on the frame steps while its object is off;
        // set_active on the next line is what brings it back. Appending on return would give 90 to
        // 99 followed by 89 down to 0, instead of 0 to 99.
        all[static_cast<std::size_t>(i)]->set_enabled(true);
        all[static_cast<std::size_t>(i)]->object().set_active(true);
    }
    order.clear();
    w.step(0.1f);
    std::vector<int> expected;
    for (int i = 0; i < 100; ++i) expected.push_back(i);
    EXPECT_EQ(order, expected);
}

// Switches a later component back on from its own frame step: it still runs in this pass, in its place.
class waker : public engine::component_of<waker> {
public:
    void on_frame() override {
        // -1 stands for the waker itself, which no numbered component in this test uses.
        if (heard != nullptr) heard->push_back(-1);
        if (target != nullptr) target->set_enabled(true);
    }
    numbered* target = nullptr;
};

TEST_F(world_index, a_component_switched_back_on_by_an_earlier_one_runs_in_the_same_pass) {
    auto& wk = w.create_object("waker").add_component<waker>();
    auto& later = w.create_object("later").add_component<numbered>(7);
    // Gets both components past their first frame, so the test is only about a component returning
    // to the pass, not about a new one starting.
    w.run_frames(2, 0.1f);
    later.set_enabled(false);
    wk.target = &later;
    order.clear();
    w.step(0.1f);
    EXPECT_EQ(order, (std::vector<int>{-1, 7}));
}

TEST_F(world_index, roots_are_visited_in_place_as_listed_through_destruction_and_creation) {
    std::vector<engine::scene_object*> made;
    for (int i = 0; i < 100; ++i) {
        auto& root = w.create_object("root " + std::to_string(i));
        // Each root has a child created right after it, so roots and non-roots alternate and the
        // visit has to skip the children.
        w.create_object("child", &root);
        made.push_back(&root);
    }
    // Takes out 0, 3, 6 up to 99, which is 34 roots along with their children.
    for (int i = 0; i < 100; i += 3) w.destroy(*made[static_cast<std::size_t>(i)]);
    w.step(0.1f);        // the destroyed go, leaving holes in the object list
    w.destroy(*made[1]); // destroyed in this frame: reads as gone at once
    std::vector<engine::scene_object*> visited;
    w.for_each_root([&](engine::scene_object& root) {
        visited.push_back(&root);
        // Created while the walk is under way. The new root must not be visited in this walk, nor
        // disturb the roots still to come.
        if (visited.size() == 1) w.create_object("made during the visit");
    });
    std::vector<engine::scene_object*> expected;
    // Starts at 2 because 0 went with the multiples of three and 1 was destroyed separately; 65
    // roots remain.
    for (int i = 2; i < 100; ++i)
        if (i % 3 != 0) expected.push_back(made[static_cast<std::size_t>(i)]);
    EXPECT_EQ(visited, expected);
    const std::vector<engine::scene_object*> listed = w.roots();
    // The one extra entry is the root made during the visit: 66 in all, with the newcomer last and
    // the others in unchanged order.
    ASSERT_EQ(listed.size(), expected.size() + 1);
    EXPECT_EQ(listed.back()->name(), "made during the visit");
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), listed.begin()));
}

} // namespace
