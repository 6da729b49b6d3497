// Non-player characters, whole: each on a 140 x 140 m yard of walls with a navigation mesh, with its agent moved
// through the animator, a two-layer animator controller over mapped bones, a field of view, a look-at, foot IK and
// footsteps, and a behaviour core that patrols four points of its own, follows the player once it sees him and
// patrols again when it loses him. The player circles the yard, so some characters always see and follow him.
// Goal: 30 characters under 0.3 ms a frame, 300 under 3 ms, the cost per character at 300 within 1.2x of that at
// 30, and no heap allocation per frame once warm (reported per frame).
// Second: perception alone (one search of every field of view) against the same sphere, cone and line queries
// cast directly, in the same program: goal within 1.5x.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter_impl.h"
#include "engine/anim/animator.h"
#include "engine/app/statics.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sight_queries.h"
#include "framework/characters/ai/behaviours/ai_follow_behaviour.h"
#include "framework/characters/ai/behaviours/ai_walking_behaviour.h"
#include "framework/characters/ai/body/ai_footstep_sound_system.h"
#include "framework/characters/ai/body/ai_health.h"
#include "framework/characters/ai/body/ai_ik_system.h"
#include "framework/characters/ai/conditions/on_find_target_condition.h"
#include "framework/characters/ai/conditions/on_lost_target_condition.h"
#include "framework/characters/ai/core/ai_core.h"
#include "framework/characters/ai/navigation/ai_animator_agent.h"
#include "framework/characters/ai/navigation/destination_map.h"
#include "framework/characters/ai/perception/ai_field_of_view.h"
#include "framework/characters/ai/perception/ai_look_at.h"
#include "framework/characters/health/character_health.h"
#include "framework/core/mapping/footstep_mapping.h"

