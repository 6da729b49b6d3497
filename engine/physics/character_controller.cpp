#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/detail/contact_generation.h"
#include "engine/physics/detail/physics_world_parts.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
constexpr int max_slides = 4;            // sweeps per pass before the rest of the motion is dropped
constexpr float least_gap = 0.001f;      // metres kept from surfaces even with a skin width of 0
constexpr float ceiling_facing = -1e-3f; // normals with y below this face down
constexpr float tiny = 1e-12f;
constexpr float through_axis = 1e-4f; // metres: a contact this far on the side its way out leads to

// The normal of the face the sweep met, for telling ground from walls: a sweep that meets a box's edge or corner
// touches the face there that faces against the sweep (a step's top, for a sweep down onto its edge), not the
// rounded normal of the touch. Other shapes answer the touch's normal.
vec3 face_normal(const ray_hit& hit, vec3 direction) {
    if (hit.collider == nullptr || hit.collider->kind() != shape_kind::box) return hit.normal;
    const world_shape box = hit.collider->current_shape();
    const vec3 local = box.to_local(hit.point);
    constexpr float on_face = 1e-3f; // metres
    vec3 best = hit.normal;
    float best_fit = -2;
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::fabs(local[i]) < box.half_extents[i] - on_face) continue;
        vec3 axis;
        axis[i] = local[i] > 0 ? 1.0f : -1.0f;
        const vec3 n = box.rotation * axis;
        if (vec3::dot(n, direction) > -1e-4f) continue; // parallel to the sweep or facing away
        const float fit = vec3::dot(n, hit.normal);
        if (fit > best_fit) {
            best_fit = fit;
            best = n;
        }
    }
    return best;
}

// Takes out of `rest` the part heading into the surface of normal n.
vec3 along_surface(vec3 rest, vec3 n) {
    const float into = vec3::dot(rest, n);
    return into < 0 ? rest - n * into : rest;
}
} // namespace

struct character_controller::sweep_state {
    physics_world* pw = nullptr;
    vec3 pos;          // the object's position as the move goes
    vec3 off_a, off_b; // the capsule's end-sphere centres from pos
    float radius = 0;
    float gap = 0;    // kept from surfaces
    float feet_y = 0; // the capsule's lowest point when the move began
    collider_filter filter;
    std::uint64_t self = 0;
    vec3 direction; // of the whole motion, unit
    float left = 0; // metres the last sweep still had to go where it stopped
};

character_controller::character_controller(const character_controller& other)
    : component_of<character_controller, collider>(other), centre_(other.centre_), radius_(other.radius_),
      height_(other.height_), skin_width_(other.skin_width_), step_offset_(other.step_offset_),
      slope_limit_(other.slope_limit_) {}

bool character_controller::set_checked(float& field, float value, float lowest, const char* what) {
    if (!(value >= lowest) || !std::isfinite(value)) {
        log::error(std::string("character controller ") + what + " must be finite and at least " +
                   std::to_string(lowest) + "; kept");
        return false;
    }
    field = value;
    return true;
}

void character_controller::set_height(float metres) {
    if (set_checked(height_, metres, 0.0f, "height")) shape_changed();
}

void character_controller::set_radius(float metres) {
    if (set_checked(radius_, metres, 0.0f, "radius")) shape_changed();
}

void character_controller::set_centre(vec3 local) {
    if (!finite(local)) {
        log::error("character controller centre must be finite; kept");
        return;
    }
    centre_ = local;
    shape_changed();
}

void character_controller::set_skin_width(float metres) { set_checked(skin_width_, metres, 0.0f, "skin width"); }
void character_controller::set_step_offset(float metres) { set_checked(step_offset_, metres, 0.0f, "step offset"); }

void character_controller::set_slope_limit(float degrees) {
    if (set_checked(slope_limit_, degrees, 0.0f, "slope limit")) slope_limit_ = std::min(slope_limit_, 180.0f);
}

world_shape character_controller::shape_at(const pose& p) const {
    return capsule_shape_at(p, centre_, radius_, height_, capsule_axis::y);
}

vec3 character_controller::velocity() const { return active_and_enabled() ? velocity_ : vec3{}; }

bool character_controller::walkable(vec3 normal) const {
    return normal.y >= std::cos(slope_limit_ * mathf::deg2rad) - 1e-5f;
}

