/*
 * Checks the arithmetic, geometry and random helpers of AMath together with the object, layer and
 * animator helpers of TarvikExtension. Pure arithmetic runs as plain tests, while anything that
 * needs scene objects, random draws or captured logs runs on a fixture that resets the framework's
 * statics and builds a new world. Scene tests place objects in that world, call a helper and then
 * read the result back from the objects or from the returned value. Tables of cases stream their
 * input into the failure message, so a broken row can be told from its neighbours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/name_hash.h"
#include "engine/app/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "framework/core/utility/a_math.h"
#include "framework/core/utility/tarvik_extension.h"
#include "framework_fixture.h"

namespace framework_tests {
namespace {

using engine::vec3;
using TarvikFPSRuntime::AMath;
using TarvikFPSRuntime::TarvikExtension;

TEST(AMathTest, angles) {
    struct Case {
        float angle, min, max, expected;
    };
    // Whole turns are taken off before clamping: 725 - 720 = 5 and -400 + 360 = -40. An exact
    // multiple stops at one full turn, not at zero, so 720 gives 360 and -720 gives -360; a plain
    // fmod would give 0 for both. The huge value must still come out as its remainder.
    const Case cases[] = {{725, -90, 90, 5},     {-400, -90, 90, -40}, {720, 0, 400, 360},
                          {-720, -400, 0, -360}, {45, -90, 90, 45},    {1e30f, -1000, 1000, std::fmod(1e30f, 360.0f)}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(AMath::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
    // Infinity minus 360 is still infinity, so a reduction by repeated subtraction would never
    // finish. The call has to return, and with the upper bound.
    EXPECT_FLOAT_EQ(AMath::ClampAngle(INFINITY, -90, 90), 90) << "no endless loop";
    // Each component is shifted by one turn at most: 190 - 360 = -170 and -190 + 360 = 170, but
    // 700 - 360 = 340 stays outside the half-turn range.
    EXPECT_EQ(AMath::NormalizeAngle({190, -190, 700}), (vec3{-170, 170, 340}));
    EXPECT_EQ(AMath::NormalizeAngle({180, -180, 0}), (vec3{180, -180, 0})) << "the bounds themselves stay";
}

TEST(AMathTest, rounding_halves_go_to_the_even_neighbour) {
    // The fraction is scaled, rounded and scaled back: 0.125 * 4 = 0.5 goes to the even 0, while
    // 0.375 * 4 = 1.5 goes to the even 2, and 2 / 4 = 0.5.
    EXPECT_FLOAT_EQ(AMath::AllocatePart(0.125f, 4), 0.0f);
    EXPECT_FLOAT_EQ(AMath::AllocatePart(0.375f, 4), 0.5f);
    EXPECT_FLOAT_EQ(AMath::AllocatePart(0.734f, 100), 0.73f);
    struct Case {
        int value, max, expected;
    };
    // The integer form rounds ties to even too: 1/8 is 12.5 and gives 12, 3/8 is 37.5 and gives
    // 38, 5/8 is 62.5 and gives 62. A maximum of zero answers 0 instead of dividing.
    const Case cases[] = {{1, 8, 12},   {3, 8, 38},   {5, 8, 62},      {1, 3, 33}, {2, 3, 67},
                          {-1, 8, -12}, {1, -8, -12}, {100, 100, 100}, {7, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(AMath::GetPersent(c.value, c.max), c.expected) << c.value << "/" << c.max;
    EXPECT_FLOAT_EQ(AMath::GetPersent(25.0f, 50.0f), 50.0f);
}

TEST(AMathTest, ranges_and_divisibility) {
    // The range is half open: the upper bound itself wraps round to the lower one, while 4.9 is
    // left as it is.
    EXPECT_FLOAT_EQ(AMath::Loop(5, 0, 5), 0);
    EXPECT_FLOAT_EQ(AMath::Loop(4.9f, 0, 5), 4.9f);
    // A remainder by zero is undefined in C++, so a zero divisor needs its own answer: true for 0
    // and false for 5.
    EXPECT_TRUE(AMath::IsDivisble(0, 0));
    EXPECT_FALSE(AMath::IsDivisble(5, 0));
    EXPECT_TRUE(AMath::IsDivisble(-9, 3));
    // The quotient of the smallest int and -1 does not fit in an int, which makes the plain
    // remainder undefined as well, so this pair must not reach the % operator.
    EXPECT_TRUE(AMath::IsDivisble(std::numeric_limits<int>::min(), -1));
    EXPECT_TRUE(AMath::InRange(5, 5, 6));
    EXPECT_FALSE(AMath::InRange(6.1f, 5.0f, 6.0f));
    EXPECT_TRUE(AMath::Approximately(1.0f, 1.009f, 0.01f));
    EXPECT_FALSE(AMath::Approximately(1.0f, 1.02f, 0.01f));
    EXPECT_FLOAT_EQ(AMath::Clamp(9, TarvikFPSRuntime::RangedFloat(2, 5)), 5);
    // The count works on 64 bits: -1 widens to a value with all of them set, hence 64 and not 32.
    EXPECT_EQ(AMath::GetSettedBitCount(-1), 64);
    EXPECT_EQ(AMath::GetSettedBitCount(0b1011), 3);
}

// A suite name of its own is needed because gtest refuses to mix TEST and TEST_F under one name,
// and AMathTest is already used with TEST.
class AMathWorldTest : public FrameworkFixture {};

TEST_F(AMathWorldTest, centres_and_nearest_points) {
    EXPECT_EQ(AMath::GetNearestVector({}, std::vector<vec3>{{0, 0, 1}, {0, 0, 10}}), (vec3{0, 0, 1}));
    // With no candidates the answer is the zero vector, which a caller cannot tell from a real
    // point at the origin.
    EXPECT_EQ(AMath::GetNearestVector({}, std::vector<vec3>{}), vec3::zero());
    // The horizontal centre sets the height to zero, where the full centre below averages it: (4 +
    // 8) / 2 = 6.
    EXPECT_EQ(AMath::HorizontalCenterOfVectors(std::vector<vec3>{{0, 4, 0}, {2, 8, 2}}), (vec3{1, 0, 1}));
    EXPECT_EQ(AMath::CenterOfVectors(std::vector<vec3>{{0, 4, 0}, {2, 8, 2}}), (vec3{1, 6, 1}));

    auto& a = w.create_object("a");
    auto& b = w.create_object("b");
    auto& gone = w.create_object("gone");
    a.transform().set_position({1, 0, 0});
    b.transform().set_position({-1, 0, 0});
    gone.transform().set_position({0, 0, 0});
    // The object about to be destroyed comes first and sits exactly on the reference point, so it
    // would win if its dead handle were not skipped. The other two are both 1 away, which leaves
    // list order to decide between them.
    std::vector<engine::handle<engine::transform>> list{gone.transform(), a.transform(), b.transform()};
    w.destroy(gone);
    EXPECT_EQ(AMath::GetNearestTransform({}, list), &a.transform()) << "first of equal distances, gone ones skipped";
    EXPECT_EQ(AMath::CenterOfVectors(list), vec3::zero());
    EXPECT_EQ(AMath::GetNearestTransform({}, {}), nullptr);
}

TEST_F(AMathWorldTest, near_clip_plane_corners_are_widened_by_the_margin) {
    auto& cam = w.create_object("camera").add_component<engine::camera>();
    cam.set_near_clip(1.0f);
    cam.set_field_of_view(90.0f);
    cam.set_aspect(2.0f);
    // The margin is a proportion, not a distance: the half width becomes 2 * (1 + 0.5) = 3, where
    // adding it would give 2.5. The depth stays at the near clip distance of 1.
    const auto p = AMath::NearClipPlanePoints(cam, {0, 0, 0}, 0.5f);
    // h = tan(45) = 1, w = 2; widened by 1.5.
    EXPECT_EQ(p.LowerLeft, (vec3{-3, -1.5f, 1}));
    EXPECT_EQ(p.UpperLeft, (vec3{-3, 1.5f, 1}));
    EXPECT_EQ(p.UpperRight, (vec3{3, 1.5f, 1}));
    EXPECT_EQ(p.LowerRight, (vec3{3, -1.5f, 1}));
}

TEST_F(AMathWorldTest, random_values_keep_away_from_value_and_give_up_when_they_cannot) {
    for (int i = 0; i < 50; ++i) {
        // With value 5 and tolerance 2, a draw from 0 to 10 is acceptable only up to 3 or from 7
        // upwards. The loop repeats because a single draw could meet this by chance.
        const float f = AMath::RandomValue(5.0f, 0.0f, 10.0f, 2.0f);
        EXPECT_GE(std::fabs(f - 5.0f), 2.0f);
        EXPECT_NE(AMath::RandomValue(3, 0, 5), 3);
    }
    EXPECT_FLOAT_EQ(AMath::RandomValue(5.0f, 0.0f, 10.0f, 0.0f), 5.0f) << "tolerance 0: value";
    // Impossible requests end, with the last draw.
    const float far = AMath::RandomValue(5.0f, 4.0f, 6.0f, 3.0f);
    // Nothing between 4 and 6 is more than 1 away from 5, so a distance of 3 cannot be met. The
    // draw is random, so only its range can be checked.
    EXPECT_TRUE(far >= 4.0f && far <= 6.0f);
    engine::log_capture log;
    // The integer upper bound is exclusive, so 3 is the only possible draw from 3 to 4 and it
    // equals the value to avoid. The call gives up, returns it and logs the range.
    EXPECT_EQ(AMath::RandomValue(3, 3, 4), 3);
    EXPECT_TRUE(log.contains(engine::log_level::info, "Min: 3, Max: 4"));
    // An empty range yields its minimum.
    EXPECT_EQ(AMath::RandomValue(9, 7, 7), 7);
}

TEST_F(AMathWorldTest, random_positions_stay_in_their_shapes) {
    for (int i = 0; i < 50; ++i) {
        const vec3 c = AMath::RandomPositionInCircle({1, 2, 3}, 2.0f);
        // The circle lies flat in the x-z plane, so the centre's height is kept exactly; the small
        // slack on the distance allows for float rounding.
        EXPECT_FLOAT_EQ(c.y, 2.0f);
        EXPECT_LE(vec3::distance(c, {1, 2, 3}), 2.0f + 1e-5f);
        const vec3 r = AMath::RandomPositionInRectangle({0, 1, 0}, 4.0f, 2.0f);
        // The first size runs along z and the second along x: 4 allows z up to 2 either way, and 2
        // allows x up to 1.
        EXPECT_TRUE(std::fabs(r.x) <= 1.0f && std::fabs(r.z) <= 2.0f && r.y == 1.0f);
        EXPECT_LE(vec3::distance(AMath::GetRandomDestination({}, 3.0f), {}), 3.0f + 1e-5f);
    }
}

TEST_F(AMathWorldTest, identifiers_paths_and_layers) {
    struct Case {
        int length;
        std::size_t digits;
    };
    // The length counts characters of the hyphenated identifier, and the hyphens are removed after
    // the cut. The full 36 characters hold 4 hyphens and leave 32 digits, a cut at 32 leaves 28,
    // and a cut at 7 comes before the first hyphen. Zero and negative lengths give an empty text.
    for (const Case c : {Case{7, 7}, Case{32, 28}, Case{36, 32}, Case{0, 0}, Case{-3, 0}}) {
        const std::string id = TarvikExtension::GenerateID(c.length);
        EXPECT_EQ(id.size(), c.digits) << c.length;
        EXPECT_EQ(id.find('-'), std::string::npos);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    }
    EXPECT_NE(TarvikExtension::GenerateID(7), TarvikExtension::GenerateID(7));

    auto& root = w.create_object("root");
    auto& arm = w.create_object("arm", &root);
    auto& hand = w.create_object("hand", &arm);
    EXPECT_EQ(TarvikExtension::GetPath(hand.transform()), "root/arm/hand");
    EXPECT_EQ(TarvikExtension::GetPath(root.transform()), "root");
    TarvikExtension::SetLayerRecursively(root, 22);
    EXPECT_EQ(hand.layer(), 22);
    std::vector<engine::handle<engine::scene_object>> only_root{root};
    // Unlike the recursive call before it, this one changes just the listed objects, so the child
    // keeps layer 22.
    TarvikExtension::SetLayer(only_root, 3);
    EXPECT_EQ(root.layer(), 3);
    EXPECT_EQ(arm.layer(), 22);

    EXPECT_EQ(TarvikExtension::ExcludeLayer(-1, 21), ~(1 << 21));
    // Shifting by a negative count is undefined in C++, so the layer is reduced to its low five
    // bits first: -1 & 31 = 31, and clearing bit 31 of a full mask leaves 0x7fffffff.
    EXPECT_EQ(TarvikExtension::ExcludeLayer(-1, -1), 0x7fffffff) << "bit of -1 is bit 31";
    EXPECT_TRUE(TarvikExtension::HasLayer(1 << 5, 5));
    EXPECT_FALSE(TarvikExtension::HasLayer(1 << 5, 6));
}

TEST_F(AMathWorldTest, freezing_and_smoothed_look) {
    auto& o = w.create_object("o");
    o.transform().set_local_euler_angles({10, 20, 30});
    TarvikExtension::FreezeRotation(o.transform(), TarvikExtension::Axis::X, 0);
    EXPECT_NEAR(o.transform().local_euler_angles().x, 0, 1e-3);
    EXPECT_NEAR(o.transform().local_euler_angles().y, 20, 1e-3);
    TarvikExtension::FreezePosition(o.transform(), TarvikExtension::Axis::Z, 4);
    EXPECT_EQ(o.transform().local_position(), (vec3{0, 0, 4}));

    auto& looker = w.create_object("looker");
    auto& target = w.create_object("target");
    target.transform().set_position({10, 0, 0});
    // The look speed is multiplied by the frame time, so a step has to run first to set it: 10 *
    // 0.02 = 0.2. Facing the target takes a 90 degree turn from +z to +x, and 0.2 * 90 = 18.
    w.step(0.02f);
    TarvikExtension::LookAt(looker.transform(), target.transform(), 10.0f); // factor 0.2 of the turn
    EXPECT_NEAR(engine::quat::angle(looker.transform().rotation(), engine::quat::identity()), 18.0f, 0.5f);
}

TEST_F(AMathWorldTest, cross_fade_uses_the_state_hash_fixed_time_and_layer) {
    auto& anim = w.create_object("body").add_component<engine::animator>();
    // Layer 2 is the third one, so the animator needs three layers before the fade can address it.
    anim.set_layer_count(3);
    TarvikFPSRuntime::AnimatorState state("Reload", 2, 0.25f);
    TarvikExtension::CrossFadeInFixedTime(anim, state);
    const auto& calls = anim.state_calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, engine::state_call_kind::cross_fade_fixed);
    EXPECT_EQ(calls[0].state, engine::string_to_hash("Reload"));
    EXPECT_FLOAT_EQ(calls[0].duration, 0.25f);
    EXPECT_EQ(calls[0].layer, 2);
}

TEST_F(AMathWorldTest, culling_rays_report_the_first_corner_in_lower_left_lower_right_upper_left_upper_right_order) {
    auto box_at = [&](const char* name, vec3 p, int layer) -> engine::collider& {
        auto& o = w.create_object(name);
        o.transform().set_position(p);
        o.set_layer(layer);
        return o.add_component<engine::box_collider>(vec3{1, 1, 1});
    };
    engine::collider& lowerLeft = box_at("lower left", {-3, -3, 3}, 8);
    engine::collider& upperRight = box_at("upper right", {3, 3, 3}, 9);
    // The initialiser goes upper left, upper right, lower left, lower right, which is not the
    // order in which the rays are tried. Both boxes are equally far from the origin, so the order
    // of the rays decides the hit, not nearness.
    TarvikFPSRuntime::ClipPlanePoints corners{{-1, 1, 1}, {1, 1, 1}, {-1, -1, 1}, {1, -1, 1}};
    engine::ray_hit hit;
    ASSERT_TRUE(AMath::CullingRayCast({}, corners, hit, 10.0f, -1, engine::colour{}));
    EXPECT_EQ(hit.collider, &lowerLeft);
    // Leaving layer 8 out of the mask hides the lower left box, so the search goes on to the last
    // corner.
    ASSERT_TRUE(AMath::CullingRayCast({}, corners, hit, 10.0f, TarvikExtension::ExcludeLayer(-1, 8), engine::colour{}));
    EXPECT_EQ(hit.collider, &upperRight);
    EXPECT_FALSE(AMath::CullingRayCast({}, corners, hit, 2.0f, -1, engine::colour{})) << "out of reach";
}

TEST_F(AMathWorldTest, set_kinematic_leaves_the_first_body_found_alone) {
    auto& root = w.create_object("root");
    auto& arm = w.create_object("arm", &root);
    auto& hidden = w.create_object("hidden", &root);
    auto& rootBody = root.add_component<engine::rigid_body>();
    auto& armBody = arm.add_component<engine::rigid_body>();
    auto& hiddenBody = hidden.add_component<engine::rigid_body>();
    // Switched off before the call, so that the search for bodies passes it over.
    hidden.set_active(false);
    TarvikExtension::SetKinematic(root.transform(), true);
    EXPECT_FALSE(rootBody.is_kinematic());
    EXPECT_TRUE(armBody.is_kinematic());
    EXPECT_FALSE(hiddenBody.is_kinematic()) << "only active bodies";
}

} // namespace
} // namespace framework_tests
