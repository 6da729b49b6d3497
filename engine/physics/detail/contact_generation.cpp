#include "engine/physics/detail/contact_generation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/detail/height_field_shape.h"
#include "engine/physics/detail/mat3.h"

namespace engine {

void manifold::add(const contact& c) {
    if (count < capacity) {
        points[static_cast<std::size_t>(count++)] = c;
        return;
    }
    // Full: the new point replaces the shallowest one if it is deeper.
    auto shallowest = std::min_element(points.begin(), points.end(),
                                       [](const contact& x, const contact& y) { return x.depth < y.depth; });
    if (shallowest->depth < c.depth) *shallowest = c;
}

float manifold::max_depth() const {
    float d = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < count; ++i) d = std::max(d, points[static_cast<std::size_t>(i)].depth);
    return d;
}

void manifold::flip() {
    for (int i = 0; i < count; ++i)
        points[static_cast<std::size_t>(i)].normal = -points[static_cast<std::size_t>(i)].normal;
}

namespace {

// Shapes that meet only along an edge line thinner than this, beside a face, are taken for neighbouring boxes
// (ground tiles) and not for a contact: metres.
constexpr float ghost_width = 0.005f;

bool sphere_sphere(vec3 ca, float ra, vec3 cb, float rb, float margin, manifold& m) {
    const vec3 delta = ca - cb;
    const float reach = ra + rb + margin;
    const float d2 = vec3::dot(delta, delta);
    if (d2 > reach * reach) return false;
    const float d = std::sqrt(d2);
    const vec3 n = d > 1e-6f ? delta / d : vec3::up();
    const vec3 on_a = ca - n * ra, on_b = cb + n * rb;
    m.add({(on_a + on_b) * 0.5f, n, ra + rb - d});
    return true;
}

// Sphere a against box b.
bool sphere_box(vec3 c, float r, const world_shape& box, float margin, manifold& m) {
    const vec3 l = box.to_local(c);
    const vec3 h = box.half_extents;
    const vec3 q{std::clamp(l.x, -h.x, h.x), std::clamp(l.y, -h.y, h.y), std::clamp(l.z, -h.z, h.z)};
    const vec3 delta = l - q;
    const float d2 = vec3::dot(delta, delta);
    if (d2 > 1e-12f) {
        if (d2 > (r + margin) * (r + margin)) return false;
        // Nearest to an edge or corner while hardly reaching past the plane of one of the faces there: the sphere
        // rides level with that face (on a neighbouring box), and an edge contact would be a ghost bump.
        int clamped = 0;
        float reach = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < 3; ++i)
            if (std::fabs(l[i]) > h[i]) {
                ++clamped;
                reach = std::min(reach, r - (std::fabs(l[i]) - h[i]));
            }
        if (clamped >= 2 && reach < ghost_width) return false;
        const float d = std::sqrt(d2);
        const vec3 n = box.rotation * (delta / d);
        const vec3 on_box = box.to_world(q);
        m.add({(on_box + (c - n * r)) * 0.5f, n, r - d});
        return true;
    }
    // Centre inside: out through the nearest face.
    std::size_t axis = 0;
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < 3; ++i) {
        const float gap = h[i] - std::fabs(l[i]);
        if (gap < best) {
            best = gap;
            axis = i;
        }
    }
    vec3 nl;
    nl[axis] = l[axis] >= 0 ? 1.0f : -1.0f;
    vec3 face = l;
    face[axis] = nl[axis] * h[axis];
    m.add({box.to_world(face), box.rotation * nl, r + best});
    return true;
}

bool capsule_box(const world_shape& cap, const world_shape& box, float margin, manifold& m) {
    const vec3 a = cap.segment_start(), b = cap.segment_end();
    const int before = m.count;
    sphere_box(a, cap.radius, box, margin, m);
    if (cap.half_length > 0) {
        sphere_box(b, cap.radius, box, margin, m);
        // The segment point nearest the box, by alternating projections (both sets are convex).
        vec3 s = closest_on_segment(box.centre, a, b);
        for (int i = 0; i < 4; ++i) s = closest_on_segment(closest_on_box(box, s), a, b);
        const float end_gap = std::min((s - a).sqr_length(), (s - b).sqr_length());
        if (end_gap > 1e-6f) sphere_box(s, cap.radius, box, margin, m);
    }
    return m.count > before;
}

