#pragma once
// 3x3 float matrix for inertia tensors and box axes (the math library has no 3x3 type). Stored by columns.
#include "engine/math/quat.h"
#include "engine/math/vec3.h"

namespace engine {

struct mat3 {
    vec3 c0{1, 0, 0}, c1{0, 1, 0}, c2{0, 0, 1};

    static constexpr mat3 zero() { return {vec3{}, vec3{}, vec3{}}; }
    static constexpr mat3 diagonal(vec3 d) { return {vec3{d.x, 0, 0}, vec3{0, d.y, 0}, vec3{0, 0, d.z}}; }
    // The rotation's matrix: its columns are the rotated x, y and z axes.
    static constexpr mat3 rotation(quat q) { return {q * vec3::right(), q * vec3::up(), q * vec3::forward()}; }

    constexpr vec3 column(int i) const { return i == 0 ? c0 : (i == 1 ? c1 : c2); }
    constexpr vec3 row(int i) const {
        return i == 0 ? vec3{c0.x, c1.x, c2.x} : (i == 1 ? vec3{c0.y, c1.y, c2.y} : vec3{c0.z, c1.z, c2.z});
    }
    constexpr mat3 transposed() const { return {row(0), row(1), row(2)}; }
};

constexpr vec3 operator*(const mat3& m, vec3 v) { return m.c0 * v.x + m.c1 * v.y + m.c2 * v.z; }
constexpr mat3 operator*(const mat3& a, const mat3& b) { return {a * b.c0, a * b.c1, a * b.c2}; }

} // namespace engine
