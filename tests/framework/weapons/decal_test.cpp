/*
 * Feeds hand-built ray hits to Decal::Spawn and checks which pooled template comes out, its pose
 * and scale, and the cases that give null. Each test builds the level first, then registers
 * templates in `mapping` under a physics material or a terrain texture, and only then spawns,
 * because a hit is resolved through the surface it names to an entry of that mapping. Spawned
 * objects come from the pool manager, so a decal whose delay has run out can turn up again as the
 * result of a later spawn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/ray_hit.h"
#include "engine/terrain/terrain.h"
#include "engine/terrain/terrain_data.h"
#include "framework/core/framework_fixture.h"
#include "framework/core/mapping/decal_mapping.h"
#include "framework/core/painted_terrain.h"
#include "framework/core/pooling/pool_manager.h"
#include "framework/core/terrain/terrain_manager.h"
#include "framework/core/values/tnc.h"
#include "framework/weapons/decals/decal.h"
#include "framework/weapons/decals/decal_object.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::Decal;
using TarvikFPSRuntime::DecalMapping;
using TarvikFPSRuntime::DecalObject;
using TarvikFPSRuntime::PoolObject;
using Storage = TarvikFPSRuntime::Serialization::Collections::PoolObjectStorage;

class DecalTest : public FrameworkFixture {
protected:
    // Decal is used through static calls, so this reset sits in the constructor, which gtest runs
    // anew for each test, ahead of any spawn.
    DecalTest() { Decal::ResetForTests(); }

    // The name matters to the callers: spawned decals are recognised by it as a prefix. The world
    // owns the object, so the reference is valid only while the world keeps it.
    DecalObject& Template(std::string name) {
        engine::scene_object& t = w.create_template(std::move(name));
        t.add_component<engine::audio_source>();
        auto& d = t.add_component<DecalObject>();
        d.sounds = {std::make_shared<engine::audio_clip>("Impact", 0.3f)};
        return d;
    }
    // A wall of concrete, a 100 x 100 terrain of grass with a mud column at x 75..100, both with the same material.
    void Level() {
        engine::scene_object& wall = w.create_object("Wall");
        // The box is 1 deep around z = 20, so the face towards the origin lies at z = 19.5, the
        // point the wall hits below use.
        wall.transform().set_position({0, 1, 20});
        wall.add_component<engine::box_collider>(engine::vec3{10, 2, 1}).set_material(concrete);

        engine::box_collider& ground = PaintedTerrain(w, grass, mud);
        // Sharing the wall's material is deliberate: a terrain hit resolved by material would then
        // find the concrete entry, which lets a test tell the two lookups apart.
        ground.set_material(concrete);
        terrain = &ground.object();
        w.create_object("Terrains").add_component<TarvikFPSRuntime::TerrainManager>();
    }
    // Fills in a hit without casting a ray, so the point may be anywhere. The name must belong to
    // an object of the level, as the result of the search is dereferenced at once.
    engine::ray_hit Hit(const char* name, engine::vec3 point, engine::vec3 normal) {
        engine::scene_object* o = w.find(name);
        return engine::ray_hit{point, normal, 0, o->get_component<engine::collider>(), &o->transform(), nullptr};
    }

    std::shared_ptr<engine::physic_material> concrete = engine::physic_material::make("Concrete");
    std::shared_ptr<engine::texture> grass = std::make_shared<engine::texture>("Grass", 1, 1);
    std::shared_ptr<engine::texture> mud = std::make_shared<engine::texture>("Mud", 1, 1);
    engine::scene_object* terrain = nullptr;
    DecalMapping mapping;
};

TEST_F(DecalTest, a_terrain_hit_uses_the_texture_under_the_point_and_never_the_material) {
    Level();
    DecalObject& hole = Template("Bullet Hole");
    DecalObject& dirt = Template("Dirt Splash");
    mapping.Add(concrete, Storage({engine::handle<PoolObject>(hole)}));
    mapping.Add(grass, Storage({engine::handle<PoolObject>(dirt)}));

    engine::scene_object* onGrass = Decal::Spawn(&mapping, Hit("Ground", {10, 0, 10}, {0, 1, 0}));
    ASSERT_NE(onGrass, nullptr);
    // rfind with start position 0 can match only at the beginning, so this is a starts-with test
    // and tolerates a suffix on the copy's name.
    EXPECT_EQ(onGrass->name().rfind("Dirt Splash", 0), 0u) << onGrass->name();
    EXPECT_EQ(onGrass->transform().parent(), &terrain->transform());
    EXPECT_NEAR(onGrass->transform().position().x, 10, 1e-4);
    EXPECT_NEAR((onGrass->transform().forward() - engine::vec3{0, 1, 0}).length(), 0, 1e-4) << "faces the normal";

    // x = 90 lies in the mud column, and concrete is mapped at this moment, so a fallback to the
    // material would return a Bullet Hole instead of null.
    EXPECT_EQ(Decal::Spawn(&mapping, Hit("Ground", {90, 0, 10}, {0, 1, 0})), nullptr)
        << "mud is not mapped; the concrete material of the terrain's collider is not asked";
    engine::scene_object* onWall = Decal::Spawn(&mapping, Hit("Wall", {0, 1, 19.5f}, {0, 0, -1}));
    ASSERT_NE(onWall, nullptr);
    EXPECT_EQ(onWall->name().rfind("Bullet Hole", 0), 0u);
}

TEST_F(DecalTest, hits_on_one_material_draw_from_all_its_templates_at_one_and_a_half_to_twice_the_size) {
    Level();
    DecalObject& a = Template("Hole A");
    DecalObject& b = Template("Hole B");
    mapping.Add(concrete, Storage({engine::handle<PoolObject>(a), engine::handle<PoolObject>(b)}));
    std::set<std::string> seen;
    // With two equally likely templates, 24 draws would all give the same one about once in 8
    // million runs (2 / 2^24), so the check on both names is stable.
    for (int i = 0; i < 24; ++i) {
        engine::scene_object* d = Decal::Spawn(&mapping, Hit("Wall", {0, 1, 19.5f}, {0, 0, -1}));
        ASSERT_NE(d, nullptr);
        // Six characters are exactly "Hole A" or "Hole B"; cutting there makes all copies of one
        // template count as one entry in the set.
        seen.insert(d->name().substr(0, 6));
        const float scale = d->transform().lossy_scale().x;
        EXPECT_GE(scale, 1.5f - 1e-4f);
        EXPECT_LE(scale, 2.0f + 1e-4f);
        EXPECT_EQ(d->get_component<engine::audio_source>()->one_shot_count(), 1) << "one impact sound per use";
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(DecalTest, a_returned_decal_gets_its_pose_back_and_comes_out_again) {
    Level();
    DecalObject& hole = Template("Hole");
    hole.SetDelayedTime(1);
    mapping.Add(concrete, Storage({engine::handle<PoolObject>(hole)}));
    engine::scene_object* d = Decal::Spawn(&mapping, Hit("Wall", {0, 1, 19.5f}, {0, 0, -1}));
    ASSERT_NE(d, nullptr);
    Seconds(1.1);
    EXPECT_FALSE(d->active_self());
    // Spawning enlarges a decal to at least 1.5, so a local scale of 1 can only come from a
    // restore.
    EXPECT_NEAR(d->transform().local_scale().x, 1, 1e-5) << "scale restored on the return";
    // The same address proves reuse rather than a fresh copy. The point moved to x = 1 still lies
    // on the wall, which spans x -5..5.
    EXPECT_EQ(Decal::Spawn(&mapping, Hit("Wall", {1, 1, 19.5f}, {0, 0, -1})), d) << "the pool hands it out again";
}

// The cases build on each other: no mapping, a mapping without entries, an entry with an empty
// list, and last a usable entry without the pool service.
TEST_F(DecalTest, no_mapping_no_surface_empty_storage_or_no_pool_service_place_nothing) {
    Level();
    EXPECT_EQ(Decal::Spawn(nullptr, Hit("Wall", {0, 1, 19.5f}, {0, 0, -1})), nullptr);
    EXPECT_EQ(Decal::Spawn(&mapping, Hit("Wall", {0, 1, 19.5f}, {0, 0, -1})), nullptr);
    mapping.Add(concrete, Storage(std::vector<engine::handle<PoolObject>>{}));
    PoolObject* picked = nullptr;
    // Only the collider of this hit is used, so its point and normal may stay zero. An empty list
    // fails here, where one template must be picked, yet passes below, where just the list is
    // asked for.
    EXPECT_FALSE(Decal::TryGetDecal(&mapping, Hit("Wall", {}, {}).collider, {}, picked));
    const std::vector<engine::handle<PoolObject>>* all = nullptr;
    EXPECT_TRUE(Decal::TryGetDecals(&mapping, Hit("Wall", {}, {}).collider, {}, all)) << "the array exists";

    DecalObject& hole = Template("Hole");
    // Replaces the empty list with a usable one, so that the final null can be blamed only on the
    // destroyed pool manager.
    mapping.SetValue(concrete, Storage({engine::handle<PoolObject>(hole)}));
    ASSERT_NE(Decal::PoolManagerInstance(), nullptr);
    w.destroy(Decal::PoolManagerInstance()->object());
    EXPECT_EQ(Decal::Spawn(&mapping, Hit("Wall", {0, 1, 19.5f}, {0, 0, -1})), nullptr) << "the service died";
}

} // namespace
} // namespace framework_tests
