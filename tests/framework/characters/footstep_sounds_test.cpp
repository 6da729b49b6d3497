// Footsteps by surface: the speed band's interval, the clip order, the surface under the feet (a terrain's
// painted texture, else a collider's material), jumps and landings.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../core/framework_fixture.h"
#include "../core/painted_terrain.h"
#include "../weapons/stub_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/terrain/terrain.h"
#include "engine/terrain/terrain_data.h"
#include "framework/characters/footsteps/footstep_report.h"
#include "framework/characters/footsteps/fp_footstep_sound_system.h"
#include "framework/core/mapping/footstep_mapping.h"
#include "framework/core/terrain/terrain_manager.h"
#include "framework/core/values/tnc.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::FootstepInterval;
using TarvikFPSRuntime::FootstepMapping;
using TarvikFPSRuntime::FootstepSounds;
using TarvikFPSRuntime::FPFootstepSoundSystem;
using TarvikFPSRuntime::PlaySoundType;
using Clip = FootstepSounds::Clip;

// Judges footsteps by the one-shot clips that the walker's audio source records. The fixture's
// constructor lays out the surfaces and fills the mapping, Walker adds a footstep system with a
// stub controller, and the tests set that controller's velocity, grounded and jumped before
// letting frames run. Played then returns what sounded since its last call. Clips builds the
// shared arrays the mapping holds; each call makes a new array, which matters because
// FootstepSounds compares the arrays themselves and not their contents.
FootstepSounds::Clips Clips(std::vector<std::string> names) {
    auto clips = std::make_shared<std::vector<Clip>>();
    for (auto& n : names) clips->push_back(std::make_shared<engine::audio_clip>(std::move(n), 0.3f));
    return clips;
}

// controller and source point to the latest walker only. A test that needs another one destroys
// the old one and sets seen back to 0, because the new source starts its own list of records.
class FootstepSoundsTest : public FrameworkFixture {
protected:
    // A 100 x 100 terrain of grass with a mud column at x 75..100 (its collider of dry earth), a wooden deck at
    // x -10..-5 and a stone slab at x -20..-15 whose material nothing maps (slabs 5 cm above the ground).
    FootstepSoundsTest() {
        PaintedTerrain(w, grass, mud, 0).set_material(dryEarth);
        Slab("Deck", -7.5f, planks);
        Slab("Stone", -17.5f, stone);
        w.create_object("Terrains").add_component<TarvikFPSRuntime::TerrainManager>();

        mapping->SetValue(grass,
                          {Clips({"Grass 0", "Grass 1", "Grass 2"}), Clips({"Grass jump"}), Clips({"Grass land"})});
        // Mapped although no step should find it: if the mud were looked up by the terrain's
        // collider, Earth 0 would sound and give the mistake away.
        mapping->SetValue(dryEarth, {Clips({"Earth 0"}), Clips({}), Clips({})});
        mapping->SetValue(planks, {Clips({"Planks 0", "Planks 1"}), Clips({}), Clips({"Planks land"})});
        // Quiet has an entry with empty arrays, while stone has no entry at all. The first counts
        // as a step made, the second leaves the step due.
        mapping->SetValue(quiet, {Clips({}), Clips({}), Clips({})});
    }
    // A slab 5 x 5 m, its top 5 cm above the ground's.
    void Slab(const char* name, float x, std::shared_ptr<engine::physic_material> material) {
        engine::scene_object& o = w.create_object(name);
        // Centred at z 50, so the slab covers z 47.5 to 52.5; a walker meant to stand on it has to
        // be placed at z 50.
        o.transform().set_position({x, 0, 50});
        o.add_component<engine::box_collider>(engine::vec3{5, 0.1f, 5}).set_material(std::move(material));
    }
    // The walker stands 1 m above the ground point at (x, z), moving at squared speed `sqrSpeed`.
    FPFootstepSoundSystem& Walker(float x, float z, float sqrSpeed, float range = 2) {
        engine::scene_object& o = w.create_object("Walker");
        // Inactive until the mapping and range are set, so the footstep system does not start up
        // without them.
        o.set_active(false);
        o.transform().set_position({x, 1, z});
        controller = &o.add_component<StubController>();
        // Bands are compared with the squared speed, so the root is taken here: 2 gives about 1.41
        // m/s along x.
        controller->velocity = {std::sqrt(sqrSpeed), 0, 0};
        source = &o.add_component<engine::audio_source>();
        auto& steps = o.add_component<FPFootstepSoundSystem>();
        steps.footstepMapping = mapping;
        steps.range = range;
        o.set_active(true);
        return steps;
    }
    // Names of the clips played since the last call.
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        const auto& records = source->records();
        for (std::size_t i = seen; i < records.size(); ++i)
            if (records[i].kind == engine::audio_record_kind::one_shot) names.push_back(records[i].clip->name());
        // Moves past records of other kinds as well, so they are not looked at again.
        seen = records.size();
        return names;
    }
    // The same component goes on, so its running wait and its place in the clip order survive the
    // move.
    void MoveTo(float x, float z) { controller->transform().set_position({x, 1, z}); }

    // Members are initialised before the constructor's body runs, so the physics world, the
    // surfaces and the mapping exist when the terrain and slabs are made.
    engine::physics_world physics{w};
    std::shared_ptr<engine::texture> grass = std::make_shared<engine::texture>("Grass", 1, 1);
    std::shared_ptr<engine::texture> mud = std::make_shared<engine::texture>("Mud", 1, 1);
    std::shared_ptr<engine::physic_material> dryEarth = engine::physic_material::make("Dry Earth");
    std::shared_ptr<engine::physic_material> planks = engine::physic_material::make("Planks");
    std::shared_ptr<engine::physic_material> stone = engine::physic_material::make("Stone");
    std::shared_ptr<engine::physic_material> quiet = engine::physic_material::make("Quiet");
    std::shared_ptr<FootstepMapping> mapping = std::make_shared<FootstepMapping>();
    StubController* controller = nullptr;
    engine::audio_source* source = nullptr;
    std::size_t seen = 0;
};

