// Character controllers walking a courtyard (ground, walls, crates and a low step) the way the first-person
// controller moves them: pressed to the ground while grounded, falling otherwise, turning when they meet something.
// 1, 30 and 300 of them move once per frame among 1,000 and 4,000 crates, on our side and on Bullet's (the anchor:
// its kinematic character controller on a pair-caching ghost object, given the same walk). Reported: the time per
// move on each side (ours: the frame less the frame of the same courtyard without walkers; Bullet's: its
// controllers' steps and the broad phase's upkeep of their ghost pairs, as its world step would make it), their
// ratio, the heap allocations per frame after warm-up (which must be 0), how often per move each side's walker was
// stopped (both follow one rule, so their routes are alike) and how far the two controllers' end points lie apart
// across the ground after a straight walk over open ground (which must be under 0.1 m). Bullet's controller settles
// its capsule some way into the ground it lands on (its own landing rule); that depth is reported, not compared.
#include <benchmark/benchmark.h>

#include <BulletDynamics/Character/btKinematicCharacterController.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <random>

#include "alloc_counter_impl.h"
#include "bullet_side.h"
#include "physics_scenes.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"

namespace {

using engine::vec3;
// This thread's CPU time in nanoseconds: other programs on a shared machine do not count.
double cpu_ns() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

constexpr float frame = 1.0f / 60.0f;
constexpr float speed = 3.0f;          // m/s
constexpr float capsule_radius = 0.5f; // both sides: a 2 m capsule
constexpr float step_height = 0.3f;

// The walk both sides follow: a heading that turns away from what stops it (less than half the walk made across
// the ground) and back to the middle near the walls, but not in the half second after a turn away: a walker
// stopped on its way in walks off first instead of heading straight back into the same crates.
struct heading_rule {
    float heading;
    float yard; // half width, metres
    int leaving = 0; // frames left before the walls turn it again
    long stops = 0;
    vec3 walk() const { return {std::cos(heading) * speed, 0, std::sin(heading) * speed}; }
    void after(vec3 before, vec3 p) {
        if (std::hypot(p.x - before.x, p.z - before.z) < 0.5f * speed * frame) {
            heading += 2.0f; // radians: turn away
            leaving = 30;    // frames
            ++stops;
        }
        if (leaving > 0)
            --leaving;
        else if (p.x * p.x + p.z * p.z > (yard - 5) * (yard - 5))
            heading = std::atan2(-p.z, -p.x);
    }
};

class walker : public engine::component_of<walker> {
public:
    explicit walker(heading_rule rule) : rule_(rule) {}

    void on_frame() override {
        auto* cc = object().get_component<engine::character_controller>();
        const float dt = engine::time().delta;
        fall_ = cc->is_grounded() ? -5.0f : fall_ - 9.81f * dt;
        const vec3 before = transform().position();
        cc->move((rule_.walk() + vec3{0, fall_, 0}) * dt);
        rule_.after(before, transform().position());
    }
    long stops() const { return rule_.stops; }

private:
    heading_rule rule_;
    float fall_ = 0;
};

// The scene as a shape list, built the same into both sides: 0.4 to 1.2 m crates spread so that there are about
// as many per square metre at either count.
struct yard_plan {
    std::vector<bench::scene_item> items;
    float half = 0;
    std::vector<vec3> starts;
    std::vector<float> headings;

