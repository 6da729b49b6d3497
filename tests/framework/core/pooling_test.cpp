/*
 * Checks how pooled copies are made, handed out, returned and destroyed. The tests pop copies of
 * one "shell" template through the pool manager, let game time run until the automatic return or
 * push by hand, then look at the pool and the copy. The copies and the template share an id, and
 * that id is how the manager finds the pool for either. Destruction and requested scene loads are
 * followed by a frame before their results are checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_manager.h"
#include "framework/core/pooling/pool_manager.h"
#include "framework/core/pooling/pool_object.h"
#include "framework_fixture.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::PoolContainer;
using TarvikFPSRuntime::PoolManager;
using TarvikFPSRuntime::PoolObject;
using TarvikFPSRuntime::Singleton;
using Allocator = PoolContainer::Allocator;
using Lines = std::vector<std::string>;

// A scene listener that the designer binds to the pooled object's events.
class Listener : public engine::component_of<Listener> {
public:
    void Before() { lines->push_back("before event"); }
    void After() { lines->push_back("after event"); }
    // Maps the names used by bind to the member functions. The table is static, so it is built
    // once and the returned pointer stays valid for every caller.
    const engine::call_table* calls() const override {
        static const engine::call_table table{
            nullptr, {engine::bind_call("Before", &Listener::Before), engine::bind_call("After", &Listener::After)}};
        return &table;
    }
    // Not owned, and used by both handlers without a null check, so a test must set it before an
    // event can fire.
    Lines* lines = nullptr;
};

class PoolTest : public FrameworkFixture {
protected:
    PoolManager& pools() { return *Singleton<PoolManager>::Instance(); }
    PoolObject& PoolObjectOf(engine::scene_object* o) { return *o->get_component<PoolObject>(); }
    engine::scene_object* Pop() { return pools().CreateOrPop(&shell); }

    // Must stay ahead of shell, because members are initialised in the order of declaration and
    // shell is a component added to this object.
    engine::scene_object& shellTemplate = w.create_template("shell");
    PoolObject& shell = shellTemplate.add_component<PoolObject>();
};

TEST_F(PoolTest, the_first_pop_makes_a_free_pool_and_the_copy_returns_after_seven_seconds_of_game_time) {
    engine::scene_object* copy = Pop();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->active_in_hierarchy());
    EXPECT_EQ(PoolObjectOf(copy).GetPoolObjectID(), shell.GetPoolObjectID()) << "a copy carries the template's id";
    PoolContainer* pool = pools().GetPoolContainer(&shell);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetAllocator(), Allocator::Free);
    // The capacity grew with the copy that was made. The Free row of the allocator table shows the
    // same step: 1 at the start plus 3 copies gives 4.
    EXPECT_EQ(pool->GetSize(), 2);

    // 6.9 seconds is just short of the delay and the next 0.2 brings the total to 7.1, so the two
    // checks enclose the seven-second mark.
    Seconds(6.9);
    EXPECT_TRUE(copy->active_in_hierarchy());
    Seconds(0.2);
    EXPECT_FALSE(copy->active_self());
    EXPECT_EQ(pool->GetLength(), 1);
    // A pool made on demand stores its copies directly under the manager's object, while
    // InstantiateContainer puts them under a child object of their own.
    EXPECT_EQ(copy->parent(), &pools().object());
    EXPECT_EQ(Pop(), copy) << "the stored copy is reused";
}

TEST_F(PoolTest, the_return_waits_on_game_time_and_holds_while_the_time_scale_is_zero) {
    engine::scene_object* copy = Pop();
    Seconds(3);
    w.set_time_scale(0);
    Seconds(30);
    EXPECT_TRUE(copy->active_self());
    w.set_time_scale(1);
    // 3 seconds before the stop and 3.9 after it make 6.9 of game time. The 30 seconds at scale
    // zero add nothing, and the last 0.2 passes the delay.
    Seconds(3.9);
    EXPECT_TRUE(copy->active_self());
    Seconds(0.2);
    EXPECT_FALSE(copy->active_self());
}

TEST_F(PoolTest, a_negative_delay_turns_the_return_off) {
    // Set on the template before the pop, so that the copy takes the value over. Only the timer is
    // off: the Push below still stores the copy.
    shell.SetDelayedTime(-1);
    engine::scene_object* copy = Pop();
    Seconds(60);
    EXPECT_TRUE(copy->active_self());
    PoolObjectOf(copy).Push();
    EXPECT_FALSE(copy->active_self());
    EXPECT_EQ(pools().GetPoolContainer(&shell)->GetLength(), 1);
}

TEST_F(PoolTest, switching_the_object_off_cancels_the_return_and_the_next_activation_waits_a_full_delay) {
    engine::scene_object* copy = Pop();
    Seconds(5);
    copy->set_active(false);
    copy->set_active(true);
    // The first activation has run for 10 seconds by now, so an old timer left running would have
    // returned the copy already. The new one ends 7 seconds after set_active(true), between 5 and
    // 7.1.
    Seconds(5);
    EXPECT_TRUE(copy->active_self()) << "10 s since the pop, 5 since the new activation";
    Seconds(2.1);
    EXPECT_FALSE(copy->active_self());
}

TEST_F(PoolTest, only_the_automatic_return_raises_the_events_before_and_after_the_push) {
    Lines lines;
    Listener& listener = w.create_object("listener").add_component<Listener>();
    listener.lines = &lines;
    // The named events are bound on the template before the pop and reach the copy with it. The
    // code callbacks further down are added to the copy itself.
    shell.onBeforePushEvent.bind(listener, "Before");
    shell.onAfterPushEvent.bind(listener, "After");

    engine::scene_object* copy = Pop();
    PoolObject& po = PoolObjectOf(copy);
    po.AddOnBeforePushCallback(
        [&] { lines.push_back(std::string("before code, active ") + (copy->active_self() ? "yes" : "no")); });
    po.AddOnAfterPushCallback(
        [&] { lines.push_back(std::string("after code, active ") + (copy->active_self() ? "yes" : "no")); });
    po.Push();
    EXPECT_TRUE(lines.empty()) << "a direct push raises nothing";

    // It has to be the same copy, since the callbacks were added to that one object and a
    // different one would not run them.
    EXPECT_EQ(Pop(), copy);
    Seconds(7.1);
    // On each side of the push the bound event comes before the code callback. The copy is still
    // active in the first pair and already switched off in the second.
    EXPECT_EQ(lines, (Lines{"before event", "before code, active yes", "after event", "after code, active no"}));
    Seconds(7.1);
    EXPECT_EQ(lines.size(), 4u) << "a stored copy does not return again";
}

TEST_F(PoolTest, a_push_without_a_pool_makes_a_free_pool_of_capacity_one_around_the_object) {
    // Made by the world and not by a pool, so no pool exists under this id when the push comes.
    // The lookup through shell works because the instance carries the template's id.
    engine::scene_object& stray = w.instantiate(shellTemplate);
    stray.transform().set_position({1, 2, 3});
    pools().Push(stray.get_component<PoolObject>());
    PoolContainer* pool = pools().GetPoolContainer(&shell);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetAllocator(), Allocator::Free);
    // Capacity stays at 1 here, against 2 after a first pop, because the pool made no copy: it was
    // built around an object that already existed.
    EXPECT_EQ(pool->GetSize(), 1);
    EXPECT_EQ(pool->GetLength(), 1);
    EXPECT_FALSE(stray.active_self());
    EXPECT_EQ(stray.parent(), &pools().object());
    EXPECT_EQ(stray.transform().position(), (engine::vec3{1, 2, 3})) << "world position kept";
}

TEST_F(PoolTest, create_or_pop_places_the_instance_after_its_activation) {
    auto& wall = w.create_object("wall");
    wall.transform().set_position({0, 0, 10});
    const engine::quat facing = engine::quat::euler(0, 90, 0);
    // The position is in world space even with a parent. Read as local to the wall at z = 10, the
    // same numbers would put the copy at z = 20.
    engine::scene_object* copy = pools().CreateOrPop(&shell, {1, 0, 10}, facing, &wall.transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), &wall);
    EXPECT_EQ(copy->transform().position(), (engine::vec3{1, 0, 10}));
    EXPECT_EQ(copy->transform().rotation(), facing);
    EXPECT_EQ(pools().CreateOrPop(nullptr), nullptr);
}

// What an empty pool does, by allocator: copies made, capacity after, stored and destroyed after all return.
struct AllocatorCase {
    Allocator allocator;
    int capacity;
    int pops;
    // Counts the pops that gave an object, not the calls: a Fixed pool asked twice while empty has
    // pops 2 and made 0.
    int made;
    int capacity_after;
    int stored_after;
};

class PoolAllocatorTest : public PoolTest, public ::testing::WithParamInterface<AllocatorCase> {};

TEST_P(PoolAllocatorTest, capacity_rules) {
    const AllocatorCase c = GetParam();
    // Without the timer, copies go back only through the pushes below, to this local pool.
    shell.SetDelayedTime(-1);
    PoolContainer pool(shell, c.allocator, c.capacity);
    // Handles turn null when their object is destroyed, which lets the count below tell stored
    // copies from surplus ones. Plain pointers would dangle.
    std::vector<engine::handle<engine::scene_object>> out;
    for (int i = 0; i < c.pops; ++i)
        if (engine::scene_object* o = pool.Pop()) out.emplace_back(o);
    EXPECT_EQ(static_cast<int>(out.size()), c.made);
    EXPECT_EQ(pool.GetSize(), c.capacity_after);
    for (auto& o : out) pool.Push(o.get());
    Frames(1);
    int alive = 0;
    for (auto& o : out) alive += o ? 1 : 0;
    EXPECT_EQ(pool.GetLength(), c.stored_after);
    EXPECT_EQ(alive, c.stored_after) << "returns beyond the capacity are destroyed";
}

// Free raises its capacity by one for each copy made, 1 + 3 = 4, so all 3 returns fit. Dynamic
// makes 2 copies but stays at capacity 1, so one is stored and one destroyed. Fixed makes nothing
// when empty.
INSTANTIATE_TEST_SUITE_P(Allocators, PoolAllocatorTest,
                         ::testing::Values(AllocatorCase{Allocator::Free, 1, 3, 3, 4, 3},
                                           AllocatorCase{Allocator::Dynamic, 1, 2, 2, 1, 1},
                                           AllocatorCase{Allocator::Fixed, 1, 2, 0, 1, 0}));

TEST_F(PoolTest, an_empty_fixed_pool_gives_null_through_create_or_pop) {
    // InstantiateContainer fills the pool at once, so the first pop gets the stored copy and the
    // second finds the pool empty.
    ASSERT_TRUE(pools().InstantiateContainer(&shell, Allocator::Fixed, 1));
    EXPECT_NE(Pop(), nullptr);
    EXPECT_EQ(Pop(), nullptr);
}

TEST_F(PoolTest, a_stored_instance_destroyed_elsewhere_is_replaced_by_a_fresh_copy) {
    engine::scene_object* copy = Pop();
    PoolObjectOf(copy).Push();
    // The pool still lists the copy when it dies. The next pop has to notice this and make another
    // instead of handing out a dead object.
    w.destroy(*copy);
    Frames(1);
    engine::scene_object* fresh = Pop();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->active_self());
}

TEST_F(PoolTest, instantiate_container_fills_a_pool_and_refuses_a_second_one_under_the_same_id) {
    ASSERT_TRUE(pools().InstantiateContainer(&shell, Allocator::Dynamic, 3));
    const engine::scene_object* container = pools().object().find_child(shell.GetPoolObjectID() + " [Container]");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->child_count(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(container->child(i)->active_self());
    EXPECT_EQ(pools().GetPoolContainer(&shell)->GetLength(), 3);

    // Taken after the first fill of three copies, so a refused call that still made copies or a
    // container object would show up here.
    const std::size_t objects = w.object_count();
    engine::log_capture log;
    EXPECT_FALSE(pools().InstantiateContainer(&shell, Allocator::Free, 5));
    EXPECT_TRUE(log.contains(engine::log_level::error, "exists already"));
    EXPECT_EQ(w.object_count(), objects) << "nothing made, nothing orphaned";
    EXPECT_EQ(pools().GetPoolContainer(&shell)->GetLength(), 3) << "the old pool is kept";
    EXPECT_EQ(pools().ContainerCount(), 1);
}

TEST_F(PoolTest, reallocate_destroys_the_surplus_or_stores_new_copies_at_once) {
    ASSERT_TRUE(pools().InstantiateContainer(&shell, Allocator::Dynamic, 4));
    PoolContainer* pool = pools().GetPoolContainer(&shell);
    // Going from 4 to 1 destroys three stored copies, and the frame lets that take effect before
    // the children are counted. The pool pointer stays in use because the pool is changed in
    // place.
    pools().ReallocateContainer(&shell, Allocator::Fixed, 1);
    Frames(1);
    EXPECT_EQ(pool->GetLength(), 1);
    EXPECT_EQ(pool->GetAllocator(), Allocator::Fixed);
    EXPECT_EQ(pools().object().find_child(shell.GetPoolObjectID() + " [Container]")->child_count(), 1u);
    // Growth needs no frame: two new copies join the remaining one within the call, which here
    // finds the pool by id.
    pools().ReallocateContainer(shell.GetPoolObjectID(), Allocator::Free, 3);
    EXPECT_EQ(pool->GetLength(), 3);
    EXPECT_EQ(pool->GetSize(), 3);
}

TEST_F(PoolTest, remove_container_destroys_stored_instances_only_and_a_later_return_makes_a_new_pool) {
    engine::scene_object* inUse = Pop();
    engine::scene_object* stored = Pop();
    PoolObjectOf(stored).Push();
    engine::handle<engine::scene_object> storedHandle(stored);
    EXPECT_TRUE(pools().RemoveContainer(&shell));
    EXPECT_FALSE(pools().RemoveContainer(&shell));
    Frames(1);
    EXPECT_FALSE(storedHandle);
    ASSERT_TRUE(inUse->active_self());
    // inUse outlives its pool. When its delay ends there is no pool for its id, so the return
    // makes a Free one of capacity 1, as any push without a pool does.
    Seconds(7.1);
    PoolContainer* pool = pools().GetPoolContainer(&shell);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetAllocator(), Allocator::Free);
    EXPECT_EQ(pool->GetSize(), 1);
    EXPECT_EQ(pool->GetLength(), 1);
}

TEST_F(PoolTest, a_pool_whose_original_is_gone_makes_nothing_and_says_so) {
    engine::scene_object& stray = w.instantiate(shellTemplate);
    PoolObject* strayObject = stray.get_component<PoolObject>();
    pools().Push(strayObject); // the pool copies the stray itself from now on
    // The stray is both the stored instance and the pool's source. Popping it empties the pool,
    // and destroying it then leaves nothing to copy from.
    EXPECT_EQ(Pop(), &stray);
    w.destroy(stray);
    Frames(1);
    engine::log_capture log;
    // A pop by id brings no template along, so the pool has no replacement source and gives null
    // with an error.
    EXPECT_EQ(pools().Pop(shell.GetPoolObjectID()), nullptr);
    EXPECT_TRUE(log.contains(engine::log_level::error, "gone"));

    // A template with the pool's id, asking for a copy, becomes what the pool copies.
    engine::scene_object* copy = Pop();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(pools().GetPoolContainer(&shell)->GetOriginal(), &shell);
}

TEST_F(PoolTest, an_object_made_after_the_pool_service_ended_stays_in_use_when_its_return_comes) {
    // This is the last use of pools() in the test: once the service is destroyed, Instance() gives
    // null and the helper would dereference it.
    w.destroy(pools().object());
    Frames(1);
    engine::log_capture log;
    engine::scene_object& copy = w.instantiate(shellTemplate);
    Seconds(7.1);
    EXPECT_TRUE(copy.active_self());
    EXPECT_TRUE(log.contains(engine::log_level::warning, "no pool service"));
}

TEST_F(PoolTest, pools_made_on_demand_survive_scene_loads) {
    engine::scene_manager scenes(w, [] {
        engine::scene_list list;
        list.add("A", 0, [](engine::world&) {});
        list.add("B", 1, [](engine::world&) {});
        return list;
    }());
    w.keep_across_loads(shellTemplate); // templates made outside a scene's builder would go with the scene
    scenes.load_now("A");
    // The first use of the service comes after scene A has loaded, so no scene builder placed it.
    // It is made on demand and kept across loads, and the copy stored under it stays too.
    engine::scene_object* copy = Pop();
    PoolObjectOf(copy).Push();
    scenes.load("B");
    Frames(1);
    EXPECT_EQ(Pop(), copy);
}

} // namespace
} // namespace framework_tests
