// What the spawned walking hunter feels of a hard knock: a body flying into him hurts by its speed against his (15
// from 12 m/s, 45 from 20 m/s, all of it from 30 m/s); a slower one throws him limp from 10 m/s but leaves him
// whole. A fall never gets that fast on its own: the body goes limp first, at 10 m/s.
#include <gtest/gtest.h>

#include "content/scenes/gameplay_scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "fp_play_fixture.h"
#include "framework/characters/controller/fp_c_controller.h"
#include "framework/characters/health/fp_health.h"
#include "framework/characters/ragdoll/fp_adaptive_ragdoll.h"

namespace {

using TarvikFPSRuntime::FPAdaptiveRagdoll;
using TarvikFPSRuntime::FPCController;
using TarvikFPSRuntime::FPHealth;

class hunter_impacts : public fp_play::fixture {};

TEST_F(hunter_impacts, a_body_flying_into_the_hunter_hurts_by_its_speed) {
    struct row {
        float speed; // m/s, straight at his chest
        int health;  // after the knock
        bool limp;
    };
    const row rows[] = {
        {8, 100, false},  // below every band
        {11, 100, true},  // limp, not hurt
        {14, 85, true},   // the first band
        {24, 55, true},   // the first two
        {36, 0, true},    // all of it
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.speed << " m/s");
        play(content::beast_mode, 0);
        auto found = host.world().find_objects_of_type<FPCController>();
        ASSERT_FALSE(found.empty());
        engine::scene_object& hunter = found.front()->object();
        seconds(1);
        auto* health = hunter.get_component<FPHealth>();
        ASSERT_EQ(health->GetHealth(), 100);
        const engine::transform& at = hunter.transform();
        // A 40 kg crate, 4 m ahead at chest height, thrown at him without falling.
        engine::scene_object& crate = host.world().create_object("Crate");
        crate.transform().set_position(at.position() + at.forward() * 4 + engine::vec3{0, 1.2f, 0});
        crate.add_component<engine::box_collider>(engine::vec3{1, 1, 1});
        auto& body = crate.add_component<engine::rigid_body>();
        body.set_mass(40);
        body.set_use_gravity(false);
        body.set_velocity(at.forward() * -r.speed);
        seconds(0.5);
        EXPECT_EQ(health->GetHealth(), r.health);
        EXPECT_EQ(hunter.get_component<FPAdaptiveRagdoll>()->IsRagdolled(), r.limp);
    }
}

} // namespace