namespace {

namespace AI = TarvikFPSRuntime::AI;
using engine::vec3;
using clock_type = std::chrono::steady_clock;

constexpr float frame_time = 1.0f / 60.0f;
// The masks in character() are built from these layers: the fields of view look for the player's
// layer, and layer 0 serves both as the sight obstacle and as the walkable layer of the navigation
// mesh.
constexpr int player_layer = 21;
constexpr int ai_layer = 23;

// Builds the controller definition once; the yard turns it into a single graph that every animator
// shares. State names in the transitions must match the names in the same layer's state list.
engine::animator_controller soldier() {
    engine::animator_controller c;
    c.name = "Soldier";
    c.parameters = {{"Speed", engine::parameter_kind::number, 0}, {"Direction", engine::parameter_kind::number, 0}};
    engine::animator_layer_def base;
    base.name = "Locomotion";
    base.ik_pass = true;
    base.states = {{"Idle", 2.0f, 1, true, {}, {}, 0}, {"Walk", 1.1f, 1, true, {}, {}, 0}};
    // Both transitions test Speed against the same 0.1: above it Idle goes to Walk, below it Walk
    // goes back to Idle, and at exactly 0.1 neither condition holds, so the current state stays.
    base.transitions = {{"Idle", "Walk", {{"Speed", engine::condition_mode::greater, 0.1f}}, false, 1, 0.2f, 0},
                        {"Walk", "Idle", {{"Speed", engine::condition_mode::less, 0.1f}}, false, 1, 0.2f, 0}};
    engine::animator_layer_def upper;
    upper.name = "Upper Body";
    upper.weight = 1;
    upper.states = {{"Aim", 1.0f, 1, true, {}, {}, 0}, {"Fire", 0.3f, 1, false, {}, {}, 0}};
    c.layers = {base, upper};
    return c;
}

// The whole scene of one measurement. The constructor builds everything between begin_build and
// end_build, and frame() then advances it. The statics are reset on construction, so one yard
// should be gone before the next is made, as the inner block in ai_characters_frame arranges.
struct yard {
    explicit yard(int n) {
        engine::statics::reset_all();
        w.begin_build();
        // Centred at -0.5 and 1 m thick, so its top lies at y = 0, where the characters' and the
        // player's feet stand. It must stay the first block: block() remembers the first collider
        // as the ground, which is given the gravel material below.
        block({0, -0.5f, 0}, {140, 1, 140});
        // Rows of garden walls, 8 m long, every 14 m.
        for (int i = -4; i <= 4; ++i)
            for (int j = -4; j <= 4; ++j)
                if ((i + j) % 2 == 0) block({i * 14.0f + 3, 1, j * 14.0f + 7}, {8, 2, 0.5f});
        player = &w.create_object("Player");
        player->set_layer(player_layer);
        // The capsule is 1.8 m high and centred 0.9 m up, so the object's own position is at the
        // feet. The soldiers are built the same way.
        player->add_component<engine::capsule_collider>(0.4f, 1.8f, engine::capsule_axis::y, vec3{0, 0.9f, 0});
        player->add_component<TarvikFPSRuntime::CharacterHealth>();
        mapping = std::make_shared<TarvikFPSRuntime::FootstepMapping>();
        auto gravel = engine::physic_material::make("Gravel");
        ground->set_material(gravel);
        auto clips = std::make_shared<std::vector<TarvikFPSRuntime::FootstepSounds::Clip>>();
        for (int i = 0; i < 3; ++i) clips->push_back(std::make_shared<engine::audio_clip>("Gravel", 0.2f));
        // The key is the same material object the ground collider carries. The three sound slots
        // share one list of three clips.
        mapping->SetValue(gravel, {clips, clips, clips});
        graph = engine::animator_graph::make(soldier());
        // The smallest square grid that holds n characters: 30 gives 6 a side at 20 m spacing, 300
        // gives 18 a side at about 6.7 m. For example, character 7 of 30 is in column 1, row 1,
        // and stands at x = -40, z = -36.5. The row relies on i / side being an integer division.
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        for (int i = 0; i < n; ++i)
            character(vec3{(i % side) * (120.0f / side) - 60, 0, (i / side) * (120.0f / side) - 60 + 3.5f}, i);
        engine::nav_build_settings s;
        // Equal to the radius of the characters' capsules, so the two should be changed together.
        s.agent_radius = 0.4f;
        s.walkable_layers = engine::layer_bit(0);
        w.create_object("Navigation").add_component<engine::nav_mesh_surface>(s);
        w.end_build();
    }
    void block(vec3 centre, vec3 size) {
        auto& o = w.create_object("Block");
        o.transform().set_position(centre);
        auto& c = o.add_component<engine::box_collider>(size);
        if (ground == nullptr) ground = &c;
    }
    // Builds one soldier at a position on the ground. The index i only staggers the search
    // interval. Bones are children of the soldier and move with him; the patrol points further
    // down are not.
    void character(vec3 at, int i) {
        auto& o = w.create_object("Soldier");
        o.set_layer(ai_layer);
        o.transform().set_position(at);
        o.add_component<engine::capsule_collider>(0.4f, 1.8f, engine::capsule_axis::y, vec3{0, 0.9f, 0});
        auto& agent = o.add_component<engine::nav_agent>();
        agent.set_speed(2.5f);
        o.add_component<engine::audio_source>();
        auto& anim = o.add_component<engine::animator>();
        auto& left = w.create_object("LeftFoot", &o);
        left.transform().set_local_position({-0.12f, 0.1f, 0});
        auto& right = w.create_object("RightFoot", &o);
        right.transform().set_local_position({0.12f, 0.1f, 0});
        auto& head = w.create_object("Head", &o);
        head.transform().set_local_position({0, 1.7f, 0});
        anim.set_bone(engine::human_bone::left_foot, &left.transform());
        anim.set_bone(engine::human_bone::right_foot, &right.transform());
        anim.set_bone(engine::human_bone::head, &head.transform());
        anim.set_controller(graph);
        auto& fov = o.add_component<AI::AIFieldOfView>();
        fov.targetMask = engine::layer_bit(player_layer);
        fov.obstacleMask = engine::layer_bit(0);
        fov.viewRadius = 15;
        // Intervals run from 0.200 for i = 0 to 0.249 for i = 49, then repeat, so with 300
        // characters six share each value.
        fov.updateRate = 0.2f + 0.001f * static_cast<float>(i % 50); // searches spread over the frames
        auto& route = o.add_component<AI::DestinationMap>();
        // The list is created empty first; the emplace_back calls below reach through it and need
        // it to exist.
        route.destinations.emplace();
        for (vec3 corner : {vec3{-4, 0, -3}, vec3{4, 0, -3}, vec3{4, 0, 3}, vec3{-4, 0, 3}}) {
            // Made without a parent, so the points stay where they are while the soldier walks
            // between them. The four corners form an 8 by 6 m rectangle around his start, listed
            // in order round its edge.
            auto& p = w.create_object("Point");
            p.transform().set_position(at + corner);
            route.destinations->emplace_back(p.transform());
        }
        auto patrol = std::make_shared<AI::AIWalkingBehaviour>();
        patrol->name = "Patrol";
        patrol->walkingType = AI::AIWalkingBehaviour::WalkingType::Sequential;
        patrol->destinationMap = &route;
        // Transitions name their destination by string, so "Follow" here and "Patrol" below must
        // equal the behaviours' names. The default behaviour and following() depend on the same
        // names.
        patrol->AddTransition(
            AI::Transition("Follow", std::make_shared<AI::Transition::Conditions>(
                                         AI::Transition::Conditions{std::make_shared<AI::OnFindTargetCondition>()})));
        auto follow = std::make_shared<AI::AIFollowBehaviour>();
        follow->name = "Follow";
        follow->target = player->transform();
        follow->AddTransition(
            AI::Transition("Patrol", std::make_shared<AI::Transition::Conditions>(
                                         AI::Transition::Conditions{std::make_shared<AI::OnLostTargetCondition>()})));
        auto& core = o.add_component<AI::AICore>();
        core.behaviours = {patrol, follow};
        core.defaultBehaviour = "Patrol";
        o.add_component<AI::AIAnimatorAgent>().defaultOffset = 0;
        o.add_component<AI::AIHealth>();
        auto& ik = o.add_component<AI::AIIKSystem>();
        ik.leftFoot = left.transform();
        ik.rightFoot = right.transform();
        auto& look = o.add_component<AI::AILookAt>();
        look.head = head.transform();
        auto& steps = o.add_component<AI::AIFootstepSoundSystem>();
        steps.footstepMapping = mapping;
        steps.range = 1.5f;
        steps.footStepIntervals = {{0.5f, 1, 16}};
        // Kept for ai_perception, which calls the searches directly. The world owns the
        // components, so these pointers are good only while it and the soldier live.
        fovs.push_back(&fov);
    }
    // Places the player before the step, so the step works with his new position. He circles at
    // 0.15 rad/s on a 45 m radius, which is 6.75 m/s against the 2.5 set on the agents, and one
    // lap takes about 2,513 frames. His position is set outright, so walls do not stop him.
    void frame() {
        ++count;
        const float a = static_cast<float>(count) * frame_time * 0.15f;
        player->transform().set_position({std::cos(a) * 45, 0, std::sin(a) * 45});
        w.step(frame_time);
    }
    // Declared before physics, which is constructed from it; members are destroyed in reverse, so
    // the world outlives the physics.
    engine::world w;
    engine::physics_world physics{w};
    engine::scene_object* player = nullptr;
    engine::box_collider* ground = nullptr;
    std::shared_ptr<TarvikFPSRuntime::FootstepMapping> mapping;
    std::shared_ptr<const engine::animator_graph> graph;
    std::vector<AI::AIFieldOfView*> fovs;
    long count = 0;
};

// Mean wall-clock time of a frame. It is also used for warming up, with the result dropped. frames
// must be above zero, since it is the divisor.
double seconds_per_frame(yard& y, int frames) {
    const auto start = clock_type::now();
    for (int f = 0; f < frames; ++f) y.frame();
    return std::chrono::duration<double>(clock_type::now() - start).count() / frames;
}

// Counts the characters whose active behaviour is "Follow" at this moment; a core with no active
// behaviour is not counted.
int following(yard& y) {
    int n = 0;
    for (auto* core : y.w.find_objects_of_type<AI::AICore>())
        if (core->GetActiveBehaviour() != nullptr && core->GetActiveBehaviour()->GetName() == "Follow") ++n;
    return n;
}

// The benchmark library may call this several times while it settles on an iteration count, and
// every call builds and warms its yards afresh outside the timed loop.
void ai_characters_frame(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    double small_each = 0;
    // The baseline for the scaling figure, needed only for larger counts. The block destroys the
    // small yard before the measured one is built.
    if (n > 30) {
        yard small(30);
        seconds_per_frame(small, 600);
        small_each = seconds_per_frame(small, 1200) / 30;
    }
    yard y(n);
    // 3,600 frames are 60 simulated seconds, in which the player makes about 1.4 laps.
    seconds_per_frame(y, 3600); // patrols, sightings, follows and losses have all run, the pools at their peak
    // Read after the warm-up, so building the yard and growing its lists are not counted.
    const std::size_t before = bench::allocations.load();
    std::size_t frames = 0;
    int followers = 0;
    const auto start = clock_type::now();
    for (auto _ : state) {
        y.frame();
        ++frames;
    }
    // Time and allocations are both taken before following() runs, so its search through the world
    // adds to neither.
    const double each = std::chrono::duration<double>(clock_type::now() - start).count() / static_cast<double>(frames);
    const std::size_t allocations = bench::allocations.load() - before;
    followers = following(y);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["ms_per_frame"] = each * 1e3;
    state.counters["us_per_character"] = each * 1e6 / n;
    // The goal is 10 microseconds a character, so values below 1 meet it: 300 characters at 2.4 ms
    // give 0.0024 / 0.003 = 0.8.
    state.counters["ratio_to_goal"] = each / (n * 1e-5); // 0.3 ms per 30
    state.counters["following_now"] = followers;
    // With the same 2.4 ms, each of 300 characters costs 8 microseconds; if the small yard
    // measured 7, the ratio is about 1.14.
    if (small_each > 0) state.counters["per_character_ratio_to_30"] = (each / n) / small_each;
}

BENCHMARK(ai_characters_frame)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One search of every field of view, against the same queries made directly.
void ai_perception(benchmark::State& state) {
    yard y(300);
    // Lets the characters spread out from their starts. The world is not stepped again afterwards,
    // so the direct queries and the searches work on the same frozen positions.
    seconds_per_frame(y, 300);
    // Shared by all the direct queries, so its storage is reused from one to the next.
    std::vector<engine::collider*> found;
    int seen = 0;
    // The reference cost: a sphere query, then the angle test on each hit, and a line of sight
    // only for hits inside the cone, because && stops at the first failure. Both ends of the line
    // are raised 1 m from the feet, which puts it halfway up the 2 m walls.
    const auto direct = [&] {
        for (AI::AIFieldOfView* fov : y.fovs) {
            const engine::transform& t = fov->transform();
            const vec3 at = t.position();
            const vec3 forward = t.forward();
            engine::sight::targets_in_sphere(at, fov->viewRadius, fov->targetMask, found);
            for (engine::collider* c : found) {
                const vec3 to = c->transform().position();
                if (engine::sight::within_view_angle(forward, (to - at).normalized(), fov->viewAngle) &&
                    engine::sight::line_of_sight(at + vec3{0, 1, 0}, to + vec3{0, 1, 0}, fov->obstacleMask))
                    ++seen;
            }
        }
    };
    // Untimed rounds first, so that the 400 timed ones do not pay for growing the list.
    for (int i = 0; i < 50; ++i) direct();
    const auto d0 = clock_type::now();
    for (int i = 0; i < 400; ++i) direct();
    const double direct_each = std::chrono::duration<double>(clock_type::now() - d0).count() / 400;
    // Taken after the direct rounds, so only the searches' allocations are reported.
    const std::size_t before = bench::allocations.load();
    std::size_t rounds = 0;
    const auto start = clock_type::now();
    for (auto _ : state) {
        for (AI::AIFieldOfView* fov : y.fovs) fov->SearchTargetProcessing();
        ++rounds;
    }
    const double each = std::chrono::duration<double>(clock_type::now() - start).count() / static_cast<double>(rounds);
    // Keeps the count of sightings in use, so the compiler cannot drop the direct queries as
    // having no effect.
    benchmark::DoNotOptimize(seen);
    state.counters["allocs_per_round"] =
        static_cast<double>(bench::allocations.load() - before) / static_cast<double>(rounds);
    state.counters["us_per_round_of_300"] = each * 1e6;
    // Both times cover one round over all 300 fields of view, so they divide directly: 1 means
    // equal cost, and the goal is at most 1.5.
    state.counters["ratio_to_direct_queries"] = each / direct_each;
}

BENCHMARK(ai_perception)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

} // namespace

BENCHMARK_MAIN();
