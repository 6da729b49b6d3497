#include "players/course_planner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <queue>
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

// goal_area::contains with the sine and cosine of the goal's heading worked out once: the same sums, so the same
// answers, without two trigonometric calls per test.
class goal_test {
public:
    explicit goal_test(const goal_area& goal)
        : goal_(goal), sin_(std::sin(goal.centre.heading * engine::mathf::deg2rad)),
          cos_(std::cos(goal.centre.heading * engine::mathf::deg2rad)) {}
    bool contains(float x, float z) const {
        const float dx = x - goal_.centre.x, dz = z - goal_.centre.z;
        const float along = dx * sin_ + dz * cos_;
        const float across = dx * cos_ - dz * sin_;
        return std::fabs(along) <= goal_.half_depth && std::fabs(across) <= goal_.half_width;
    }

private:
    const goal_area& goal_;
    float sin_, cos_;
};

// The search's states by key (position cell and heading bin): open addressing, linear probing, grown at half full.
// Keys are never negative.
template <class Value>
class state_table {
public:
    explicit state_table(std::size_t capacity) : slots_(capacity) {}
    // The state's value, and true when it was not there before (then set to `fresh`).
    std::pair<Value*, bool> try_emplace(std::int64_t key, const Value& fresh) {
        if (2 * (size_ + 1) > slots_.size()) grow();
        slot& s = find(key);
        if (s.key == key) return {&s.value, false};
        s = {key, fresh};
        ++size_;
        return {&s.value, true};
    }
    // Null when not there.
    Value* get(std::int64_t key) {
        slot& s = find(key);
        return s.key == key ? &s.value : nullptr;
    }

private:
    struct slot {
        std::int64_t key = -1; // -1: empty
        Value value{};
    };
    slot& find(std::int64_t key) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = static_cast<std::size_t>((static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
        while (slots_[i].key != -1 && slots_[i].key != key) i = (i + 1) & mask;
        return slots_[i];
    }
    void grow() {
        std::vector<slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const slot& s : old)
            if (s.key != -1) find(s.key) = s;
    }
    std::vector<slot> slots_; // a power of two
    std::size_t size_ = 0;
};

