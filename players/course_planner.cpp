#include "players/course_planner.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/math/scalar.h"

namespace players {

namespace {

constexpr int heading_bins = 72;         // 5 degrees each
constexpr float reverse_factor = 2.5f;   // a metre backwards costs as much as this many forwards
constexpr float switch_cost = 6;         // metres' worth for stopping and changing direction
constexpr float turn_cost = 0.05f;       // per metre at full lock, so that straight routes win ties
constexpr float heuristic_weight = 1.4f;
constexpr float margin = 0.2f; // metres kept free around the body
constexpr float reach_margin = 0.01f; // metres added to the goal's reach against rounding
constexpr float unreachable = goal_distances::unreachable;

float rad(float degrees) { return degrees * engine::mathf::deg2rad; }

// The moves from each pose, in the order they are tried.
struct move_kind {
    std::int8_t direction; // +1 forward, -1 reverse
    float steer;           // -1 full left, 0 straight, 1 full right
};
constexpr move_kind moves[] = {{1, -1}, {1, 0}, {1, 1}, {-1, -1}, {-1, 0}, {-1, 1}};

// The body is covered by circles along its axis, each covering an equal slab of its length, corners included.
int circle_count(const vehicle_shape& v) { return std::max(1, static_cast<int>(std::ceil(v.length / v.width))); }

float circle_radius(const vehicle_shape& v) {
    const float half_w = v.width * 0.5f, half_slab = v.length / static_cast<float>(circle_count(v)) * 0.5f;
    return std::sqrt(half_w * half_w + half_slab * half_slab);
}

} // namespace

bool goal_area::contains(float x, float z) const {
    const float dx = x - centre.x, dz = z - centre.z;
    const float h = rad(centre.heading);
    const float along = dx * std::sin(h) + dz * std::cos(h);
    const float across = dx * std::cos(h) - dz * std::sin(h);
    return std::fabs(along) <= half_depth && std::fabs(across) <= half_width;
}

float clearance_for(const vehicle_shape& v, float cell) { return circle_radius(v) + margin + cell * 0.71f; }

course_planner::course_planner() : states_(1 << 15) {
    nodes_.reserve(1 << 14);
    open_.reserve(1 << 14);
}

plan_result course_planner::plan(const course_grid& grid, const vehicle_shape& v, pose start, const goal_area& goal,
                                 std::vector<route_point>& route, int slice) {
    if (!searching_ || !same_search(grid, v, start, goal)) begin(grid, v, start, goal);
    route.clear();
    const int found = run(slice);
    searching_ = found == still_searching;
    if (found == still_searching) return plan_result::searching;
    if (found == no_route) return plan_result::none;
    write_route(found, route);
    return plan_result::found;
}

bool course_planner::same_search(const course_grid& grid, const vehicle_shape& v, pose start,
                                 const goal_area& goal) const {
    const auto same = [](const pose& a, const pose& b) { return a.x == b.x && a.z == b.z && a.heading == b.heading; };
    return &grid == grid_ && grid.revision() == grid_revision_ && v.length == v_.length && v.width == v_.width &&
           v.steer_degrees_per_metre == v_.steer_degrees_per_metre && same(start, start_) &&
           same(goal.centre, goal_.centre) && goal.half_width == goal_.half_width &&
           goal.half_depth == goal_.half_depth;
}

void course_planner::begin(const course_grid& grid, const vehicle_shape& v, pose start, const goal_area& goal) {
    grid_ = &grid;
    grid_revision_ = grid.revision();
    area_ = grid.area();
    v_ = v;
    start_ = start;
    goal_ = goal;
    goal_sin_ = std::sin(goal.centre.heading * engine::mathf::deg2rad);
    goal_cos_ = std::cos(goal.centre.heading * engine::mathf::deg2rad);
    goal_reach_ = std::hypot(goal.half_width, goal.half_depth) + reach_margin;
    step_ = std::max(0.6f, area_.cell * 2.5f);
    substeps_ = std::clamp(static_cast<int>(std::ceil(step_ / (area_.cell * 0.5f))), 2, max_substeps);
    const int n = circle_count(v);
    const float slab = v.length / static_cast<float>(n);
    circles_.clear();
    for (int i = 0; i < n; ++i) circles_.push_back(-v.length * 0.5f + slab * (static_cast<float>(i) + 0.5f));
    lay_out_moves();
    to_goal_.reset(grid, goal);
    nodes_.clear();
    states_.clear();
    open_.clear();
    per_cell_ = 1 / area_.cell;
    taken_ = 0;
    expanded_ = 0;

    nodes_.push_back({start, -1, 0, -1, 0});
    const placed at_start = place(start);
    nodes_.back().key = at_start.key;
    push_open({at_start.h, 0});
    states_.try_emplace(at_start.key, {0, false});
}

// goal_area::contains with the sine and cosine of the goal's heading worked out once: the same sums, so the same
// answers, without two trigonometric calls per test.
bool course_planner::in_goal(float x, float z) const {
    const float dx = x - goal_.centre.x, dz = z - goal_.centre.z;
    const float along = dx * goal_sin_ + dz * goal_cos_;
    const float across = dx * goal_cos_ - dz * goal_sin_;
    return std::fabs(along) <= goal_.half_depth && std::fabs(across) <= goal_.half_width;
}

void course_planner::lay_out_moves() {
    arcs_.clear();
    bodies_.clear();
    for (const move_kind& m : moves) {
        // The arc driven from the origin facing +z, in small steps each turning about its middle.
        const float ds = step_ / static_cast<float>(substeps_) * static_cast<float>(m.direction);
        local_pose p{0, 0, 0};
        for (int i = 0; i < substeps_; ++i) {
            const float mid = rad(p.heading + m.steer * v_.steer_degrees_per_metre * ds * 0.5f);
            p.x += std::sin(mid) * ds;
            p.z += std::cos(mid) * ds;
            p.heading += m.steer * v_.steer_degrees_per_metre * ds;
            arcs_.push_back(p);
            const float h = rad(p.heading);
            for (float o : circles_) bodies_.push_back({p.x + std::sin(h) * o, p.z + std::cos(h) * o, 0});
        }
    }
}

void course_planner::push_open(open_entry e) {
    open_.push_back(e);
    std::push_heap(open_.begin(), open_.end(), std::greater<>());
}

course_planner::open_entry course_planner::pop_open() {
    std::pop_heap(open_.begin(), open_.end(), std::greater<>());
    const open_entry e = open_.back();
    open_.pop_back();
    return e;
}

int course_planner::run(int slice) {
    slice_expanded_ = 0;
    for (; !open_.empty() && taken_ < expansion_budget; ++taken_) {
        if (slice_expanded_ >= slice) return still_searching; // a slice of 0 or less expands nothing
        const open_entry e = pop_open();
        const node n = nodes_[static_cast<std::size_t>(e.id)];
        reached& here = *states_.get(n.key);
        if (here.closed) continue; // expanded before, from no greater cost
        here.closed = true;
        ++expanded_;
        ++slice_expanded_;
        if (in_goal(n.at.x, n.at.z)) return e.id;
        const float h = rad(n.at.heading);
        const facing f{std::sin(h), std::cos(h)};
        // No step of a move ends farther than its length from where it starts: from farther off than that, only
        // its end needs working out.
        const bool near_goal =
            std::hypot(n.at.x - goal_.centre.x, n.at.z - goal_.centre.z) <= step_ + goal_reach_;
        for (std::size_t m = 0; m < std::size(moves); ++m) move(n, e.id, m, f, near_goal);
    }
    return -1;
}

// The poses from the start to the node, each marked with the direction it was reached in.
void course_planner::write_route(int found, std::vector<route_point>& route) const {
    for (int id = found; id >= 0; id = nodes_[static_cast<std::size_t>(id)].parent) {
        const node& n = nodes_[static_cast<std::size_t>(id)];
        route.push_back({n.at, n.direction < 0});
    }
    std::reverse(route.begin(), route.end());
    // The start takes the direction of the first move.
    if (route.size() > 1) route.front().reverse = route[1].reverse;
}

course_planner::placed course_planner::place(const pose& p) {
    const float fc = std::floor((p.x - area_.min_x) * per_cell_);
    const float fr = std::floor((p.z - area_.min_z) * per_cell_);
    if (!(fc >= 0 && fr >= 0 && fc < static_cast<float>(area_.columns) && fr < static_cast<float>(area_.rows)))
        return {-1, unreachable};
    const std::size_t cell =
        static_cast<std::size_t>(fr) * static_cast<std::size_t>(area_.columns) + static_cast<std::size_t>(fc);
    // The heading's bin from the fraction of a whole turn, which needs no division.
    const float turns = p.heading * (1 / 360.0f);
    const int bin = std::clamp(static_cast<int>((turns - std::floor(turns)) * heading_bins), 0, heading_bins - 1);
    return {static_cast<std::int64_t>(cell) * heading_bins + bin, heuristic_weight * to_goal_.at(cell)};
}

void course_planner::move(const node& n, int id, std::size_t which, facing f, bool near_goal) {
    // The poses along the arc first, ended where one reaches the goal; the room at each is tested only when the end
    // is a state worth opening, which gives the same answers as testing along the way.
    const move_kind& m = moves[which];
    const auto along = [&](const local_pose& l) {
        return pose{n.at.x + l.x * f.cos + l.z * f.sin, n.at.z - l.x * f.sin + l.z * f.cos, n.at.heading + l.heading};
    };
    const local_pose* arc = &arcs_[which * static_cast<std::size_t>(substeps_)];
    int poses = substeps_;
    pose p = along(arc[substeps_ - 1]);
    if (near_goal) {
        poses = 0;
        while (poses < substeps_) {
            p = along(arc[poses++]);
            if (in_goal(p.x, p.z)) break; // the move ends where it reaches the goal
        }
    }
    const placed end = place(p);
    if (end.h == unreachable) return;
    const float driven = step_ * static_cast<float>(poses) / static_cast<float>(substeps_);
    float g = n.g + driven * (m.direction < 0 ? reverse_factor : 1.0f) + std::fabs(m.steer) * turn_cost * driven;
    if (n.direction != 0 && n.direction != m.direction) g += switch_cost;
    if (const reached* known = states_.get(end.key); known != nullptr && (known->closed || known->g <= g)) return;
    // The body's circles at each pose along the arc, all on free cells.
    const local_pose* body = &bodies_[which * static_cast<std::size_t>(substeps_) * circles_.size()];
    for (std::size_t i = 0; i < static_cast<std::size_t>(poses) * circles_.size(); ++i) {
        const pose c = along(body[i]);
        if (grid_->blocked(c.x, c.z)) return;
    }
    const auto [state, fresh] = states_.try_emplace(end.key, reached{g, false});
    if (!fresh) state->g = g;
    nodes_.push_back({p, end.key, g, id, m.direction});
    push_open({g + end.h, static_cast<int>(nodes_.size() - 1)});
}

std::optional<std::vector<route_point>> plan_route(const course_grid& grid, const vehicle_shape& v, pose start,
                                                   const goal_area& goal) {
    course_planner planner;
    std::vector<route_point> route;
    if (planner.plan(grid, v, start, goal, route) != plan_result::found) return std::nullopt;
    return route;
}

} // namespace players
