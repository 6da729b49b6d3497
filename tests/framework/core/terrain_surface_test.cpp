/*
 * Ground positions are turned into textures here by a detector that looks for the strongest
 * splat-map layer under them. The service keeps such detectors in numbered slots, so leaving out a
 * terrain moves the later ones down. Terrains come from the fixture's helper, and textures are
 * compared by pointer. The last two tests use the same world for sound components and need no
 * terrain.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/collision.h"
#include "framework/core/terrain/audio_event.h"
#include "framework/core/terrain/collision_sound.h"
#include "framework/core/terrain/terrain_manager.h"
#include "framework_fixture.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::TerrainManager;
using TarvikFPSRuntime::TerrainTextureDetector;

class TerrainSurfaceTest : public FrameworkFixture {
protected:
    // A 100 x 100 terrain at (x0, 0, 0) with a 4 x 4 splat map: grass, then mud in the last column.
    engine::terrain& Terrain(std::string name, float x0 = 0) {
        // The name must be used here before it is moved into create_object below; after the move
        // its content is unspecified.
        auto data = std::make_shared<engine::terrain_data>(name);
        data->set_size({100, 20, 100});
        data->set_layers({{"Grass", grass}, {"Mud", mud}, {"Rock", rock}});
        data->set_alphamap_size(4, 4);
        // 100 units over 4 cells makes 25 units a cell, so mud starts at x 75. Rock gets no weight
        // here; a test that wants it sets it.
        for (int z = 0; z < 4; ++z)
            for (int x = 0; x < 4; ++x) data->set_weight(x, z, x == 3 ? 1 : 0, 1);
        engine::scene_object& o = w.create_object(std::move(name));
        o.transform().set_position({x0, 0, 0});
        return o.add_component<engine::terrain>(data);
    }
    std::shared_ptr<engine::texture> grass = std::make_shared<engine::texture>("Grass", 1, 1);
    std::shared_ptr<engine::texture> mud = std::make_shared<engine::texture>("Mud", 1, 1);
    std::shared_ptr<engine::texture> rock = std::make_shared<engine::texture>("Rock", 1, 1);
};

TEST_F(TerrainSurfaceTest, the_strongest_layer_wins_the_first_on_ties_and_layer_zero_when_all_are_empty) {
    auto& t = Terrain("A");
    t.data()->set_weight(1, 1, 0, 0.2f);
    t.data()->set_weight(1, 1, 1, 0.5f);
    // Mud and rock now tie at 0.5, above grass at 0.2, and the lower index, 1, wins.
    t.data()->set_weight(1, 1, 2, 0.5f);
    // Grass was the one layer with weight in this cell, so zeroing it leaves the cell empty.
    t.data()->set_weight(2, 2, 0, 0);
    TerrainTextureDetector d(t);
    EXPECT_EQ(d.GetNumTextures(), 3);
    EXPECT_EQ(d.GetActiveTextureId({30, 0, 30}), 1);
    EXPECT_EQ(d.GetActiveTextureId({55, 0, 55}), 0);
    EXPECT_EQ(d.GetActiveTexture({10, 0, 10}), grass);
}

TEST_F(TerrainSurfaceTest, positions_outside_the_map_read_its_edges) {
    TerrainTextureDetector d(Terrain("A"));
    EXPECT_EQ(d.GetActiveTexture({100, 0, 100}), mud) << "the far edge reads the last column";
    // x and z are held to the map separately: 250 goes to column 3 while -40 goes to row 0.
    EXPECT_EQ(d.GetActiveTexture({250, 0, -40}), mud);
    EXPECT_EQ(d.GetActiveTexture({-5, 0, 500}), grass);
    EXPECT_EQ(d.GetActiveTexture({99.9f, 0, 0}), mud);
}

TEST_F(TerrainSurfaceTest, a_detector_without_data_or_layers_answers_no_texture) {
    TerrainTextureDetector none;
    // The id is 0 even without layers, so a caller must test the texture for null to tell this
    // case from a real layer 0.
    EXPECT_EQ(none.GetActiveTextureId({1, 0, 1}), 0);
    EXPECT_EQ(none.GetActiveTexture({1, 0, 1}), nullptr);
    auto& t = Terrain("Bare");
    t.data()->set_layers({});
    EXPECT_EQ(TerrainTextureDetector(t).GetActiveTexture({1, 0, 1}), nullptr);
}

TEST_F(TerrainSurfaceTest, the_service_leaves_out_excluded_names_and_keeps_slots_for_terrains_without_data) {
    Terrain("A");
    Terrain("B", 100);
    w.create_object("C").add_component<engine::terrain>();
    auto& manager = *TerrainManager::Instance();
    EXPECT_EQ(manager.GetTerrainTextureDetectorsLength(), 3);
    // A and C remain, so slot 1 passes from B to C, which has no data but still takes a slot.
    manager.CacheAllTerrains({"B"});
    ASSERT_EQ(manager.GetTerrainTextureDetectorsLength(), 2);
    EXPECT_EQ(manager.GetTerrainTextureDetector(0).GetTerrain()->object().name(), "A");
    EXPECT_EQ(manager.GetTerrainTextureDetector(1).GetTerrainData(), nullptr);
    manager.CacheAllTerrains();
    EXPECT_EQ(manager.GetTerrainTextureDetectorsLength(), 3);
    EXPECT_EQ(manager.GetTerrainTextureDetector(1).GetActiveTexture({199, 0, 5}), mud);
}

TEST_F(TerrainSurfaceTest, the_service_set_up_with_excluded_names_builds_no_detector_for_them) {
    Terrain("A");
    Terrain("B", 100);
    engine::scene_object& o = w.create_object("Terrains");
    // The object is off while the component is added, so the exclusions are in place before the
    // switch-on that builds the detectors.
    o.set_active(false);
    auto& manager = o.add_component<TerrainManager>();
    manager.SetExcludingTerrains({"A"});
    o.set_active(true);
    ASSERT_EQ(manager.GetTerrainTextureDetectorsLength(), 1);
    EXPECT_EQ(manager.GetTerrainTextureDetector(0).GetTerrain()->object().name(), "B");
}

TEST_F(TerrainSurfaceTest, a_collision_plays_the_last_kick_sound_below_the_impact_speed) {
    engine::scene_object& crate = w.create_object("Crate");
    auto& source = crate.add_component<engine::audio_source>();
    auto& sound = crate.add_component<TarvikFPSRuntime::CollisionSound>();
    auto clip = [](const char* n) { return std::make_shared<engine::audio_clip>(n, 0.3f); };
    // The last entry whose speed is strictly below the impact's is taken: 7 is above 1 and 5 and
    // gives knock, 5 is above 1 alone and gives tap, 0.5 is above none and stays silent.
    sound.kickSounds = {{clip("tap"), 1}, {clip("knock"), 5}, {clip("bang"), 10}};
    struct Case {
        float speed;
        const char* clip;
    };
    for (const Case c : {Case{7, "knock"}, Case{5, "tap"}, Case{0.5f, nullptr}}) {
        const int before = source.one_shot_count();
        engine::collision hit;
        hit.relative_velocity = {0, c.speed, 0};
        sound.on_collision_enter(hit);
        if (c.clip == nullptr) {
            EXPECT_EQ(source.one_shot_count(), before) << c.speed;
        } else {
            ASSERT_EQ(source.one_shot_count(), before + 1) << c.speed;
            EXPECT_EQ(source.records().back().clip->name(), c.clip);
        }
    }
}

TEST_F(TerrainSurfaceTest, an_audio_event_plays_only_once_it_has_had_its_first_frame) {
    engine::scene_object& o = w.create_object("Radio");
    auto& source = o.add_component<engine::audio_source>();
    auto& ev = o.add_component<TarvikFPSRuntime::AudioEvent>();
    // This early request is dropped, not kept for later: had it played at the first frame, the
    // count after the second call would be 2.
    ev.PlaySound(std::make_shared<engine::audio_clip>("song", 2));
    EXPECT_EQ(source.play_count(), 0);
    Frames(1);
    ev.PlaySound(std::make_shared<engine::audio_clip>("song", 2));
    EXPECT_EQ(source.play_count(), 1);
    EXPECT_EQ(source.clip()->name(), "song");
}

} // namespace
} // namespace framework_tests
