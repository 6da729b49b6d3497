#pragma once
// 4x4 float matrix for affine transforms of column vectors: p' = M * p. Stored column by column;
// at(row, col) reads an element. trs(t, r, s) scales first, then rotates, then translates.
#include <array>

#include "engine/math/quat.h"
#include "engine/math/vec3.h"
#include "engine/math/vec4.h"

namespace engine {

struct matrix4 {
    // Column-major: element (row, col) is m[col * 4 + row]. Zero-initialised.
    std::array<float, 16> m{};

    static constexpr matrix4 zero() { return {}; }
    static constexpr matrix4 identity() {
        matrix4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }
    static matrix4 translate(vec3 t);
    static matrix4 rotate(quat r);
    static matrix4 scale(vec3 s);
    static matrix4 trs(vec3 t, quat r, vec3 s);

    constexpr float& at(int row, int col) { return m[static_cast<std::size_t>(col * 4 + row)]; }
    constexpr float at(int row, int col) const { return m[static_cast<std::size_t>(col * 4 + row)]; }
    vec4 column(int col) const;
    vec4 row(int row) const;

    float determinant() const;
    // The inverse; a singular matrix (determinant 0) gives the zero matrix.
    matrix4 inverse() const;
    matrix4 transposed() const;

    // Full projective transform of a point (divides by w; a w of 0 leaves the point undivided).
    vec3 multiply_point(vec3 p) const;
    // Affine transform of a point (ignores the bottom row); faster, exact for TRS matrices.
    vec3 multiply_point3x4(vec3 p) const;
    // Transform of a direction: no translation.
    vec3 multiply_vector(vec3 v) const;
};

matrix4 operator*(const matrix4& a, const matrix4& b);
vec4 operator*(const matrix4& a, vec4 v);
bool operator==(const matrix4& a, const matrix4& b); // element-wise exact
inline bool operator!=(const matrix4& a, const matrix4& b) { return !(a == b); }

} // namespace engine