    yard_plan(int crates, int walkers) {
        half = 40.0f * std::sqrt(static_cast<float>(crates) / 1000.0f) + 5.0f;
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(-half + 3, half - 3), size(0.4f, 1.2f), turn(0, 6.28f);
        items.push_back(bench::ground_slab(half + 5));
        for (int side = 0; side < 4; ++side) {
            const float s = side < 2 ? 1.0f : -1.0f;
            bench::scene_item wall;
            wall.position = side % 2 == 0 ? vec3{half * s, 1.5f, 0} : vec3{0, 1.5f, half * s};
            wall.size = side % 2 == 0 ? vec3{1, 3, 2 * half} : vec3{2 * half, 3, 1};
            items.push_back(wall);
        }
        for (int i = 0; i < crates; ++i) {
            bench::scene_item crate;
            const float h = size(rng);
            crate.position = {x(rng), h * 0.5f, x(rng)};
            crate.size = {size(rng), h, size(rng)};
            items.push_back(crate);
        }
        bench::scene_item step;
        step.position = {10, 0.15f, 10};
        step.size = {6, 0.3f, 6}; // a step it climbs
        items.push_back(step);
        for (int i = 0; i < walkers; ++i) {
            starts.push_back({x(rng), 0.05f, x(rng)}); // feet
            headings.push_back(turn(rng));
        }
    }
};

struct our_yard {
    engine::world w;
    engine::physics_world pw{w};

    our_yard(const yard_plan& plan, bool with_walkers) {
        for (const auto& it : plan.items) bench::build(w, it);
        if (!with_walkers) return;
        for (std::size_t i = 0; i < plan.starts.size(); ++i) add_walker(plan.starts[i], {plan.headings[i], plan.half});
    }
    engine::scene_object& add_walker(vec3 feet, heading_rule rule) {
        auto& o = w.create_object("walker");
        o.transform().set_position(feet);
        auto& cc = o.add_component<engine::character_controller>();
        cc.set_centre({0, 1.0f + cc.skin_width(), 0});
        cc.set_step_offset(step_height);
        o.add_component<walker>(rule);
        return o;
    }
};

struct bullet_yard {
    bench::bullet_side bt;
    btCapsuleShape capsule{capsule_radius, 2.0f - 2.0f * capsule_radius};
    struct walker_bt {
        std::unique_ptr<btPairCachingGhostObject> ghost;
        std::unique_ptr<btKinematicCharacterController> cc;
        heading_rule rule;
    };
    std::vector<walker_bt> walkers;

    explicit bullet_yard(const yard_plan& plan, bool with_walkers = true) {
        bt.keep_ghost_pairs();
        for (const auto& it : plan.items) bt.add(it);
        if (!with_walkers) return;
        for (std::size_t i = 0; i < plan.starts.size(); ++i) add_walker(plan.starts[i], {plan.headings[i], plan.half});
    }
    ~bullet_yard() {
        for (auto& k : walkers) bt.world().removeCollisionObject(k.ghost.get());
    }
    bullet_yard(const bullet_yard&) = delete;
    bullet_yard& operator=(const bullet_yard&) = delete;

