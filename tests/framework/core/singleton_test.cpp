/*
 * Checks how the Singleton template finds, creates, caches and gives up a service of each type.
 * Instance() answers from its cache first, then takes a service already in the world, and creates
 * a named object only when there is none. Once an object of the type is destroyed, that type
 * answers null with a warning from then on. The scenes "Level" and "Empty" decide whether a placed
 * service is there to be found.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_manager.h"
#include "framework/core/input/input_controller.h"
#include "framework/core/pooling/pool_manager.h"
#include "framework_fixture.h"

namespace framework_tests {

// A second service type, to show that one type's end leaves the others alone.
class Jukebox : public engine::component_of<Jukebox, TarvikFPSRuntime::Singleton<Jukebox>> {};

// A service whose creation step asks for the service of its own type.
class Relay : public engine::component_of<Relay, TarvikFPSRuntime::Singleton<Relay>> {
public:
    // Runs while Instance() is still creating this object, so the call comes back into the same
    // function before the outer one has returned.
    void on_create() override { seenAtCreation = Instance(); }
    Relay* seenAtCreation = nullptr;
};

namespace {

using TarvikFPSRuntime::PoolManager;
using TarvikFPSRuntime::Singleton;

// Both texts must match what the service logs letter for letter, including the double space before
// the dash in the second one.
constexpr const char* destroyed_warning = "[Singleton] Instance 'TarvikFPSRuntime.PoolManager' already destroyed on "
                                          "application quit. Won't create again - returning null.";
constexpr const char* several_error = "[Singleton] Something went really wrong  - there should never be more than 1 "
                                      "singleton! Reopening the scene might fix it.";

class SingletonTest : public FrameworkFixture {
protected:
    // "Level" holds a service placed by the designer; "Empty" holds nothing.
    engine::scene_manager scenes{w, [] {
                                     engine::scene_list list;
                                     list.add("Level", 0, [](engine::world& world) {
                                         world.create_object("placed pools").add_component<PoolManager>();
                                     });
                                     list.add("Empty", 1, [](engine::world& world) { world.create_object("floor"); });
                                     return list;
                                 }()};
};

TEST_F(SingletonTest, first_instance_creates_a_named_service_that_survives_scene_loads_and_is_not_searched_again) {
    // "Empty" has no placed service, so the call below has to create one.
    ASSERT_TRUE(scenes.load_now("Empty"));
    engine::log_capture log;
    PoolManager* created = Singleton<PoolManager>::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->object().name(), "[Singleton] - PoolManager");
    EXPECT_TRUE(created->object().kept_across_loads());
    // The handle turns null if the service is destroyed, so it can be tested after the load where
    // a plain pointer could not.
    engine::handle<PoolManager> kept(created);

    // The next scene brings a placed service; the cache answers without a search.
    ASSERT_TRUE(scenes.load("Level"));
    Frames(1);
    EXPECT_TRUE(kept) << "the created service survives the load";
    ASSERT_NE(w.find("placed pools"), nullptr);
    EXPECT_EQ(Singleton<PoolManager>::Instance(), created);
    // Two services exist by now. A new search would meet both and log this error, so its absence
    // shows that the cache answered.
    EXPECT_FALSE(log.contains(several_error));
}

TEST_F(SingletonTest, two_placed_services_give_the_first_and_one_error_line) {
    ASSERT_TRUE(scenes.load_now("Level"));
    PoolManager& second = w.create_object("second pools").add_component<PoolManager>();
    engine::log_capture log;
    PoolManager* found = Singleton<PoolManager>::Instance();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->object().name(), "placed pools");
    EXPECT_NE(found, &second);
    // The second call is answered from the cache. A repeated search would log the error again and
    // make the count 2.
    Singleton<PoolManager>::Instance();
    EXPECT_EQ(log.count(several_error), 1);
    EXPECT_FALSE(found->object().kept_across_loads()) << "a placed service is not kept across loads";
    EXPECT_FALSE(second.destroyed()) << "the other copy is left alone";
}

// Every way an object of the type can go ends the type's service for the run.
enum class Ending { destroy_cached, unload_placed, destroy_surplus };

// Runs the same test once for each way of ending, with the "Level" scene as the starting point.
class SingletonEnding : public SingletonTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(SingletonEnding, any_destroyed_object_of_the_type_makes_instance_answer_null_with_a_warning) {
    ASSERT_TRUE(scenes.load_now("Level"));
    PoolManager* first = Singleton<PoolManager>::Instance();
    ASSERT_NE(first, nullptr);
    // Fetched before anything is destroyed, as a control: the same pointer must come back at the
    // end.
    Jukebox* other = Singleton<Jukebox>::Instance();
    ASSERT_NE(other, nullptr);

    switch (GetParam()) {
    case Ending::destroy_cached:
        w.destroy(*first);
        break;
    case Ending::unload_placed:
        // The placed service is not kept across loads, so it goes away with "Level".
        scenes.load("Empty");
        break;
    case Ending::destroy_surplus:
        // This object was never handed out by Instance(), and the cached service is still alive,
        // yet its destruction ends the type all the same.
        w.destroy(w.create_object("surplus").add_component<PoolManager>());
        break;
    }
    // Lets the destruction, or the requested load, take effect before the service is asked for
    // again.
    Frames(1);

    // Opened only now, so the count of 2 stands for the two Instance() calls below, one warning
    // each.
    engine::log_capture log;
    EXPECT_EQ(Singleton<PoolManager>::Instance(), nullptr);
    // A fresh service of the type in a later scene does not bring it back.
    w.create_object("fresh pools").add_component<PoolManager>();
    EXPECT_EQ(Singleton<PoolManager>::Instance(), nullptr);
    EXPECT_EQ(log.count(destroyed_warning), 2);
    EXPECT_TRUE(log.contains(engine::log_level::warning, "TarvikFPSRuntime.PoolManager"));
    EXPECT_EQ(Singleton<Jukebox>::Instance(), other) << "other service types are unaffected";
}

INSTANTIATE_TEST_SUITE_P(Endings, SingletonEnding,
                         ::testing::Values(Ending::destroy_cached, Ending::unload_placed, Ending::destroy_surplus));

TEST_F(SingletonTest, an_abstract_service_type_is_never_created) {
    ASSERT_TRUE(scenes.load_now("Empty"));
    const std::size_t objects = w.object_count();
    engine::log_capture log;
    EXPECT_EQ(Singleton<TarvikFPSRuntime::InputController>::Instance(), nullptr);
    // The attempt must leave no empty object behind: the type is turned down with an error that
    // names it.
    EXPECT_EQ(w.object_count(), objects);
    EXPECT_TRUE(log.contains(engine::log_level::error, "TarvikFPSRuntime.InputController"));
}

TEST_F(SingletonTest, a_service_asking_for_its_own_type_while_it_is_being_created_gets_itself) {
    ASSERT_TRUE(scenes.load_now("Empty"));
    const std::size_t objects = w.object_count();
    engine::log_capture log;
    Relay* created = Singleton<Relay>::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->seenAtCreation, created) << "the lock lets the same caller in again";
    // Two calls to Instance() but one new object: the inner call neither waits for the outer one
    // nor creates a second service.
    EXPECT_EQ(w.object_count(), objects + 1);
    EXPECT_EQ(created->object().name(), "[Singleton] - Relay");
    EXPECT_TRUE(created->object().kept_across_loads());
    EXPECT_FALSE(log.contains(several_error));
}

TEST_F(SingletonTest, the_names_are_the_full_and_the_short_type_names) {
    // The full name joins namespace and type with a dot, not with "::". Log texts use this form,
    // while object names use the short one.
    EXPECT_EQ(TarvikFPSRuntime::FullTypeName<Jukebox>(), "framework_tests.Jukebox");
    EXPECT_EQ(TarvikFPSRuntime::ShortTypeName<Jukebox>(), "Jukebox");
    EXPECT_EQ(Singleton<Jukebox>::Instance()->object().name(), "[Singleton] - Jukebox");
}

} // namespace
} // namespace framework_tests
