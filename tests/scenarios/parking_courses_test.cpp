#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/glue/sliding_barrier.h"
#include "engine/math/bounds.h"
#include "engine/physics/collider.h"
#include "missions/Fail.h"
#include "missions/FailBikeParking.h"
#include "shell/UiManagerBikeParking.h"
#include "shell/UiManagerParking.h"
#include "support/scene_host.h"
#include "support/vehicle_moves.h"

namespace {

struct mode {
    const char* scene;
    const char* level_key;
    const char* vehicle;
};

class parking_courses : public ::testing::TestWithParam<mode> {};

// Every level of both scenes: the vehicle starts on its marker and the built-in player drives it into the spot
// without touching a cone or a barrier.
TEST_P(parking_courses, every_level_drives_clean_from_its_marker_into_the_spot) {
    const mode m = GetParam();
    for (int level = 0; level < 50; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        support::scene_host h;
        h.store().set_int(m.level_key, level);
        h.start(m.scene);
        engine::scene_object* vehicle = h.find(m.vehicle);
        engine::scene_object* marker = h.find("StartPosition_" + std::to_string(level));
        ASSERT_NE(vehicle, nullptr);
        ASSERT_NE(marker, nullptr);
        EXPECT_LT(support::flat_distance(vehicle->transform().position(), marker->transform().position()), 1e-3f);
        EXPECT_TRUE(h.shown("Level_" + std::to_string(level)));
        h.autoplay();
        ASSERT_TRUE(h.run_until([&] { return h.shown("ParkingImage"); }, 30)) << "never reached the spot";
        // Arriving does not prove a clean drive: the first three hits only cost stars and the
        // level goes on, so the count itself must still be 0.
        const obstacle_failure* hits = vehicle->get_component<obstacle_failure>();
        ASSERT_NE(hits, nullptr);
        EXPECT_EQ(hits->starscount, 0);
    }
}

// What a course is made of, world boxes as built in the scene (a sliding barrier's box takes in its whole slide).
struct course_boxes {
    std::vector<engine::bounds> fence, obstacles, cones;
    engine::bounds spot{};
};

course_boxes boxes_of(const engine::scene_object& level) {
    course_boxes b;
    for (const engine::transform* t : level.transform().children()) {
        const engine::scene_object& o = t->object();
        const auto* shape = o.get_component<engine::collider>();
        if (shape == nullptr) continue;
        engine::bounds box = shape->bounds();
        const std::string& name = o.name();
        if (name.starts_with("Fence_")) {
            b.fence.push_back(box);
        } else if (name.starts_with("Cone_")) {
            b.cones.push_back(box);
        } else if (name == "ParkingSpot") {
            b.spot = box;
        } else if (name.starts_with("Wall_") || name.starts_with("Barrier")) {
            if (const auto* slide = o.get_component<sliding_barrier>())
                box.encapsulate(engine::bounds{box.center + slide->travel, box.extents});
            b.obstacles.push_back(box);
        }
    }
    return b;
}

bool clear_of(const engine::bounds& box, const std::vector<engine::bounds>& others) {
    return std::none_of(others.begin(), others.end(), [&](const engine::bounds& o) { return box.intersects(o); });
}

bool flat_inside(const engine::bounds& part, const engine::bounds& area) {
    return part.min().x >= area.min().x && part.max().x <= area.max().x && part.min().z >= area.min().z &&
           part.max().z <= area.max().z;
}

// Flat distance from a point to a box.
float flat_gap(engine::vec3 p, const engine::bounds& box) {
    const engine::vec3 q = box.closest_point(p);
    return std::hypot(p.x - q.x, p.z - q.z);
}

// Every course as built for each scene's vehicle: its bay (cones and spot) lies inside the fence and touches no
// piece in the way, however far a barrier slides; the spot is off the fence; and the vehicle on its start marker
// has room to every piece, cone and fence side.
TEST_P(parking_courses, every_bay_lies_inside_its_fence_clear_of_the_pieces_and_the_start_has_room) {
    const mode m = GetParam();
    support::scene_host h;
    ASSERT_TRUE(h.start(m.scene));
    engine::scene_object* vehicle = h.find(m.vehicle);
    ASSERT_NE(vehicle, nullptr);
    const engine::bounds body = vehicle->get_component<engine::collider>()->bounds();
    const float reach = std::max(body.extents.x, body.extents.z); // half the vehicle's length, any heading
    for (int level = 0; level < 50; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const engine::scene_object* root = h.world().find("Level_" + std::to_string(level), true);
        const engine::scene_object* marker = h.world().find("StartPosition_" + std::to_string(level), true);
        ASSERT_NE(root, nullptr);
        ASSERT_NE(marker, nullptr);
        const course_boxes b = boxes_of(*root);
        ASSERT_EQ(b.fence.size(), 4u);
        ASSERT_GE(b.cones.size(), 6u);
        engine::bounds inside = b.fence.front();
        for (const engine::bounds& f : b.fence) inside.encapsulate(f);
        std::vector<engine::bounds> bay = b.cones;
        bay.push_back(b.spot);
        for (const engine::bounds& part : bay) {
            EXPECT_TRUE(flat_inside(part, inside)) << "inside the fence";
            EXPECT_TRUE(clear_of(part, b.obstacles)) << "off every wall and barrier";
        }
        // A bay may have its back row against the fence, but the vehicle's place is off it.
        EXPECT_TRUE(clear_of(b.spot, b.fence));
        const engine::vec3 start = marker->transform().position();
        EXPECT_TRUE(flat_inside(engine::bounds{start, {}}, inside));
        std::vector<engine::bounds> around = b.obstacles;
        around.insert(around.end(), bay.begin(), bay.end());
        around.insert(around.end(), b.fence.begin(), b.fence.end());
        for (const engine::bounds& o : around) EXPECT_GT(flat_gap(start, o), reach) << "room round the start";
    }
}

std::string mode_name(const ::testing::TestParamInfo<mode>& p) { return p.index == 0 ? "car" : "bike"; }

INSTANTIATE_TEST_SUITE_P(both_scenes, parking_courses,
                         ::testing::Values(mode{"GamePlayParkingMode", "CarParking", "ParkingCar"},
                                           mode{"GamePlayBikeParkingMode", "BikeParking", "ParkingBike"}),
                         mode_name);

} // namespace