struct box_frame {
    vec3 centre;
    vec3 axes[3];
    vec3 half;
};

box_frame frame_of(const world_shape& s) {
    const mat3 r = mat3::rotation(s.rotation);
    return {s.centre, {r.c0, r.c1, r.c2}, s.half_extents};
}

float extent_along(const box_frame& b, vec3 n) {
    return b.half.x * std::fabs(vec3::dot(b.axes[0], n)) + b.half.y * std::fabs(vec3::dot(b.axes[1], n)) +
           b.half.z * std::fabs(vec3::dot(b.axes[2], n));
}

void corners_of(const box_frame& b, std::array<vec3, 8>& out) {
    for (std::size_t i = 0; i < 8; ++i) {
        out[i] = b.centre + b.axes[0] * ((i & 1) ? b.half.x : -b.half.x) +
                 b.axes[1] * ((i & 2) ? b.half.y : -b.half.y) + b.axes[2] * ((i & 4) ? b.half.z : -b.half.z);
    }
}

// Contact points of incident box `inc` against a face of reference box `ref` whose outward normal is `out`
// (towards inc): inc's corners within `margin` of that face and over it. False when the two boxes only share an
// edge line across that face (their overlap beside the face is thinner than ghost_width): neighbouring ground
// tiles must not stop a box sliding over the seam.
bool face_contacts(const box_frame& ref, const box_frame& inc, vec3 out, vec3 normal, float margin,
                   const std::array<vec3, 8>& inc_corners, manifold& m) {
    // Corners this far past the face's sides still count: a corner leaving one tile (ruled out as a ghost there)
    // is still held by the next.
    constexpr float side_tolerance = ghost_width;
    std::size_t k = 3;
    for (std::size_t i = 0; i < 3; ++i)
        if (std::fabs(vec3::dot(ref.axes[i], out)) > 0.9999f) k = i;
    if (k == 3) return true; // no face of ref faces that way: nothing to add, nothing ruled out
    const vec3 rel = inc.centre - ref.centre;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i == k) continue;
        const float c = vec3::dot(rel, ref.axes[i]);
        const float e = extent_along(inc, ref.axes[i]);
        const float width = std::min(ref.half[i], c + e) - std::max(-ref.half[i], c - e);
        if (width < ghost_width) return false;
    }
    const float face = vec3::dot(out, ref.centre) + ref.half[k];
    for (const vec3& p : inc_corners) {
        const float depth = face - vec3::dot(out, p);
        if (depth < -margin) continue;
        const vec3 d = p - ref.centre;
        bool over = true;
        for (std::size_t i = 0; i < 3 && over; ++i)
            if (i != k && std::fabs(vec3::dot(d, ref.axes[i])) > ref.half[i] + side_tolerance) over = false;
        if (over) m.add({p, normal, depth});
    }
    return true;
}

