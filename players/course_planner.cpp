#include "players/course_planner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <queue>
#include <unordered_map>
#include <utility>

#include "engine/math/scalar.h"

namespace players {

namespace {

constexpr int heading_bins = 72;         // 5 degrees each
constexpr int expansion_budget = 150000; // nodes taken from the open list before the search gives up
constexpr float reverse_factor = 2.5f;   // a metre backwards costs as much as this many forwards
constexpr float switch_cost = 6;         // metres' worth for stopping and changing direction
constexpr float turn_cost = 0.05f;       // per metre at full lock, so that straight routes win ties
constexpr float heuristic_weight = 1.4f;
constexpr float margin = 0.2f; // metres kept free around the body

float rad(float degrees) { return degrees * engine::mathf::deg2rad; }

// The body is covered by circles along its axis, each covering an equal slab of its length, corners included.
int circle_count(const vehicle_shape& v) { return std::max(1, static_cast<int>(std::ceil(v.length / v.width))); }

std::vector<float> body_circles(const vehicle_shape& v) {
    const int n = circle_count(v);
    const float slab = v.length / static_cast<float>(n);
    std::vector<float> out;
    for (int i = 0; i < n; ++i) out.push_back(-v.length * 0.5f + slab * (static_cast<float>(i) + 0.5f));
    return out;
}

float circle_radius(const vehicle_shape& v) {
    const float half_w = v.width * 0.5f, half_slab = v.length / static_cast<float>(circle_count(v)) * 0.5f;
    return std::sqrt(half_w * half_w + half_slab * half_slab);
}

struct node {
    pose at;
    float g;
    int parent;
    std::int8_t direction; // +1 forward, -1 reverse, 0 the start
};

struct open_entry {
    float f;
    int id;
    bool operator>(const open_entry& o) const { return f > o.f; }
};

constexpr float unreachable = std::numeric_limits<float>::infinity();

// Metres from each cell to the goal for a vehicle that could turn on the spot (8 neighbours, around the blocked
// cells): the search's estimate of what is left, which leads it round walls and through gaps.
std::vector<float> distances_to_goal(const course_grid& grid, const goal_area& goal) {
    const grid_area& a = grid.area();
    const auto cells = static_cast<std::size_t>(a.columns) * static_cast<std::size_t>(a.rows);
    std::vector<float> d(cells, unreachable);
    std::vector<std::uint8_t> free(cells, 0);
    using entry = std::pair<float, int>;
    std::priority_queue<entry, std::vector<entry>, std::greater<>> open;
    for (int r = 0; r < a.rows; ++r)
        for (int c = 0; c < a.columns; ++c) {
            const float x = a.min_x + (static_cast<float>(c) + 0.5f) * a.cell;
            const float z = a.min_z + (static_cast<float>(r) + 0.5f) * a.cell;
            const int i = r * a.columns + c;
            free[static_cast<std::size_t>(i)] = grid.blocked(x, z) ? 0 : 1;
            if (free[static_cast<std::size_t>(i)] != 0 && goal.contains(x, z)) {
                d[static_cast<std::size_t>(i)] = 0;
                open.push({0.0f, i});
            }
        }
    constexpr int dc[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    constexpr int dr[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    const float diagonal = a.cell * 1.41421356f;
    while (!open.empty()) {
        const auto [g, i] = open.top();
        open.pop();
        if (g > d[static_cast<std::size_t>(i)]) continue;
        const int r = i / a.columns, c = i % a.columns;
        for (int k = 0; k < 8; ++k) {
            const int nr = r + dr[k], nc = c + dc[k];
            if (nr < 0 || nc < 0 || nr >= a.rows || nc >= a.columns) continue;
            const int n = nr * a.columns + nc;
            if (free[static_cast<std::size_t>(n)] == 0) continue;
            const float ng = g + (k < 4 ? a.cell : diagonal);
            if (ng < d[static_cast<std::size_t>(n)]) {
                d[static_cast<std::size_t>(n)] = ng;
                open.push({ng, n});
            }
        }
    }
    return d;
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

std::optional<std::vector<route_point>> plan_route(const course_grid& grid, const vehicle_shape& v, pose start,
                                                   const goal_area& goal) {
    const grid_area& area = grid.area();
    const float step = std::max(0.6f, area.cell * 2.5f);
    const int substeps = std::max(2, static_cast<int>(std::ceil(step / (area.cell * 0.5f))));
    const std::vector<float> circles = body_circles(v);

    const auto free_at = [&](const pose& p) {
        const float h = rad(p.heading);
        for (float o : circles)
            if (grid.blocked(p.x + std::sin(h) * o, p.z + std::cos(h) * o)) return false;
        return true;
    };
    const auto key_of = [&](const pose& p) -> std::int64_t {
        const auto col = static_cast<std::int64_t>(std::floor((p.x - area.min_x) / area.cell));
        const auto row = static_cast<std::int64_t>(std::floor((p.z - area.min_z) / area.cell));
        float hd = std::fmod(p.heading, 360.0f);
        if (hd < 0) hd += 360.0f;
        const auto bin = static_cast<std::int64_t>(hd / (360.0f / heading_bins)) % heading_bins;
        return (row * area.columns + col) * heading_bins + bin;
    };
    const std::vector<float> to_goal = distances_to_goal(grid, goal);
    const auto heuristic = [&](const pose& p) {
        const float fc = std::floor((p.x - area.min_x) / area.cell);
        const float fr = std::floor((p.z - area.min_z) / area.cell);
        if (!(fc >= 0 && fr >= 0 && fc < static_cast<float>(area.columns) && fr < static_cast<float>(area.rows)))
            return unreachable;
        return heuristic_weight * to_goal[static_cast<std::size_t>(fr) * static_cast<std::size_t>(area.columns) +
                                          static_cast<std::size_t>(fc)];
    };

    std::vector<node> nodes;
    nodes.reserve(1 << 16);
    // Per state reached: the least cost found so far, and whether it has been expanded.
    struct reached {
        float g;
        bool closed;
    };
    std::unordered_map<std::int64_t, reached> states;
    states.reserve(1 << 15);
    std::priority_queue<open_entry, std::vector<open_entry>, std::greater<>> open;
    nodes.push_back({start, 0, -1, 0});
    open.push({heuristic(start), 0});
    states[key_of(start)] = {0, false};

    int found = -1;
    for (int expanded = 0; !open.empty() && expanded < expansion_budget; ++expanded) {
        const open_entry e = open.top();
        open.pop();
        const node n = nodes[static_cast<std::size_t>(e.id)];
        reached& here = states[key_of(n.at)];
        if (here.closed) continue; // expanded before, from no greater cost
        here.closed = true;
        if (goal.contains(n.at.x, n.at.z)) {
            found = e.id;
            break;
        }
        for (std::int8_t direction : {std::int8_t{1}, std::int8_t{-1}}) {
            for (float steer : {-1.0f, 0.0f, 1.0f}) {
                pose p = n.at;
                bool clear = true;
                const float ds = step / static_cast<float>(substeps) * static_cast<float>(direction);
                float driven = 0;
                for (int i = 0; i < substeps && clear; ++i) {
                    const float mid = rad(p.heading + steer * v.steer_degrees_per_metre * ds * 0.5f);
                    p.x += std::sin(mid) * ds;
                    p.z += std::cos(mid) * ds;
                    p.heading += steer * v.steer_degrees_per_metre * ds;
                    driven += std::fabs(ds);
                    clear = free_at(p);
                    if (clear && goal.contains(p.x, p.z)) break; // the move ends where it reaches the goal
                }
                if (!clear) continue;
                const float h = heuristic(p);
                if (h == unreachable) continue;
                float g =
                    n.g + driven * (direction < 0 ? reverse_factor : 1.0f) + std::fabs(steer) * turn_cost * driven;
                if (n.direction != 0 && n.direction != direction) g += switch_cost;
                const auto [it, fresh] = states.try_emplace(key_of(p), reached{g, false});
                if (!fresh) {
                    if (it->second.closed || it->second.g <= g) continue;
                    it->second.g = g;
                }
                nodes.push_back({p, g, e.id, direction});
                open.push({g + h, static_cast<int>(nodes.size() - 1)});
            }
        }
    }
    if (found < 0) return std::nullopt;
    std::vector<route_point> route;
    for (int id = found; id >= 0; id = nodes[static_cast<std::size_t>(id)].parent) {
        const node& n = nodes[static_cast<std::size_t>(id)];
        route.push_back({n.at, n.direction < 0});
    }
    std::reverse(route.begin(), route.end());
    // The start takes the direction of the first move.
    if (route.size() > 1) route.front().reverse = route[1].reverse;
    return route;
}

} // namespace players