// Metres from each cell to the goal for a vehicle that could turn on the spot (8 neighbours, around the blocked
// cells): the search's estimate of what is left, which leads it round walls and through gaps.
std::vector<float> distances_to_goal(const course_grid& grid, const goal_test& goal) {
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

namespace {

// One search over (position, heading): the moves from each pose, the states reached and the open list ordered by
// cost plus the estimate to the goal.
class route_search {
public:
    route_search(const course_grid& grid, const vehicle_shape& v, const goal_area& goal)
        : grid_(grid), area_(grid.area()), v_(v), goal_(goal), step_(std::max(0.6f, area_.cell * 2.5f)),
          substeps_(std::clamp(static_cast<int>(std::ceil(step_ / (area_.cell * 0.5f))), 2, max_substeps)), circles_(body_circles(v)),
          to_goal_(distances_to_goal(grid, goal_)), states_(1 << 15) {
        nodes_.reserve(1 << 14);
    }

    // The node that reached the goal, or -1 when the budget ran out first.
    int run(pose start) {
        nodes_.push_back({start, 0, -1, 0});
        open_.push({heuristic(start), 0});
        states_.try_emplace(key_of(start), {0, false});
        for (int expanded = 0; !open_.empty() && expanded < expansion_budget; ++expanded) {
            const open_entry e = open_.top();
            open_.pop();
            const node n = nodes_[static_cast<std::size_t>(e.id)];
            reached& here = *states_.get(key_of(n.at));
            if (here.closed) continue; // expanded before, from no greater cost
            here.closed = true;
            if (goal_.contains(n.at.x, n.at.z)) return e.id;
            for (std::int8_t direction : {std::int8_t{1}, std::int8_t{-1}})
                for (float steer : {-1.0f, 0.0f, 1.0f}) move(n, e.id, direction, steer);
        }
        return -1;
    }

    // The poses from the start to the node, each marked with the direction it was reached in.
    std::vector<route_point> route_to(int found) const {
        std::vector<route_point> route;
        for (int id = found; id >= 0; id = nodes_[static_cast<std::size_t>(id)].parent) {
            const node& n = nodes_[static_cast<std::size_t>(id)];
            route.push_back({n.at, n.direction < 0});
        }
        std::reverse(route.begin(), route.end());
        // The start takes the direction of the first move.
        if (route.size() > 1) route.front().reverse = route[1].reverse;
        return route;
    }

private:
    static constexpr int max_substeps = 16; // a move of 2.5 cells is tested at most each half cell: 5
    // Per state reached: the least cost found so far, and whether it has been expanded.
    struct reached {
        float g;
        bool closed;
    };

    // Whether the body's circles all stand on free cells.
    bool free_at(const pose& p) {
        const turn& t = turned(rad(p.heading));
        for (float o : circles_)
            if (grid_.blocked(p.x + t.sin * o, p.z + t.cos * o)) return false;
        return true;
    }

    // The sine and cosine of an angle in radians, kept for the last angle asked: a straight move asks the same
    // angle at each of its steps and again for the room at each.
    struct turn {
        float angle, sin, cos;
    };
    const turn& turned(float angle) {
        if (!(angle == last_turn_.angle)) last_turn_ = {angle, std::sin(angle), std::cos(angle)};
        return last_turn_;
    }

    std::int64_t key_of(const pose& p) const {
        const auto col = static_cast<std::int64_t>(std::floor((p.x - area_.min_x) / area_.cell));
        const auto row = static_cast<std::int64_t>(std::floor((p.z - area_.min_z) / area_.cell));
        float hd = std::fmod(p.heading, 360.0f);
        if (hd < 0) hd += 360.0f;
        const auto bin = static_cast<std::int64_t>(hd / (360.0f / heading_bins)) % heading_bins;
        return (row * area_.columns + col) * heading_bins + bin;
    }

    float heuristic(const pose& p) const {
        const float fc = std::floor((p.x - area_.min_x) / area_.cell);
        const float fr = std::floor((p.z - area_.min_z) / area_.cell);
        if (!(fc >= 0 && fr >= 0 && fc < static_cast<float>(area_.columns) && fr < static_cast<float>(area_.rows)))
            return unreachable;
        return heuristic_weight * to_goal_[static_cast<std::size_t>(fr) * static_cast<std::size_t>(area_.columns) +
                                           static_cast<std::size_t>(fc)];
    }

    // One move from n: an arc at the steering (-1 full left, 0 straight, 1 full right) in the direction, in small
    // steps each tested for room, ended early where it reaches the goal; a clear move to a state not reached as
    // cheaply is opened.
    void move(const node& n, int id, std::int8_t direction, float steer) {
        // The poses along the arc first, ended where one reaches the goal; the room at each is tested only when
        // the end is a state worth opening, which gives the same answers as testing along the way.
        pose along[max_substeps];
        pose p = n.at;
        const float ds = step_ / static_cast<float>(substeps_) * static_cast<float>(direction);
        float driven = 0;
        int poses = 0;
        for (int i = 0; i < substeps_; ++i) {
            const turn& mid = turned(rad(p.heading + steer * v_.steer_degrees_per_metre * ds * 0.5f));
            p.x += mid.sin * ds;
            p.z += mid.cos * ds;
            p.heading += steer * v_.steer_degrees_per_metre * ds;
            driven += std::fabs(ds);
            along[poses++] = p;
            if (goal_.contains(p.x, p.z)) break; // the move ends where it reaches the goal
        }
        const float h = heuristic(p);
        if (h == unreachable) return;
        float g = n.g + driven * (direction < 0 ? reverse_factor : 1.0f) + std::fabs(steer) * turn_cost * driven;
        if (n.direction != 0 && n.direction != direction) g += switch_cost;
        const std::int64_t key = key_of(p);
        if (const reached* known = states_.get(key); known != nullptr && (known->closed || known->g <= g)) return;
        for (int i = 0; i < poses; ++i)
            if (!free_at(along[i])) return;
        const auto [state, fresh] = states_.try_emplace(key, reached{g, false});
        if (!fresh) state->g = g;
        nodes_.push_back({p, g, id, direction});
        open_.push({g + h, static_cast<int>(nodes_.size() - 1)});
    }

    const course_grid& grid_;
    const grid_area& area_;
    const vehicle_shape& v_;
    const goal_test goal_;
    const float step_;   // metres of one move
    const int substeps_; // room tests along a move
    const std::vector<float> circles_;
    const std::vector<float> to_goal_; // per cell
    std::vector<node> nodes_;
    state_table<reached> states_;
    turn last_turn_{std::numeric_limits<float>::quiet_NaN(), 0, 0}; // NaN: none yet
    std::priority_queue<open_entry, std::vector<open_entry>, std::greater<>> open_;
};

} // namespace

std::optional<std::vector<route_point>> plan_route(const course_grid& grid, const vehicle_shape& v, pose start,
                                                   const goal_area& goal) {
    route_search search(grid, v, goal);
    const int found = search.run(start);
    if (found < 0) return std::nullopt;
    return search.route_to(found);
}

} // namespace players