// Separating axes of two oriented boxes; the axis of least overlap gives the normal (while apart: the axis of
// greatest separation). Face contacts take the corners of each box over the other's face; edge contacts the
// closest points of the two edges.
bool box_box(const world_shape& sa, const world_shape& sb, float margin, manifold& m) {
    const box_frame a = frame_of(sa), b = frame_of(sb);
    const vec3 t = b.centre - a.centre;
    float best_overlap = std::numeric_limits<float>::infinity();
    vec3 best_axis;
    bool best_is_face = true;
    auto test = [&](vec3 axis, bool face) {
        const float len2 = axis.sqr_length();
        if (len2 < 1e-10f) return true; // parallel edges: covered by the face axes
        const vec3 n = axis / std::sqrt(len2);
        const float overlap = extent_along(a, n) + extent_along(b, n) - std::fabs(vec3::dot(t, n));
        if (overlap < -margin) return false;
        // Edge axes must beat the faces clearly, so that resting boxes keep a stable face normal.
        const bool better =
            face ? overlap < best_overlap : overlap < best_overlap - 1e-4f - 0.05f * std::fabs(best_overlap);
        if (better) {
            best_overlap = overlap;
            best_axis = n;
            best_is_face = face;
        }
        return true;
    };
    for (const vec3& ax : a.axes)
        if (!test(ax, true)) return false;
    for (const vec3& ax : b.axes)
        if (!test(ax, true)) return false;
    for (const vec3& ea : a.axes)
        for (const vec3& eb : b.axes)
            if (!test(vec3::cross(ea, eb), false)) return false;
    // Normal from b towards a.
    const vec3 n = vec3::dot(t, best_axis) > 0 ? -best_axis : best_axis;
    std::array<vec3, 8> ca, cb;
    corners_of(a, ca);
    corners_of(b, cb);
    if (best_is_face) {
        const bool a_on_b = face_contacts(b, a, n, n, margin, ca, m);
        const bool b_on_a = face_contacts(a, b, -n, n, margin, cb, m);
        if (m.count > 0) return true;
        if (!a_on_b || !b_on_a || best_overlap < 0) return false;
    }
    // Edge contact (or a face contact without corners over the face): the support features along the normal.
    const float a_face = vec3::dot(n, a.centre) - extent_along(a, n);
    const float b_face = vec3::dot(n, b.centre) + extent_along(b, n);
    const float tol = 1e-3f * (1.0f + extent_along(a, n) + extent_along(b, n));
    vec3 fa[8], fb[8];
    int na = 0, nb = 0;
    for (const vec3& p : ca)
        if (vec3::dot(n, p) <= a_face + tol) fa[na++] = p;
    for (const vec3& p : cb)
        if (vec3::dot(n, p) >= b_face - tol) fb[nb++] = p;
    vec3 point;
    if (na == 2 && nb == 2) {
        vec3 c1, c2;
        closest_between_segments(fa[0], fa[1], fb[0], fb[1], c1, c2);
        point = (c1 + c2) * 0.5f;
    } else {
        vec3 sum;
        for (int i = 0; i < na; ++i) sum += fa[i];
        point = na > 0 ? sum / static_cast<float>(na) : a.centre;
    }
    m.add({point, n, best_overlap});
    return true;
}

// a and b by kind, where a's kind is not later than b's in shape_kind order, so each pair has one routine.
bool collide_ordered(const world_shape& a, const world_shape& b, float margin, manifold& m) {
    switch (a.kind) {
    case shape_kind::box:
        switch (b.kind) {
        case shape_kind::box:
            return box_box(a, b, margin, m);
        case shape_kind::sphere: {
            const bool hit = sphere_box(b.centre, b.radius, a, margin, m);
            m.flip();
            return hit;
        }
        case shape_kind::capsule: {
            const bool hit = capsule_box(b, a, margin, m);
            m.flip();
            return hit;
        }
        case shape_kind::height_field:
            return height_field_contacts(a, b, margin, m);
        }
        break;
    case shape_kind::sphere:
        switch (b.kind) {
        case shape_kind::sphere:
            return sphere_sphere(a.centre, a.radius, b.centre, b.radius, margin, m);
        case shape_kind::capsule: {
            const vec3 q = closest_on_segment(a.centre, b.segment_start(), b.segment_end());
            return sphere_sphere(a.centre, a.radius, q, b.radius, margin, m);
        }
        case shape_kind::height_field:
            return height_field_contacts(a, b, margin, m);
        case shape_kind::box:
            break;
        }
        break;
    case shape_kind::capsule:
        if (b.kind == shape_kind::capsule) {
            vec3 c1, c2;
            closest_between_segments(a.segment_start(), a.segment_end(), b.segment_start(), b.segment_end(), c1, c2);
            return sphere_sphere(c1, a.radius, c2, b.radius, margin, m);
        }
        if (b.kind == shape_kind::height_field) return height_field_contacts(a, b, margin, m);
        break;
    case shape_kind::height_field: // static ground against static ground: nothing
        break;
    }
    return false;
}

} // namespace

bool collide_shapes(const world_shape& a, const world_shape& b, float margin, manifold& out) {
    out.count = 0;
    if (static_cast<int>(a.kind) <= static_cast<int>(b.kind)) return collide_ordered(a, b, margin, out);
    const bool hit = collide_ordered(b, a, margin, out);
    out.flip();
    return hit;
}

} // namespace engine