bool character_controller::sweep(sweep_state& s, vec3 direction, float distance, ray_hit& hit) const {
    const query_shape q{s.pos + s.off_a, s.pos + s.off_b, s.radius, s.self};
    if (!s.pw->parts_->queries.cast(q, direction, distance + s.gap, s.filter, hit)) {
        s.pos += direction * distance;
        s.left = 0;
        return false;
    }
    // Stop so that the gap is kept across the surface, not only along the way (grazing touches).
    const float back = s.gap / std::max(-vec3::dot(direction, hit.normal), 0.25f);
    const float travel = std::clamp(hit.distance - back, 0.0f, distance);
    s.pos += direction * travel;
    s.left = distance - travel;
    return true;
}

bool character_controller::ground(const sweep_state& s, const ray_hit& hit, vec3 face) const {
    return walkable(face) && hit.normal.y > 0 && hit.point.y <= s.feet_y + step_offset_ + s.gap;
}

void character_controller::touch(sweep_state& s, const ray_hit& hit, bool on_ground, vec3 face,
                                 collision_flags& flags) {
    if (on_ground)
        flags |= collision_flags::below;
    else if (face.y < ceiling_facing)
        flags |= collision_flags::above;
    else
        flags |= collision_flags::sides;
    if (delivering_) return; // a move made from a hit step: its touches are not reported again
    controller_hit h;
    h.controller = this;
    h.collider = hit.collider;
    h.rigid_body = hit.rigid_body;
    h.transform = hit.transform;
    h.object = hit.collider != nullptr ? &hit.collider->object() : nullptr;
    h.point = hit.point;
    h.normal = hit.normal;
    h.move_direction = s.direction;
    h.move_length = s.left;
    hits_.push_back(h);
}

collision_flags character_controller::attempt(sweep_state& s, vec3 motion, bool use_step, bool& landed_steep) {
    collision_flags flags = collision_flags::none;
    if (!delivering_) hits_.clear();
    landed_steep = false;
    const vec3 lateral{motion.x, 0, motion.z};
    ray_hit hit;

    // 1. Up: the motion's own rise, then the lift over steps.
    if (motion.y > 0 && sweep(s, vec3::up(), motion.y, hit)) touch(s, hit, false, face_normal(hit, vec3::up()), flags);
    float lifted = 0;
    if (use_step && step_offset_ > 0 && lateral.sqr_length() > tiny) {
        const float before = s.pos.y;
        sweep(s, vec3::up(), step_offset_, hit);
        lifted = s.pos.y - before;
    }

    // 2. Sideways, sliding.
    vec3 remaining = lateral;
    for (int i = 0; i < max_slides && remaining.sqr_length() > tiny; ++i) {
        const float length = remaining.length();
        const vec3 dir = remaining / length;
        const vec3 before = s.pos;
        if (!sweep(s, dir, length, hit)) break;
        const vec3 face = face_normal(hit, dir);
        const bool climb = ground(s, hit, face); // a ramp, or the edge of a step it may take
        touch(s, hit, climb, face, flags);
        vec3 n = hit.normal;
        if (!climb) { // a wall: hold the slide level
            n.y = 0;
            if (n.sqr_length() < tiny) break;
            n = n.normalized();
        }
        const vec3 rest = along_surface(dir * (length - (s.pos - before).length()), n);
        if (vec3::dot(rest, lateral) <= tiny) break; // turned back on itself: stuck in a corner
        remaining = rest;
    }

    // 3. Down: the motion's own fall and the lift taken back; a probe of the skin width when there is neither.
    vec3 down = {0, -(std::max(-motion.y, 0.0f) + lifted), 0};
    for (int i = 0; i < max_slides; ++i) {
        const float length = down.length();
        const vec3 dir = length > 0 ? down / length : vec3::down();
        const vec3 before = s.pos;
        if (!sweep(s, dir, length, hit)) break;
        const vec3 face = face_normal(hit, dir);
        const bool on_ground = ground(s, hit, face);
        touch(s, hit, on_ground, face, flags);
        if (on_ground) break;
        if (i == 0 && lifted > 0) landed_steep = true;
        down = along_surface(dir * (length - (s.pos - before).length()), hit.normal);
        if (down.sqr_length() < tiny) break;
    }
    return flags;
}