    void add_walker(vec3 feet, heading_rule rule) {
        walker_bt k;
        k.ghost = std::make_unique<btPairCachingGhostObject>();
        btTransform t;
        t.setIdentity();
        t.setOrigin({feet.x, feet.y + 1.0f, feet.z}); // the capsule's middle
        k.ghost->setWorldTransform(t);
        k.ghost->setCollisionShape(&capsule);
        k.ghost->setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
        k.cc =
            std::make_unique<btKinematicCharacterController>(k.ghost.get(), &capsule, step_height, btVector3(0, 1, 0));
        k.cc->setGravity({0, -9.81f, 0});
        bt.world().addCollisionObject(k.ghost.get(), btBroadphaseProxy::CharacterFilter,
                                      btBroadphaseProxy::StaticFilter | btBroadphaseProxy::DefaultFilter);
        k.rule = rule;
        walkers.push_back(std::move(k));
    }
    // One move of every controller, as the world's step would make them.
    void move_all() {
        for (auto& k : walkers) {
            const btVector3 before = k.ghost->getWorldTransform().getOrigin();
            const vec3 walk = k.rule.walk() * frame;
            k.cc->setWalkDirection({walk.x, 0, walk.z});
            k.cc->updateAction(&bt.world(), frame);
            const btVector3 p = k.ghost->getWorldTransform().getOrigin();
            k.rule.after({before.x(), before.y(), before.z()}, {p.x(), p.y(), p.z()});
        }
        // The ghosts' pairs with what they have left behind go here, as in the world's step; kept otherwise, every
        // crate a walker ever passed would stay in its sweeps.
        bt.world().getBroadphase()->calculateOverlappingPairs(bt.world().getDispatcher());
    }
    long stops() const {
        long n = 0;
        for (const auto& k : walkers) n += k.rule.stops;
        return n;
    }
    vec3 feet(std::size_t i) const {
        const btVector3 p = walkers[i].ghost->getWorldTransform().getOrigin();
        return {p.x(), p.y() - 1.0f, p.z()};
    }
};

struct open_walk {
    double across = 0; // metres between the end points across the ground
    double sunk = 0;   // metres Bullet's feet ended below ours
};

// A straight two-second walk over open ground, from a drop of 5 cm.
open_walk open_ground_walk() {
    constexpr float half = 20.0f;
    yard_plan plan(0, 0);
    plan.items = {bench::ground_slab(half)}; // no walls either
    our_yard ours(plan, false);
    bullet_yard theirs(plan, false);
    const heading_rule straight{0.6f, 1000.0f};
    const vec3 start{-half * 0.5f, 0.05f, -half * 0.5f};
    auto& o = ours.add_walker(start, straight);
    theirs.add_walker(start, straight);
    for (int i = 0; i < 120; ++i) {
        ours.w.step(frame);
        theirs.move_all();
    }
    const vec3 a = o.transform().position(), b = theirs.feet(0);
    return {std::hypot(a.x - b.x, a.z - b.z), a.y - b.y};
}

// Nanoseconds of a frame of the courtyard without walkers: the world's and the physics' own share.
double empty_frame_ns(const yard_plan& plan) {
    our_yard empty(plan, false);
    for (int i = 0; i < 300; ++i) empty.w.step(frame);
    constexpr int frames = 2000;
    const double start = cpu_ns();
    for (int i = 0; i < frames; ++i) empty.w.step(frame);
    return (cpu_ns() - start) / frames;
}

void controllers_moving(benchmark::State& state) {
    const int walkers = static_cast<int>(state.range(0));
    const yard_plan plan(static_cast<int>(state.range(1)), walkers);
    const open_walk open = open_ground_walk();
    if (open.across > 0.1) state.SkipWithError("our controller and Bullet's part on open ground");
    const double empty = empty_frame_ns(plan);
    our_yard ours(plan, true);
    bullet_yard theirs(plan);
    constexpr int warm_up = 300; // frames: lists grow to the scene's size
    for (int i = 0; i < warm_up; ++i) {
        ours.w.step(frame);
        theirs.move_all();
    }
    std::size_t allocations = 0; // ours only
    long frames = 0;
    double spent = 0, spent_bt = 0;
    for (auto _ : state) {
        const std::size_t before = bench::allocations.load();
        const double start = cpu_ns();
        ours.w.step(frame);
        const double mid = cpu_ns();
        allocations += bench::allocations.load() - before;
        theirs.move_all();
        spent += mid - start;
        spent_bt += cpu_ns() - mid;
        ++frames;
    }
    const double n = static_cast<double>(frames) * walkers;
    const double per_move = (spent - empty * static_cast<double>(frames)) / n;
    const double per_move_bt = spent_bt / n;
    state.counters["ours_ns"] = per_move;
    state.counters["bullet_ns"] = per_move_bt;
    state.counters["ratio"] = per_move / per_move_bt;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["empty_frame_ns"] = empty;
    state.counters["open_ground_gap_m"] = open.across;
    state.counters["bullet_sunk_m"] = open.sunk;
    long our_stops = 0;
    for (const walker* k : ours.w.find_objects_of_type<walker>()) our_stops += k->stops();
    const double moves = static_cast<double>(frames + warm_up) * walkers;
    state.counters["ours_stops_per_move"] = static_cast<double>(our_stops) / moves;
    state.counters["bullet_stops_per_move"] = static_cast<double>(theirs.stops()) / moves;
    state.SetItemsProcessed(frames * walkers);
}

} // namespace

BENCHMARK(controllers_moving)
    ->ArgNames({"walkers", "crates"})
    ->ArgsProduct({{1, 30, 300}, {1000, 4000}})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
