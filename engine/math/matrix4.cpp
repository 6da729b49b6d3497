/*
 * Builds affine transforms and applies, combines and inverts them. Elements are addressed through
 * at(row, col), except in the determinant and inverse, which work on the flat array and share one
 * adjugate. Translation sits in column 3 and rotation with scale in the upper left 3x3, which is
 * why points and directions have separate multiply methods.
 */
#include "engine/math/matrix4.h"

#include <cmath>

namespace engine {

matrix4 matrix4::translate(vec3 t) {
    matrix4 r = identity();
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

matrix4 matrix4::rotate(quat q) {
    // The formulas below hold only for a unit quaternion; another length would mix scaling into
    // the rotation.
    q = q.normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    matrix4 r = identity();
    // For a quarter turn about z, z = w = 0.7071, so zz and wz are 0.5. That makes (0, 0) zero,
    // (0, 1) -1 and (1, 0) 1, which carries the x axis onto y.
    r.at(0, 0) = 1 - 2 * (yy + zz);
    r.at(0, 1) = 2 * (xy - wz);
    r.at(0, 2) = 2 * (xz + wy);
    r.at(1, 0) = 2 * (xy + wz);
    r.at(1, 1) = 1 - 2 * (xx + zz);
    r.at(1, 2) = 2 * (yz - wx);
    r.at(2, 0) = 2 * (xz - wy);
    r.at(2, 1) = 2 * (yz + wx);
    r.at(2, 2) = 1 - 2 * (xx + yy);
    return r;
}

matrix4 matrix4::scale(vec3 s) {
    matrix4 r = identity();
    r.at(0, 0) = s.x;
    r.at(1, 1) = s.y;
    r.at(2, 2) = s.z;
    return r;
}

// Gives the same transform as translate(t) * rotate(q) * scale(s) without the two matrix products.
// With t = (10, 0, 0), a quarter turn about z and scale 2, the point (1, 0, 0) becomes (2, 0, 0),
// then (0, 2, 0), then (10, 2, 0).
matrix4 matrix4::trs(vec3 t, quat q, vec3 s) {
    matrix4 r = rotate(q);
    for (int row = 0; row < 3; ++row) {
        // Scaling comes before rotation, so each factor multiplies a whole column; multiplying
        // rows instead would scale along the rotated axes.
        r.at(row, 0) *= s.x;
        r.at(row, 1) *= s.y;
        r.at(row, 2) *= s.z;
    }
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

vec4 matrix4::column(int col) const { return {at(0, col), at(1, col), at(2, col), at(3, col)}; }

vec4 matrix4::row(int r) const { return {at(r, 0), at(r, 1), at(r, 2), at(r, 3)}; }

namespace {

// Cofactor expansion shared by determinant and inverse (the classic adjugate formulas).
std::array<float, 16> adjugate(const std::array<float, 16>& a) {
    // Each entry is a signed 3x3 determinant, already transposed into its place in the inverse and
    // lacking only the division by the determinant. Input and result use the same element layout.
    std::array<float, 16> inv{};
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    return inv;
}

} // namespace

float matrix4::determinant() const {
    const std::array<float, 16> adj = adjugate(m);
    // Column 0 of the matrix times row 0 of the adjugate, which in column-major storage is entries
    // 0, 4, 8 and 12. For scale (2, 3, 4) only the first term is left: 2 * 12 = 24.
    return m[0] * adj[0] + m[1] * adj[4] + m[2] * adj[8] + m[3] * adj[12];
}

matrix4 matrix4::inverse() const {
    const std::array<float, 16> adj = adjugate(m);
    const float det = m[0] * adj[0] + m[1] * adj[4] + m[2] * adj[8] + m[3] * adj[12];
    // The zero test is exact, so a nearly singular matrix is still divided and may give very large
    // elements. A determinant that overflowed or is NaN also yields the zero matrix, so callers
    // have one failure value to check.
    if (det == 0.0f || !std::isfinite(det)) return zero();
    matrix4 r;
    for (std::size_t i = 0; i < 16; ++i) r.m[i] = adj[i] / det;
    return r;
}

matrix4 matrix4::transposed() const {
    matrix4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r.at(row, col) = at(col, row);
    return r;
}

vec3 matrix4::multiply_point(vec3 p) const {
    // Setting w to 1 lets the translation column take effect.
    const vec4 h = *this * vec4{p.x, p.y, p.z, 1.0f};
    // A bottom row of 0, 0, 0, 1 keeps w at 1, and then the result agrees with multiply_point3x4.
    if (h.w == 0.0f) return {h.x, h.y, h.z};
    return {h.x / h.w, h.y / h.w, h.z / h.w};
}

vec3 matrix4::multiply_point3x4(vec3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

// Equals the vec4 product with w = 0. Scale still applies, so a unit direction may come back with
// another length.
vec3 matrix4::multiply_vector(vec3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

// The product applies b first, then a. It is built in a separate matrix, so assigning it back to
// one of the operands works.
matrix4 operator*(const matrix4& a, const matrix4& b) {
    matrix4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += a.at(row, k) * b.at(k, col);
            r.at(row, col) = s;
        }
    return r;
}

vec4 operator*(const matrix4& a, vec4 v) {
    return {a.at(0, 0) * v.x + a.at(0, 1) * v.y + a.at(0, 2) * v.z + a.at(0, 3) * v.w,
            a.at(1, 0) * v.x + a.at(1, 1) * v.y + a.at(1, 2) * v.z + a.at(1, 3) * v.w,
            a.at(2, 0) * v.x + a.at(2, 1) * v.y + a.at(2, 2) * v.z + a.at(2, 3) * v.w,
            a.at(3, 0) * v.x + a.at(3, 1) * v.y + a.at(3, 2) * v.z + a.at(3, 3) * v.w};
}

// There is no tolerance: a matrix times its inverse may differ from identity() by rounding, and a
// matrix holding NaN is unequal to itself.
bool operator==(const matrix4& a, const matrix4& b) { return a.m == b.m; }

} // namespace engine
