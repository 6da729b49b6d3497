/*
 * Answers collision queries against a terrain height grid: bounds, ray and shape casts, distances,
 * closest points and contacts. Each query first turns the placed field into a `grid`, a
 * short-lived view that borrows the height map, and nothing is kept between calls. for_triangles
 * then picks the grid triangles near a box, and exact tests per triangle decide. Casts go through
 * march, which walks that box along the path, while distances and start checks go through
 * distance_within. Box contacts skip the triangles and read the surface height at the box's
 * corners.
 */
#include "engine/physics/detail/height_field_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/physics/detail/sweep_features.h"
#include "engine/terrain/height_map.h"

namespace engine {

namespace {

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float edge_tolerance = 1e-6f; // rays along a shared edge hit one of its two triangles

struct triangle {
    vec3 a, b, c;
    vec3 n; // unit, upwards
    aabb box() const { return {vec3::min(a, vec3::min(b, c)), vec3::max(a, vec3::max(b, c))}; }
};

// Samples are spread evenly over the rectangle, with `corner` at its low x and z: a size.x of 100
// with 101 samples gives a dx of 1. Heights in the map are fractions that size.y scales.
struct grid {
    vec3 corner, size;
    const height_map* map = nullptr;
    int nx = 2, nz = 2; // samples per side
    float dx = 1, dz = 1;
    bool flat = false; // a map without a usable grid is flat at the corner's height