TEST_F(FootstepSoundsTest, the_stock_table_steps_every_one_and_a_half_seconds_in_sequence_only_within_its_band) {
    // A squared speed of 2 lies in the stock table's first band, 1.5 to 3.5, whose interval is 1.5
    // s.
    Walker(20, 20, 2);
    std::vector<double> times;
    for (int i = 0; i < 500; ++i) {
        Frames(1);
        for (const std::string& clip : Played()) {
            (void)clip;
            // One entry for each clip: two clips in one frame would give a gap of 0 and fail the
            // lower limit below.
            times.push_back(w.time().time);
        }
    }
    // Stops the test here if there are too few steps, since the checks below read four records by
    // index.
    ASSERT_GE(times.size(), 5u);
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 1.5 - 1e-6);
        // A step can only fall on a frame, and the wait begins again on the one after, hence the
        // two frames of slack.
        EXPECT_LE(times[i] - times[i - 1], 1.5 + 2 * frame + 1e-6) << "the interval starts again the next frame";
    }
    EXPECT_EQ(source->records()[0].clip->name(), "Grass 0");
    EXPECT_EQ(source->records()[1].clip->name(), "Grass 1");
    EXPECT_EQ(source->records()[2].clip->name(), "Grass 2");
    EXPECT_EQ(source->records()[3].clip->name(), "Grass 0") << "sequential wraps";

    const std::size_t before = source->records().size();
    controller->velocity = {std::sqrt(30.0f), 0, 0}; // outside every band
    // Longer than three intervals, so a step that should not come has had time to show.
    Seconds(5);
    EXPECT_EQ(source->records().size(), before);
    controller->velocity = {1, 0, 1}; // squared speed 2 again
    controller->on = false;           // a switched-off controller stands still
    Seconds(5);
    EXPECT_EQ(source->records().size(), before);
}