void character_controller::depenetrate(sweep_state& s) {
    constexpr int passes = 3;
    constexpr int tries = 4; // contacts tried per pass, deepest first, before the overlap is left as it is
    for (int pass = 0; pass < passes; ++pass) {
        const vec3 a = s.pos + s.off_a, b = s.pos + s.off_b;
        bool any = false;
        s.pw->parts_->queries.overlap({a, b, s.radius, s.self}, s.filter, &overlapping_, false, any);
        if (!any) return;
        world_shape mine;
        mine.kind = shape_kind::capsule;
        mine.centre = (a + b) * 0.5f;
        mine.half_length = (b - a).length() * 0.5f;
        mine.axis = mine.half_length > 0 ? (b - a).normalized() : vec3::up();
        mine.radius = s.radius;
        // The deepest contact shallower than `limit`: its depth (0 when none) and the way out of it. A contact whose
        // way out leads toward its own side of the capsule's axis is left out: the obstacle reaches past the axis
        // there (a beam grown into beyond its middle), and that way would take the capsule through it. A height
        // field is solid all the way down: up out of it is always the way.
        auto deepest_below = [&](float limit, vec3& out) {
            float deepest = 0;
            for (const collider* c : overlapping_) {
                manifold m;
                if (!collide_shapes(mine, c->current_shape(), 0.0f, m)) continue;
                const bool solid_below = c->kind() == shape_kind::height_field;
                for (int i = 0; i < m.count; ++i) {
                    const contact& p = m.points[static_cast<std::size_t>(i)];
                    if (!solid_below && vec3::dot(p.point - closest_on_segment(p.point, a, b), p.normal) > through_axis)
                        continue;
                    if (p.depth > deepest && p.depth < limit) {
                        deepest = p.depth;
                        out = p.normal;
                    }
                }
            }
            return deepest;
        };
        bool pushed = false;
        float limit = std::numeric_limits<float>::infinity();
        for (int attempt = 0; attempt < tries && !pushed; ++attempt) {
            vec3 out;
            const float deepest = deepest_below(limit, out);
            if (!(deepest > 0)) return;
            vec3 push = out * (deepest + s.gap);
            // Never down through walkable ground it stands on (a roof it stood up into, say): only the part of the
            // push along that ground is taken, none of it when the push points straight down.
            ray_hit floor;
            if (out.y < 0 &&
                s.pw->parts_->queries.cast({a, b, s.radius, s.self}, out, deepest + s.gap, s.filter, floor) &&
                floor.normal.y > 0 && walkable(face_normal(floor, out)))
                push = along_surface(push, floor.normal);
            if (push.sqr_length() > tiny) {
                s.pos += push;
                pushed = true;
            }
            limit = deepest;
        }
        if (!pushed) return;
    }
}

collision_flags character_controller::move(vec3 motion) {
    if (!active_and_enabled()) {
        velocity_ = {};
        return collision_flags::none;
    }
    if (!finite(motion)) {
        log::error("character controller '" + object().name() + "': motion must be finite; not moved");
        return collision_flags::none;
    }
    physics_world& pw = physics_world::ensure();
    pw.prepare_queries();
    // Every touch a move can make (up, the slides and the fall, twice when the lift is undone): no allocation later.
    hits_.reserve(2 * (1 + 2 * max_slides));
    engine::transform& t = transform();
    const vec3 start = t.position();
    const world_shape shape = shape_at({start, t.rotation(), t.lossy_scale()});

    sweep_state s0;
    s0.pw = &pw;
    s0.pos = start;
    s0.off_a = shape.segment_start() - start;
    s0.off_b = shape.segment_end() - start;
    s0.radius = shape.radius;
    s0.gap = std::max(skin_width_, least_gap);
    s0.feet_y = std::min(shape.segment_start().y, shape.segment_end().y) - shape.radius;
    s0.self = creation_serial();
    s0.direction = motion.normalized();
    int mask = no_layers;
    for (int l = 0; l < 32; ++l)
        if (pw.layers_collide(layer(), l)) mask |= layer_bit(l);
    s0.filter = {mask, false};

    depenetrate(s0);
    sweep_state s = s0;
    bool landed_steep = false;
    collision_flags flags = attempt(s, motion, true, landed_steep);
    if (landed_steep) { // the lift carried it onto ground too steep to stand on: try again without
        s = s0;
        flags = attempt(s, motion, false, landed_steep);
    }

    t.set_position(s.pos);
    shape_changed();                          // queries see the new place at once
    pw.parts_->registry.placed_itself(*this); // so the write is not read back as a move at the next refresh
    deliver_hits();
    flags_ = flags;
    grounded_ = has_any(flags, collision_flags::below);
    const float dt = world::current().time().delta;
    velocity_ = dt > 0 ? (s.pos - start) / dt : vec3{};
    return flags;
}

void character_controller::deliver_hits() {
    if (delivering_) return;
    delivering_ = true;
    scene_object& o = object();
    for (const controller_hit& h : hits_) {
        const std::size_t n = o.components().size();
        for (std::size_t i = 0; i < n && i < o.components().size(); ++i) {
            component* c = o.components()[i].get();
            if (!c->destroyed()) c->on_controller_hit(h);
        }
    }
    delivering_ = false;
}

} // namespace engine
