/*
 * Checks 4x4 transforms against the same work done with vectors and quaternions, then inversion
 * and element layout.
 */
#include <gtest/gtest.h>

#include "engine/math/matrix4.h"

namespace {

using engine::matrix4;
using engine::quat;
using engine::vec3;

void expect_near(vec3 actual, vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(matrix4, trs_scales_then_rotates_then_translates) {
    const vec3 t{1, 2, 3};
    const quat r = quat::euler(10, 70, -20);
    const vec3 s{2, 3, 0.5f};
    const matrix4 m = matrix4::trs(t, r, s);
    const vec3 p{0.3f, -1, 4};
    expect_near(m.multiply_point(p), r * vec3::scale(p, s) + t);
    expect_near(m.multiply_point3x4(p), r * vec3::scale(p, s) + t);
    // A vector is a direction, so the translation is left out, unlike for the two point forms
    // above.
    expect_near(m.multiply_vector(p), r * vec3::scale(p, s));
    // The rightmost factor acts first, so scale stands last in the product.
    EXPECT_EQ(matrix4::translate(t) * matrix4::rotate(r) * matrix4::scale(s), m);
}

TEST(matrix4, inverse_round_trips_and_singular_gives_zero) {
    const matrix4 m = matrix4::trs({5, -1, 2}, quat::euler(30, 40, 50), {2, 2, 4});
    const vec3 p{1, 2, 3};
    expect_near(m.inverse().multiply_point(m.multiply_point(p)), p);
    const matrix4 id = m * m.inverse();
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) EXPECT_NEAR(id.at(row, col), row == col ? 1.0f : 0.0f, 1e-5f);
    // Rotation and translation leave the determinant alone, so it is the product of the scales: 2
    // * 2 * 4 = 16.
    EXPECT_NEAR(m.determinant(), 16, 1e-3f);
    // A scale of 0 flattens one axis and cannot be undone; callers get the zero matrix.
    EXPECT_EQ(matrix4::scale({1, 0, 1}).inverse(), matrix4::zero());
}

TEST(matrix4, layout_and_transpose) {
    const matrix4 m = matrix4::translate({7, 8, 9});
    // Indices are row, then column, and the translation fills the last column.
    EXPECT_EQ(m.at(0, 3), 7);
    EXPECT_EQ(m.column(3).y, 8);
    EXPECT_EQ(m.row(2).w, 9);
    EXPECT_EQ(m.transposed().at(3, 2), 9);
    EXPECT_EQ(m.transposed().transposed(), m);
}

} // namespace