TEST_F(FootstepSoundsTest, the_band_found_first_gives_the_interval) {
    auto& steps = Walker(20, 20, 5);
    // A row reads rate, lowest and highest squared speed. 5 lies in both rows, so the order alone
    // decides for 0.5.
    steps.footStepIntervals = {{0.5f, 4, 6}, {3, 4, 6}};
    EXPECT_FLOAT_EQ(steps.GetCurrentRate(), 0.5f);
    // The first row ends just short of 5 and the second is a single point, which matches only if
    // both of its ends are included.
    steps.footStepIntervals = {{0.5f, 1, 4.99f}, {3, 5, 5}};
    EXPECT_FLOAT_EQ(steps.GetCurrentRate(), 3) << "both ends of a band count";
    steps.footStepIntervals = {};
    EXPECT_FLOAT_EQ(steps.GetCurrentRate(), 0);
}

TEST_F(FootstepSoundsTest, the_surface_is_the_painted_texture_on_a_terrain_and_the_material_elsewhere) {
    struct row {
        const char* where;
        float x;
        const char* clip; // "" for silence
    };
    const row rows[] = {{"grass", 20, "Grass 0"},
                        {"mud: its texture is not mapped, the terrain's dry earth is not asked", 90, ""},
                        {"the deck", -7.5f, "Planks 0"},
                        {"stone, not mapped", -17.5f, ""},
                        {"over nothing", -40, ""}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.where);
        Walker(r.x, 50, 2);
        // Just over one interval of 1.5 s, so there is time for one step, and a new walker begins
        // with clip 0.
        Seconds(1.6);
        const std::vector<std::string> played = Played();
        if (*r.clip == 0)
            EXPECT_TRUE(played.empty());
        else
            EXPECT_EQ(played, std::vector<std::string>{r.clip});
        w.destroy(controller->object());
        seen = 0;
        Frames(1);
    }
}

TEST_F(FootstepSoundsTest, each_step_that_sounds_is_reported_with_its_surface_and_clip) {
    std::vector<std::string> lines;
    TarvikFPSRuntime::FootstepReport::AddObserver([&](std::string_view line) { lines.emplace_back(line); });
    Walker(20, 50, 2);
    Seconds(1.6);
    // The clip index carries over from grass: the first step took index 0, so the step on the deck
    // plays Planks 1 and not Planks 0.
    MoveTo(-7.5f, 50);
    Seconds(1.6);
    MoveTo(-17.5f, 50); // stone: no step, no line
    Seconds(1.6);
    EXPECT_EQ(lines, (std::vector<std::string>{"Walker Grass Grass 0", "Walker Planks Planks 1"}));
}

TEST_F(FootstepSoundsTest, a_ray_of_no_length_finds_no_ground) {
    Walker(20, 20, 2, 0);
    // More than two intervals at a speed inside the band, so the silence can only come from the
    // ray.
    Seconds(4);
    EXPECT_TRUE(Played().empty());
}

TEST_F(FootstepSoundsTest, an_unmapped_surface_is_asked_again_each_frame_a_mapped_one_without_steps_restarts_the_wait) {
    // On stone nothing is mapped: the step stays due, so the first frame on the deck plays at once.
    Walker(-17.5f, 50, 2);
    Seconds(1.6);
    EXPECT_TRUE(Played().empty());
    MoveTo(-7.5f, 50);
    // The wait ran out on the stone, so one frame is enough. The failed tries did not advance the
    // order either, which is why Planks 0 sounds and not a later clip.
    Frames(1);
    EXPECT_EQ(Played(), std::vector<std::string>{"Planks 0"});

    // On a surface mapped without step clips the step counts as made in either mode: no sound, and the deck
    // waits a whole interval.
    for (PlaySoundType mode : {PlaySoundType::Sequential, PlaySoundType::Random}) {
        SCOPED_TRACE(static_cast<int>(mode));
        w.destroy(controller->object());
        Frames(1);
        seen = 0;
        // Laid over grass, which has step clips: the slab's top is 5 cm higher, so the ray meets
        // it first and the grass stays silent.
        Slab("Quiet", 30, quiet);
        auto& steps = Walker(30, 50, 2);
        steps.playSoundType = mode;
        // The step falls due at 1.5 s and counts as made, so the walker is only about 0.1 s into
        // the next wait when it moves.
        Seconds(1.6);
        EXPECT_TRUE(Played().empty());
        MoveTo(-7.5f, 50);
        Frames(5);
        EXPECT_TRUE(Played().empty()) << "the interval began again";
        Seconds(1.5);
        // Only the number is checked, because in random mode either of the deck's two clips may
        // sound.
        EXPECT_EQ(Played().size(), 1u);
    }
}

