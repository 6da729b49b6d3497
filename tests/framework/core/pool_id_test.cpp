// Pool ids: drawn apart from the game's random numbers, and kept by a template that a scene load builds again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/random.h"
#include "engine/app/statics.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/pooling/pool_manager.h"
#include "framework/core/pooling/pool_object.h"
#include "framework/core/utility/tarvik_extension.h"
#include "framework_fixture.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::PoolManager;
using TarvikFPSRuntime::PoolObject;
using TarvikFPSRuntime::Singleton;
using TarvikFPSRuntime::TarvikExtension;

class PoolIdTest : public FrameworkFixture {
protected:
    // Takes n values from the game's shared random stream, so each call moves that stream on.
    std::vector<float> Draws(int n) {
        std::vector<float> out;
        for (int i = 0; i < n; ++i) out.push_back(engine::random::value());
        return out;
    }
};

// Six draws in a row are compared with two draws, some id work and four more from the same seed.
// If making an id took even one value from the shared stream, the last four would be shifted and
// the lists would differ.
TEST_F(PoolIdTest, making_ids_leaves_the_games_random_numbers_as_they_were) {
    engine::random::set_seed(4711);
    const std::vector<float> plain = Draws(6);

    engine::random::set_seed(4711);
    std::vector<float> mixed = Draws(2);
    (void)TarvikExtension::GenerateID(36);
    w.create_template("shell").add_component<PoolObject>();
    const std::vector<float> rest = Draws(4);
    mixed.insert(mixed.end(), rest.begin(), rest.end());
    EXPECT_EQ(mixed, plain);
}

TEST_F(PoolIdTest, a_run_makes_the_same_ids_each_time_it_starts_afresh) {
    const std::string first = TarvikExtension::GenerateID(36);
    const std::string second = TarvikExtension::GenerateID(36);
    EXPECT_NE(first, second);
    // The reset starts the id sequence again, so the next id equals the first and not a third one.
    // Ids are thus repeatable from run to run but distinct within one.
    engine::statics::reset_all();
    EXPECT_EQ(TarvikExtension::GenerateID(36), first);
}

// A shooting range whose bullet template the scene builds each time it loads.
class PoolReloadTest : public PoolIdTest {
protected:
    PoolManager& pools() { return *Singleton<PoolManager>::Instance(); }
    // Loads the scene and runs one frame so that the load has taken effect before bullet is used.
    // A failed ASSERT here leaves only Load, not the test that called it.
    void Load() {
        scenes.load("Range");
        Frames(1);
        ASSERT_NE(bullet, nullptr);
    }

    // Set again by each load. A copy of this pointer taken before a load refers to the replaced
    // template, so the tests read the member afresh.
    PoolObject* bullet = nullptr;
    // The outer lambda runs once, to build the scene list; the inner one runs at each load of the
    // scene and makes a new template under the same name. The delay of 1 s is why the tests wait
    // 1.1 s for a copy to be back in its pool.
    engine::scene_manager scenes{w, [this] {
                                     engine::scene_list list;
                                     list.add("Range", 0, [this](engine::world& world) {
                                         world.create_object("Target");
                                         bullet = &world.create_template("Bullet").add_component<PoolObject>();
                                         bullet->SetDelayedTime(1.0f);
                                     });
                                     return list;
                                 }()};
};

TEST_F(PoolReloadTest, a_template_built_again_by_a_reload_finds_its_pool_and_reuses_its_copies) {
    Load();
    const std::string id = bullet->GetPoolObjectID();
    engine::scene_object* first = pools().CreateOrPop(bullet);
    ASSERT_NE(first, nullptr);
    Seconds(1.1); // back in the pool
    // Counted once the copy is back, so the baseline already includes it and a reload that leaked
    // or duplicated an object would show.
    const std::size_t objects = w.object_count();

    for (int reload = 0; reload < 5; ++reload) {
        Load();
        EXPECT_TRUE(pools().ContainsContainer(bullet));
        EXPECT_EQ(pools().CreateOrPop(bullet), first) << "the stored copy is reused, reload " << reload;
        // Read after CreateOrPop and compared with the id from before the first reload, since the
        // new template must end up with the id under which the pool is stored.
        EXPECT_EQ(bullet->GetPoolObjectID(), id) << "the rebuilt template took its pool's id";
        Seconds(1.1);
        EXPECT_EQ(pools().ContainerCount(), 1);
        EXPECT_EQ(pools().GetPoolContainer(bullet)->GetLength(), 1);
        EXPECT_EQ(w.object_count(), objects) << "nothing piles up under the kept pool manager";
    }
}

TEST_F(PoolReloadTest, a_rebuilt_template_makes_new_copies_from_itself_when_the_pool_is_empty) {
    Load();
    engine::scene_object* held = pools().CreateOrPop(bullet);
    ASSERT_NE(held, nullptr);
    // Keeps the copy out of the pool and alive through the load, so the pool exists but has
    // nothing to hand out and must copy the new template.
    w.keep_across_loads(*held); // still in use after the load
    Load();
    // Opened after the load, so it records only what making the copy logs.
    engine::log_capture log;
    engine::scene_object* fresh = pools().CreateOrPop(bullet);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, held);
    EXPECT_FALSE(log.contains(engine::log_level::error, "")) << "copied from the live template";
    EXPECT_EQ(fresh->get_component<PoolObject>()->GetPoolObjectID(),
              held->get_component<PoolObject>()->GetPoolObjectID());
    Seconds(1.1);
    EXPECT_EQ(pools().ContainerCount(), 1) << "both return to the one pool";
    // The copy from the old template and the one from the new template share an id, so after the
    // delay the single pool holds 2.
    EXPECT_EQ(pools().GetPoolContainer(bullet)->GetLength(), 2);
}

TEST_F(PoolReloadTest, a_different_template_does_not_take_over_a_pool_whose_template_lives) {
    Load();
    (void)pools().CreateOrPop(bullet);
    // Has the same name as the scene's template while that one is still alive. The name alone must
    // not join them, so the second CreateOrPop opens a second pool with another id.
    PoolObject& other = w.create_template("Bullet").add_component<PoolObject>();
    EXPECT_FALSE(pools().ContainsContainer(&other));
    (void)pools().CreateOrPop(&other);
    EXPECT_EQ(pools().ContainerCount(), 2);
    EXPECT_NE(other.GetPoolObjectID(), bullet->GetPoolObjectID());
}

} // namespace
} // namespace framework_tests