    float height(int i, int j) const { return flat ? 0.0f : map->at(i, j) * size.y; }
    vec3 vertex(int i, int j) const {
        return corner + vec3{static_cast<float>(i) * dx, height(i, j), static_cast<float>(j) * dz};
    }
    float cell() const { return std::max(dx, dz); }
};

// Must succeed before g is used; on failure g keeps its defaults, with a null map. The negated
// comparisons also turn away NaN sizes.
bool grid_of(const world_shape& s, grid& g) {
    const height_field_placement& f = s.field;
    if (f.heights == nullptr || !(f.size.x > 0) || !(f.size.z > 0)) return false;
    g.corner = f.corner;
    g.size = f.size;
    g.map = f.heights;
    g.flat = !f.heights->usable();
    g.nx = g.flat ? 2 : f.heights->resolution_x();
    // A flat field becomes one cell of two by two samples, so the divisions by n - 1 below stay
    // valid and the map's samples are never read.
    g.nz = g.flat ? 2 : f.heights->resolution_z();
    g.dx = g.size.x / static_cast<float>(g.nx - 1);
    g.dz = g.size.z / static_cast<float>(g.nz - 1);
    return true;
}

triangle make_triangle(vec3 a, vec3 b, vec3 c) { return {a, b, c, vec3::cross(b - a, c - a).normalized()}; }

// The two triangles of cell (i, j), split along its (i, j)-(i + 1, j + 1) diagonal.
std::array<triangle, 2> cell_triangles(const grid& g, int i, int j) {
    const vec3 v00 = g.vertex(i, j), v10 = g.vertex(i + 1, j), v01 = g.vertex(i, j + 1), v11 = g.vertex(i + 1, j + 1);
    // Both triangles are wound so that the normal's y is dx * dz before normalizing, which makes
    // it point up whatever the heights are. The order matters too: surface_at takes the first as
    // the half where v >= u.
    return {make_triangle(v00, v01, v11), make_triangle(v00, v11, v10)};
}

bool inside_xz(const grid& g, vec3 p) {
    return p.x >= g.corner.x && p.x <= g.corner.x + g.size.x && p.z >= g.corner.z && p.z <= g.corner.z + g.size.z;
}

// Surface height and normal over a point inside the rectangle.
float surface_at(const grid& g, vec3 p, vec3* normal = nullptr) {
    const float fx = (p.x - g.corner.x) / g.dx, fz = (p.z - g.corner.z) / g.dz;
    // The clamp puts a point on the far edge into the last cell: with nx = 5, fx = 4 gives i = 3
    // and u = 1. Points outside the rectangle read the height at its border.
    const int i = std::clamp(static_cast<int>(std::floor(fx)), 0, g.nx - 2);
    const int j = std::clamp(static_cast<int>(std::floor(fz)), 0, g.nz - 2);
    const float u = std::clamp(fx - static_cast<float>(i), 0.0f, 1.0f),
                v = std::clamp(fz - static_cast<float>(j), 0.0f, 1.0f);
    const float h00 = g.height(i, j), h10 = g.height(i + 1, j), h01 = g.height(i, j + 1), h11 = g.height(i + 1, j + 1);
    const auto tris = cell_triangles(g, i, j);
    const bool upper = v >= u;
    if (normal != nullptr) *normal = upper ? tris[0].n : tris[1].n;
    // Each half is the plane through its three corners, and both agree on the diagonal. With
    // heights h00 = 0, h10 = 2, h01 = 1, h11 = 4, the point u = 0.25, v = 0.5 gives 0 + 3 * 0.25 +
    // 1 * 0.5 = 1.25.
    const float h = upper ? h00 + (h11 - h01) * u + (h01 - h00) * v : h00 + (h10 - h00) * u + (h11 - h10) * v;
    return g.corner.y + h;
}

bool below_surface(const grid& g, vec3 p) { return inside_xz(g, p) && p.y < surface_at(g, p); }

// Calls visit(triangle) for the triangles of every cell the box's x-z extent touches whose bounds meet the box.
template <class F>
void for_triangles(const grid& g, const aabb& box, F&& visit) {
    // Needed before the clamps below, which would otherwise move a box lying wholly outside onto
    // the border cells.
    if (box.hi.x < g.corner.x || box.lo.x > g.corner.x + g.size.x || box.hi.z < g.corner.z ||
        box.lo.z > g.corner.z + g.size.z)
        return;
    const int i0 = std::clamp(static_cast<int>(std::floor((box.lo.x - g.corner.x) / g.dx)), 0, g.nx - 2);
    const int i1 = std::clamp(static_cast<int>(std::floor((box.hi.x - g.corner.x) / g.dx)), 0, g.nx - 2);
    const int j0 = std::clamp(static_cast<int>(std::floor((box.lo.z - g.corner.z) / g.dz)), 0, g.nz - 2);
    const int j1 = std::clamp(static_cast<int>(std::floor((box.hi.z - g.corner.z) / g.dz)), 0, g.nz - 2);
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            const float h00 = g.height(i, j), h10 = g.height(i + 1, j), h01 = g.height(i, j + 1),
                        h11 = g.height(i + 1, j + 1);
            // The cell's height range rejects most misses cheaply, before any triangle normal is
            // computed.
            const float lo = g.corner.y + std::min({h00, h10, h01, h11});
            const float hi = g.corner.y + std::max({h00, h10, h01, h11});
            if (box.lo.y > hi || box.hi.y < lo) continue;
            for (const triangle& t : cell_triangles(g, i, j))
                if (t.box().overlaps(box)) visit(t);
        }
}

// Tests p against the prism over the triangle along its normal, so p need not lie in the plane.
// The compared values are areas, hence a tolerance that grows with the squared length of the first
// edge: a length of 3 gives 1e-6 * 10 = 1e-5.
bool over_triangle(const triangle& t, vec3 p) {
    const float scale = edge_tolerance * (1.0f + (t.b - t.a).sqr_length());
    return vec3::dot(vec3::cross(t.b - t.a, p - t.a), t.n) >= -scale &&
           vec3::dot(vec3::cross(t.c - t.b, p - t.b), t.n) >= -scale &&
           vec3::dot(vec3::cross(t.a - t.c, p - t.c), t.n) >= -scale;
}

// Finds which corner, edge or face region p projects into. The order of the tests matters: the
// last lines hold only once all corners and edges are ruled out. va, vb and vc are the unscaled
// weights of the three corners.
vec3 closest_on_triangle(vec3 p, const triangle& t) {
    const vec3 ab = t.b - t.a, ac = t.c - t.a, ap = p - t.a;
    const float d1 = vec3::dot(ab, ap), d2 = vec3::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return t.a;
    const vec3 bp = p - t.b;
    const float d3 = vec3::dot(ab, bp), d4 = vec3::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return t.b;
    const float vc = d1 * d4 - d3 * d2;
    // d1 - d3 equals the squared length of ab. For an edge of length 4 and p one unit along it, d1
    // = 4 and d3 = -12, so the fraction is 4 / 16 = 0.25.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return t.a + ab * (d1 / (d1 - d3));
    const vec3 cp = p - t.c;
    const float d5 = vec3::dot(ab, cp), d6 = vec3::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return t.c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return t.a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return t.b + (t.c - t.b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denom = 1.0f / (va + vb + vc);
    return t.a + ab * (vb * denom) + ac * (vc * denom);
}

float segment_triangle_distance(vec3 a, vec3 b, const triangle& t) {
    const float da = vec3::dot(a - t.a, t.n), db = vec3::dot(b - t.a, t.n);
    // A segment piercing the face has distance 0. Ends at da = 3 and db = -1 cross the plane at 3
    // / 4 of the way. da != db avoids dividing by zero for a point or a segment parallel to the
    // plane; the end and edge tests below cover those.
    if (da * db <= 0 && da != db && over_triangle(t, a + (b - a) * (da / (da - db)))) return 0;
    float best = std::min((a - closest_on_triangle(a, t)).length(), (b - closest_on_triangle(b, t)).length());
    const std::array<vec3, 3> v{t.a, t.b, t.c};
    for (std::size_t k = 0; k < 3; ++k) {
        vec3 c1, c2;
        closest_between_segments(a, b, v[k], v[(k + 1) % 3], c1, c2);
        best = std::min(best, (c1 - c2).length());
    }
    return best;
}

// Front faces only: the field is solid beneath.
bool ray_triangle(vec3 o, vec3 d, float max_distance, const triangle& t, cast_result& out) {
    const float denom = vec3::dot(d, t.n);
    if (denom >= 0) return false;
    const float s0 = vec3::dot(o - t.a, t.n);
    if (s0 < 0) return false;
    // Counted in lengths of d, so d must be a unit vector for this to be a distance.
    const float dist = s0 / -denom;
    if (dist > max_distance) return false;
    const vec3 p = o + d * dist;
    if (!over_triangle(t, p)) return false;
    out = {dist, p, t.n};
    return true;
}

bool sphere_cast_triangle(vec3 o, float r, vec3 d, float max_distance, const triangle& t, cast_result& out) {
    bool found = false;
    cast_result c;
    const float denom = vec3::dot(d, t.n);
    const float s0 = vec3::dot(o - t.a, t.n);
    // The face can only be touched first when the sphere starts fully in front of its plane. The
    // touching point is then the centre minus n * r: s0 = 5, r = 1 and denom = -0.5 give a
    // distance of 8. A sphere starting nearer to the plane can still run into an edge.
    if (denom < 0 && s0 >= r) {
        const float dist = (s0 - r) / -denom;
        const vec3 p = o + d * dist - t.n * r;
        if (dist <= max_distance && over_triangle(t, p)) found |= keep_nearer(found, out, {dist, p, t.n});
    }
    const std::array<vec3, 3> v{t.a, t.b, t.c};
    for (std::size_t k = 0; k < 3; ++k)
        if (sweep_point_segment(o, r, d, max_distance, v[k], v[(k + 1) % 3], c)) found |= keep_nearer(found, out, c);
    return found;
}

bool capsule_cast_triangle(vec3 a, vec3 b, float r, vec3 d, float max_distance, const triangle& t, cast_result& out) {
    bool found = false;
    cast_result c;
    // Height over a plane changes evenly along the axis, so an end of the capsule reaches the face
    // first. The stretch between the ends needs testing only against corners and edges.
    for (const vec3 p : {a, b})
        if (sphere_cast_triangle(p, r, d, max_distance, t, c)) found |= keep_nearer(found, out, c);
    const std::array<vec3, 3> v{t.a, t.b, t.c};
    for (std::size_t k = 0; k < 3; ++k) {
        if (sweep_segment_point(a, b, r, d, max_distance, v[k], c)) found |= keep_nearer(found, out, c);
        if (sweep_segment_segment(a, b, r, d, max_distance, v[k], v[(k + 1) % 3], c))
            found |= keep_nearer(found, out, c);
    }
    return found;
}

// Least distance from the segment a-b (a point when a == b) to the surface, looking as far as `reach`: farther
// surfaces may read as infinitely far. Negative (minus that distance, at least `reach` deep when nothing was found)
// when an end lies below the surface.
float distance_within(const grid& g, vec3 a, vec3 b, float reach) {
    // Growing the box by `reach` includes each triangle within that distance, so results up to
    // `reach` are exact. A larger finite result is only an upper bound, as a nearer triangle may
    // lie outside the box.
    const aabb box = aabb{vec3::min(a, b), vec3::max(a, b)}.expanded(reach);
    float best = inf;
    for_triangles(g, box, [&](const triangle& t) { best = std::min(best, segment_triangle_distance(a, b, t)); });
    // Checked after the search, so that depth is measured too. With a reach of 0.5, a point 3
    // under the surface finds no triangle and reads -0.5.
    if (below_surface(g, a) || below_surface(g, b)) return best < inf ? -best : -reach;
    return best;
}

// The nearest hit of a shape whose start bounds are `start` moving along d: the path is walked in pieces of a few
// cells, and the first piece with a hit within it gives the answer. hit(triangle, limit, out) casts the shape at
// one triangle up to `limit`.
template <class F>
bool march(const grid& g, const world_shape& field, const aabb& start, vec3 d, float max_distance, F&& hit,
           cast_result& out) {
    // Where the moving bounds are over the field's bounds at all.
    const aabb fb = height_field_bounds(field);
    float t0 = 0, t1 = max_distance;
    for (std::size_t k = 0; k < 3; ++k) {
        // For a field from x = 0 to 100 and a shape from -8 to -6, the overlapping offsets are 6
        // to 108; with d.x = 0.5 that is from 12 to 216 along the path.
        const float lo = fb.lo[k] - start.hi[k], hi = fb.hi[k] - start.lo[k]; // offsets that overlap
        // Without movement along this axis the shape overlaps the field's range all the way or not
        // at all; dividing by d[k] would be meaningless.
        if (std::fabs(d[k]) < 1e-12f) {
            if (lo > 0 || hi < 0) return false;
            continue;
        }
        float a = lo / d[k], b = hi / d[k];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    // Pieces grow with the cell size and the shape, so that each step looks at a small patch of
    // cells even on a long cast.
    const float piece = 4.0f * g.cell() + (start.hi - start.lo).length();
    for (float from = t0; from <= t1;) {
        const float to = std::min(t1, from + piece);
        const aabb box = aabb{start.lo + d * from, start.hi + d * from}.merged({start.lo + d * to, start.hi + d * to});
        bool found = false;
        for_triangles(g, box, [&](const triangle& t) {
            cast_result c;
            // Hits beyond `to` are refused because a nearer triangle could lie in the next piece,
            // outside this box. Once one is found, its distance becomes the limit for the rest.
            if (hit(t, found ? std::min(out.distance, to) : to, c)) found |= keep_nearer(found, out, c);
        });
        if (found) return true;
        if (to >= t1) break;
        from = to;
    }
    return false;
}

// One contact of a sphere with the surface, or none.
bool sphere_contact(const grid& g, vec3 c, float r, float margin, manifold& m) {
    const float reach = r + margin;
    float best = inf;
    vec3 q, n;
    for_triangles(g, aabb{c, c}.expanded(reach), [&](const triangle& t) {
        const vec3 p = closest_on_triangle(c, t);
        const float d2 = (c - p).sqr_length();
        if (d2 < best) {
            best = d2;
            q = p;
            n = t.n;
        }
    });
    const bool below = below_surface(g, c);
    if (below) {
        // The centre lies under the surface but no triangle was in range, so nearest-point data is
        // missing and the vertical one stands in.
        if (!(best < inf)) { // deeper than the search reached: straight up to the surface
            q = {c.x, surface_at(g, c, &n), c.z};
            best = (q - c).sqr_length();
        }
        // The contact sits midway between the surface point and the sphere's far side along the
        // normal. A centre under the surface adds its distance to the radius: r = 0.5 at 0.2 below
        // gives a depth of 0.7.
        m.add({(q + (c - n * r)) * 0.5f, n, r + std::sqrt(best)});
        return true;
    }
    // Written negated so that it reads as "nothing close enough"; an infinite `best` ends here as
    // well.
    if (!(best <= reach * reach)) return false;
    const float dist = std::sqrt(best);
    // Pointing from the nearest surface point to the centre pushes a sphere off a ridge or corner
    // properly. With the centre practically on the surface that direction is undefined, and the
    // triangle's normal stays.
    if (dist > 1e-6f) n = (c - q) / dist;
    // Negative while the sphere is still apart but within the margin: r = 0.5 at a distance of
    // 0.52 gives -0.02.
    m.add({(q + (c - n * r)) * 0.5f, n, r - dist});
    return true;
}

bool box_contacts(const grid& g, const world_shape& box, float margin, manifold& m) {
    const vec3 h = box.half_extents;
    const int before = m.count;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose the signs: i = 5 is the corner +x, -y, +z.
        const vec3 p = box.to_world({(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
        if (!inside_xz(g, p)) continue;
        vec3 n;
        const float surface = surface_at(g, p, &n);
        // Scaling the vertical gap by n.y gives the distance to the slope's plane: 0.1 above a
        // slope with n.y = 0.5 is a gap of 0.05.
        const float gap = (p.y - surface) * n.y; // along the normal, from the surface's plane there
        if (gap > margin) continue;
        m.add({p, n, -gap});
    }
    return m.count > before;
}

} // namespace

aabb height_field_bounds(const world_shape& s) {
    grid g;
    // A field that cannot be placed shrinks to a single point at its corner.
    if (!grid_of(s, g)) return {s.field.corner, s.field.corner};
    const float lo = g.flat ? 0.0f : g.map->lowest() * g.size.y;
    const float hi = g.flat ? 0.0f : g.map->highest() * g.size.y;
    return {g.corner + vec3{0, lo, 0}, g.corner + vec3{g.size.x, hi, g.size.z}};
}

bool height_field_ray(const world_shape& s, vec3 origin, vec3 direction, float max_distance, cast_result& out) {
    grid g;
    if (!grid_of(s, g) || below_surface(g, origin)) return false;
    return march(
        g, s, {origin, origin}, direction, max_distance,
        [&](const triangle& t, float limit, cast_result& c) { return ray_triangle(origin, direction, limit, t, c); },
        out);
}

bool height_field_sphere_cast(const world_shape& s, vec3 origin, float radius, vec3 direction, float max_distance,
                              cast_result& out) {
    grid g;
    // Searching only as far as the radius is enough, since the result is just compared with it. A
    // sphere that exactly touches the surface may still start its cast.
    if (!grid_of(s, g) || distance_within(g, origin, origin, radius) < radius) return false;
    return march(
        g, s, aabb{origin, origin}.expanded(radius), direction, max_distance,
        [&](const triangle& t, float limit, cast_result& c) {
            return sphere_cast_triangle(origin, radius, direction, limit, t, c);
        },
        out);
}

bool height_field_capsule_cast(const world_shape& s, vec3 a, vec3 b, float radius, vec3 direction, float max_distance,
                               cast_result& out) {
    grid g;
    if (!grid_of(s, g) || distance_within(g, a, b, radius) < radius) return false;
    return march(
        g, s, aabb{vec3::min(a, b), vec3::max(a, b)}.expanded(radius), direction, max_distance,
        [&](const triangle& t, float limit, cast_result& c) {
            return capsule_cast_triangle(a, b, radius, direction, limit, t, c);
        },
        out);
}

float height_field_point_distance(const world_shape& s, vec3 p) {
    grid g;
    // A field that cannot be placed reads as infinitely far.
    return grid_of(s, g) ? distance_within(g, p, p, g.cell()) : inf;
}

float height_field_segment_distance(const world_shape& s, vec3 a, vec3 b) {
    grid g;
    return grid_of(s, g) ? distance_within(g, a, b, g.cell()) : inf;
}

bool height_field_overlaps_capsule(const world_shape& s, vec3 a, vec3 b, float radius) {
    grid g;
    // Touching counts as overlap here, unlike in the casts' start checks, which let a touching
    // shape move.
    return grid_of(s, g) && distance_within(g, a, b, radius) <= radius;
}

vec3 height_field_closest_point(const world_shape& s, vec3 p) {
    grid g;
    if (!grid_of(s, g) || below_surface(g, p)) return p;
    float best = inf;
    vec3 q = p;
    // Reaching down to the field's lowest point ensures that the surface straight below p is in
    // the box when p is over the rectangle: p.y = 30 over a lowest height of 10 searches 20
    // around. If nothing is found, p itself is returned.
    const float reach = std::max(g.cell(), p.y - height_field_bounds(s).lo.y);
    for_triangles(g, aabb{p, p}.expanded(reach), [&](const triangle& t) {
        const vec3 c = closest_on_triangle(p, t);
        if (const float d2 = (c - p).sqr_length(); d2 < best) {
            best = d2;
            q = c;
        }
    });
    return q;
}

bool height_field_contacts(const world_shape& other, const world_shape& field, float margin, manifold& out) {
    grid g;
    if (!grid_of(field, g)) return false;
    switch (other.kind) {
    case shape_kind::sphere:
        return sphere_contact(g, other.centre, other.radius, margin, out);
    case shape_kind::capsule: {
        // The capsule is handled as up to three spheres, and any of them may add a contact, so
        // success is read from the count.
        const int before = out.count;
        sphere_contact(g, other.segment_start(), other.radius, margin, out);
        // With no length both ends coincide, and a second sphere would only repeat the first
        // contact.
        if (other.half_length > 0) {
            sphere_contact(g, other.segment_end(), other.radius, margin, out);
            // A long capsule also gets its middle tested, so that ground rising between the ends
            // is felt: with a radius of 0.5, a half length of 0.9 tests three spheres and 0.4
            // tests two.
            if (other.half_length > other.radius) sphere_contact(g, other.centre, other.radius, margin, out);
        }
        return out.count > before;
    }
    case shape_kind::box:
        return box_contacts(g, other, margin, out);
    case shape_kind::height_field:
        return false;
    }
    return false;
}

} // namespace engine