TEST_F(FootstepSoundsTest, jumps_and_landings_sound_the_surface_and_one_landing_can_be_skipped) {
    // Speed 0 lies in no band, so footsteps cannot mix with the jump and landing clips.
    auto& steps = Walker(20, 20, 0);
    controller->jumped = true;
    Frames(1);
    // Lowered after one frame, so the jump is seen once and the frames in the air add nothing.
    controller->jumped = false;
    controller->grounded = false;
    Frames(3);
    EXPECT_EQ(Played(), std::vector<std::string>{"Grass jump"});
    // A landing is a change from airborne to grounded, so the frames in the air before this are
    // needed for it to count.
    controller->grounded = true;
    Frames(1);
    EXPECT_EQ(Played(), std::vector<std::string>{"Grass land"});
    Frames(3);
    EXPECT_TRUE(Played().empty()) << "once per landing";

    // The request is used up by the first landing: of the two that follow, only one sounds.
    steps.IgnoreNextLand();
    for (int landing = 0; landing < 2; ++landing) {
        controller->grounded = false;
        Frames(2);
        controller->grounded = true;
        Frames(1);
    }
    EXPECT_EQ(Played(), std::vector<std::string>{"Grass land"}) << "the first landing was silent, the second not";
}

TEST_F(FootstepSoundsTest, nothing_sounds_without_a_mapping) {
    auto& steps = Walker(20, 20, 2);
    steps.footstepMapping = nullptr;
    controller->jumped = true;
    Seconds(3);
    EXPECT_TRUE(Played().empty());
}

TEST(FootstepSoundsValue, equal_only_with_the_same_arrays_and_empty_is_its_own) {
    const auto steps = Clips({"a"});
    const FootstepSounds a{steps, Clips({}), Clips({})};
    // b shares all three arrays with a, so the two are equal and must also hash alike.
    const FootstepSounds b{steps, a.jumpSounds, a.landSounds};
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a == (FootstepSounds{steps, Clips({}), a.landSounds})) << "equal contents are not the same array";
    // Three empty arrays of one's own differ from Empty, so a surface mapped to silence can be
    // told from no mapping.
    EXPECT_FALSE((FootstepSounds{Clips({}), Clips({}), Clips({})}) == FootstepSounds::Empty);
    EXPECT_TRUE(FootstepSounds::Empty == FootstepSounds::Empty);
    EXPECT_EQ(FootstepSounds::Empty.GetRandomStepSound(), nullptr);
    EXPECT_EQ(FootstepSounds{}.GetRandomLandSound(), nullptr) << "a missing array";
    // The array holds one clip, so 1 is just past its end and -1 just before its start; both give
    // null.
    EXPECT_EQ(a.GetStepSound(1), nullptr);
    EXPECT_EQ(a.GetStepSound(-1), nullptr);
    // With a single clip the random choice has only one outcome, so its name can be checked.
    EXPECT_EQ(a.GetRandomStepSound()->name(), "a");
}

TEST(FootstepIntervalTable, has_four_rows_of_which_only_the_first_can_match) {
    const auto& rows = FootstepInterval::Default();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_FLOAT_EQ(rows[0].rate, 1.5f);
    // The walkers at squared speed 2 depend on this row: with its range or rate changed, their
    // waits of 1.6 s would no longer fit.
    EXPECT_FLOAT_EQ(rows[0].maxVelocity, 3.5f);
    EXPECT_FLOAT_EQ(rows[3].rate, 7.5f);
    for (const auto& r : rows) EXPECT_FLOAT_EQ(r.minVelocity, 1.5f);
}

} // namespace
} // namespace framework_tests
