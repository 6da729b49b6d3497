// Spawning and respawn: spawn items placing copies in batches at their points, each spawned character coming back
// by its own rule, and the player's simple respawner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../core/framework_fixture.h"
#include "engine/app/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "framework/characters/health/character_health.h"
#include "framework/characters/spawn/controller_respawner.h"
#include "framework/characters/spawn/death_camera_properties.h"
#include "framework/characters/spawn/on_death_hud_respawn_logic.h"
#include "framework/characters/spawn/on_death_respawn_logic.h"
#include "framework/characters/spawn/respawn_handler.h"
#include "framework/characters/spawn/spawn_manager.h"
#include "framework/characters/spawn/spawn_report.h"
#include "framework/core/pooling/pool_object.h"
#include "framework/core/utility/text_format.h"
#include "framework/ui/hud_manager.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::CharacterHealth;
using TarvikFPSRuntime::ControllerRespawner;
using TarvikFPSRuntime::OnDeathRespawnLogic;
using TarvikFPSRuntime::RespawnHandler;
using TarvikFPSRuntime::SpawnManager;
using TarvikFPSRuntime::SpawnSettings;
using Placement = SpawnSettings::Placement;
using engine::vec3;

// Every item built through Item adds each object it spawns to `spawned`, in the order they appear,
// so the tests can tell copies apart by index. The items' callbacks hold the fixture itself, so it
// has to outlive the items.
class SpawnTest : public FrameworkFixture {
protected:
    // A spawner with one item of a "Box" template (a CharacterHealth on it) at the given points.
    std::shared_ptr<SpawnSettings> Item(std::vector<vec3> at, const char* id = "boxes") {
        // The template carries a CharacterHealth so that the respawn tests can kill and revive its
        // copies. An empty `at` gives an item with no points, which one test below relies on.
        engine::scene_object& box = w.create_template("Box");
        box.add_component<CharacterHealth>();
        auto item = std::make_shared<SpawnSettings>();
        item->SetID(id);
        item->target = &box;
        for (const vec3& p : at) {
            engine::scene_object& point = w.create_object("Point");
            point.transform().set_position(p);
            item->points.emplace_back(&point.transform());
        }
        item->AddOnSpawnCallback([this](engine::scene_object* o) { spawned.push_back(o); });
        return item;
    }
    // The items are handed over after the component has been added, so the tests count on the
    // manager reading its list in a later frame. The time to run comes from the caller.
    SpawnManager& Manager(std::vector<std::shared_ptr<SpawnSettings>> items) {
        engine::scene_object& o = w.create_object("Spawner");
        auto& manager = o.add_component<SpawnManager>();
        manager.spawnItems = std::move(items);
        return manager;
    }
    // Reads where the object is now, not where it was spawned, so a respawn shows up as a change.
    // A missing index throws instead of reading past the end.
    vec3 At(std::size_t i) const { return spawned.at(i)->transform().position(); }

    std::vector<engine::scene_object*> spawned;
};

// The delays give this timeline: copies at 1.0, 1.5 and 2.0 s, a last half-second wait to 2.5 s,
// the repeat delay to 4.5 s, then copies at 4.5, 5.0 and 5.5 s. Each check falls between two of
// these moments.
TEST_F(SpawnTest, batches_of_instances_with_their_delays) {
    auto item = Item({{1, 0, 1}});
    item->instanceCount = 3;
    // The repeat count is the total number of batches, the first included: 3 copies x 2 batches =
    // 6, not 9.
    item->repeatCount = 2;
    item->executeDelay = 1;
    item->instantiateDelay = 0.5f;
    item->repeatDelay = 2;
    Manager({item});
    Seconds(0.9);
    EXPECT_TRUE(spawned.empty()) << "the execute delay";
    Seconds(0.2);
    EXPECT_EQ(spawned.size(), 1u);
    Seconds(1.05);
    EXPECT_EQ(spawned.size(), 3u) << "the first batch, half a second apart";
    // Now at 4.15 s. If the wait after the batch's last copy were skipped, the second batch would
    // start at 4.0 s and a fourth copy would already be here.
    Seconds(2);
    EXPECT_EQ(spawned.size(), 3u) << "the batch's last wait, then the repeat delay";
    Seconds(0.5);
    EXPECT_EQ(spawned.size(), 4u);
    Seconds(3);
    ASSERT_EQ(spawned.size(), 6u);
    for (engine::scene_object* o : spawned) {
        EXPECT_EQ(o->transform().position(), (vec3{1, 0, 1}));
        // The item has no respawn rule, yet each copy still gets its handler.
        EXPECT_NE(o->get_component<RespawnHandler>(), nullptr);
    }
}

TEST_F(SpawnTest, multiple_points_are_walked_in_turn_and_a_disc_keeps_to_its_radius_and_height) {
    auto walk = Item({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, "walk");
    walk->placement = Placement::MultiplePoints;
    // One copy more than there are points, so the fourth has to wrap to the first: x runs 0, 5,
    // 10, 0.
    walk->instanceCount = 4;
    walk->rotation = {0, 90, 0};
    // The disc is centred on z = 20 with a radius of 5, so its copies lie between z = 15 and 25.
    // That keeps them apart from the walk's copies, which all have z = 0, and the loop below sorts
    // the shared list by that alone.
    auto disc = Item({{0, 3, 20}}, "disc");
    disc->placement = Placement::Sphere;
    disc->radius = 5;
    disc->instanceCount = 40;
    Manager({walk, disc});
    Seconds(2);
    ASSERT_EQ(spawned.size(), 44u);
    std::vector<float> xs;
    float farthest = 0;
    for (engine::scene_object* o : spawned) {
        const vec3 p = o->transform().position();
        if (p.z == 0) {
            xs.push_back(p.x);
            EXPECT_EQ(o->transform().rotation(), engine::quat::euler(0, 90, 0));
            continue;
        }
        // Compared exactly: the placement may move a copy along x and z only, although it is named
        // Sphere.
        EXPECT_EQ(p.y, 3) << "at the point's height";
        // Distance from the disc's centre within its plane, since the height has been checked
        // separately.
        farthest = std::max(farthest, std::hypot(p.x, p.z - 20));
    }
    EXPECT_EQ(xs, (std::vector<float>{0, 5, 10, 0}));
    EXPECT_LE(farthest, 5.0f);
    EXPECT_GT(farthest, 2.5f) << "spread over the disc";
}

// The settings that would show a wrong path are set on purpose: a 10 s delay, a count of 2 and a
// designer listener. An adopted object must ignore all three, while the code callback and the
// handler still come.
TEST_F(SpawnTest, a_scene_object_is_adopted_at_once_without_delay_or_designer_event) {
    engine::scene_object& bear = w.create_object("Bear");
    auto item = std::make_shared<SpawnSettings>();
    item->target = &bear;
    item->sceneObject = true;
    item->executeDelay = 10;
    int designer = 0;
    item->onSpawnEvent.add_listener([&] { ++designer; });
    item->AddOnSpawnCallback([this](engine::scene_object* o) { spawned.push_back(o); });
    item->instanceCount = 2;
    Manager({item});
    // One frame is far short of the 10 s delay, so an entry here proves that the delay was not
    // waited for.
    Frames(1);
    EXPECT_EQ(spawned, std::vector<engine::scene_object*>{&bear});
    EXPECT_NE(bear.get_component<RespawnHandler>(), nullptr);
    EXPECT_EQ(designer, 0);
    Seconds(11); // past the delay a spawned copy would wait for
    EXPECT_EQ(spawned, std::vector<engine::scene_object*>{&bear}) << "the bear itself, no copies of it";
    // The callback list alone would miss a copy made without a report, so the world's root objects
    // are counted by name as well.
    const auto roots = w.roots();
    EXPECT_EQ(std::count_if(roots.begin(), roots.end(), [](const engine::scene_object* o) { return o->name() == "Bear"; }),
              1);
    EXPECT_EQ(designer, 0);
}

TEST_F(SpawnTest, running_an_item_again_spawns_a_full_set_and_the_designer_event_comes_once_per_object) {
    auto item = Item({{0, 0, 0}});
    item->instanceCount = 2;
    // With the start run off, the spawns below can come only from the explicit calls.
    item->executeOnStart = false;
    int designer = 0;
    item->onSpawnEvent.add_listener([&] { ++designer; });
    SpawnManager& manager = Manager({item});
    Seconds(1);
    EXPECT_TRUE(spawned.empty()) << "not on start";
    manager.ExecuteSpawnItem("boxes");
    // The first run gets time to finish before the second is asked for. Two runs of 2 copies make
    // 4, so the item must begin its count afresh; the unknown id adds nothing.
    Seconds(1);
    manager.ExecuteSpawnItem("boxes");
    manager.ExecuteSpawnItem("nothing of that name");
    Seconds(1);
    EXPECT_EQ(spawned.size(), 4u);
    EXPECT_EQ(designer, 4);
}

TEST_F(SpawnTest, an_item_without_a_target_spawns_nothing_with_a_log_line) {
    // The capture has to exist before the manager runs, or the line logged at the start would be
    // missed.
    engine::log_capture log;
    auto item = std::make_shared<SpawnSettings>();
    item->SetID("ghosts");
    Manager({item});
    Frames(3);
    EXPECT_TRUE(log.contains("item 'ghosts' has no target"));
}

TEST_F(SpawnTest, points_missing_or_shortened_spawn_at_the_origin_or_wrap_with_a_log_line) {
    engine::log_capture log;
    // With the default placement and an empty list, the item asks for point 0, finds none and
    // falls back to the origin.
    auto none = Item({}, "none");
    auto walk = Item({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, "walk");
    walk->placement = Placement::MultiplePoints;
    // Index 2 was valid for three points but lies past the end once the list is cut to two. The
    // item must wrap to index 0, at x = 1, rather than read beyond the list.
    walk->currentSpawnPoint = 2;
    walk->points.resize(2);
    Manager({none, walk});
    Frames(2);
    // One copy from each item, in the order of the manager's list: index 0 belongs to `none` and
    // index 1 to `walk`.
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(At(0), vec3{});
    EXPECT_TRUE(log.contains("no spawn point 0"));
    EXPECT_EQ(At(1), (vec3{1, 0, 0})) << "the next point past the end is the first";
}

// ---- respawn rules ---------------------------------------------------------------------------------------------

TEST_F(SpawnTest, every_character_of_an_item_comes_back_by_its_own_rule_at_the_next_point_with_its_health) {
    // Spawning and respawning draw on the same walk through the points. The two spawns take x = 0
    // and 5, the first return takes 10, and the second return wraps to 0.
    auto item = Item({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    item->placement = Placement::MultiplePoints;
    item->instanceCount = 2;
    auto rule = std::make_shared<OnDeathRespawnLogic>();
    rule->delayBeforeSpawn = 3;
    rule->delayBeforeActivate = 1;
    item->respawnLogic = rule;
    std::vector<std::string> report;
    // Added before the first frame so that the spawn lines are caught too. The rule's lines later
    // join the same list, which is why the respawn is looked for at its back.
    TarvikFPSRuntime::SpawnReport::AddObserver([&](std::string_view l) { report.emplace_back(l); });
    Manager({item});
    Frames(3);
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(report, (std::vector<std::string>{"spawned Box at 0.00 0.00 0.00 item boxes",
                                                "spawned Box at 5.00 0.00 0.00 item boxes"}));
    CharacterHealth* first = spawned[0]->get_component<CharacterHealth>();
    CharacterHealth* second = spawned[1]->get_component<CharacterHealth>();
    first->SetHealth(0);
    Seconds(2.9);
    EXPECT_FALSE(first->IsAlive());
    // Until the delay has passed the body stays where it died; only the return moves it.
    EXPECT_EQ(At(0), vec3{});
    Seconds(0.2);
    EXPECT_TRUE(first->IsAlive()) << "the first one too, not only the latest";
    EXPECT_EQ(At(0), (vec3{10, 0, 0})) << "the item's next point";
    EXPECT_EQ(report.back(), "respawned Box at 10.00 0.00 0.00 rule Character/On Death");
    // Hits the character in the gap between its return at 3 s and its activation at 4 s. It drops
    // to 60, so the 100 read a second later can only come from the activation.
    first->TakeDamage(40);
    Seconds(1);
    EXPECT_EQ(first->GetHealth(), 100) << "the activation sets the health again";
    second->SetHealth(0);
    Seconds(3.2);
    EXPECT_TRUE(second->IsAlive());
    EXPECT_EQ(At(1), (vec3{0, 0, 0}));
}

TEST_F(SpawnTest, the_hud_rule_counts_down_in_the_message_box_then_hides_it_as_the_character_comes_back) {
    // The character carries its HUD (the rule looks in the target and its children).
    engine::scene_object& soldier = w.create_template("Soldier");
    soldier.add_component<CharacterHealth>();
    engine::scene_object& box = w.create_object("MessageBox", &soldier);
    auto& rect = box.add_component<engine::rect_transform>();
    w.create_object("MessageText", &box).add_component<engine::ui_text>();
    auto& hud = w.create_object("HUD", &soldier).add_component<TarvikFPSRuntime::UI::HUDManager>();
    hud.GetElements().SetMessageRect(&rect);
    // The `true` lets the search reach inactive objects, which matters for the same lookup on the
    // copy below, where the box is already switched off.
    hud.GetElements().SetMessageTextField(box.get_component_in_children<engine::ui_text>(true));
    box.set_active(false);
    auto item = std::make_shared<SpawnSettings>();
    item->target = &soldier;
    engine::scene_object& point = w.create_object("Point");
    point.transform().set_position({7, 0, 0});
    item->points = {&point.transform()};
    auto rule = std::make_shared<TarvikFPSRuntime::OnDeathHUDRespawnLogic>();
    rule->delayBeforeSpawn = 3;
    rule->delayBeforeActivate = 1;
    item->respawnLogic = rule;
    item->AddOnSpawnCallback([this](engine::scene_object* o) { spawned.push_back(o); });
    Manager({item});
    Frames(2);
    ASSERT_EQ(spawned.size(), 1u);
    // All checks use the copy's own text and box, so the HUD references set on the template must
    // lead to the copy's children and not back to the template's.
    engine::scene_object* copy = spawned[0];
    auto* text = copy->get_component_in_children<engine::ui_text>(true);
    engine::scene_object* shown = text->object().parent();
    // Moved off its point before it dies; otherwise a return that forgot the position would still
    // look right at x = 7.
    copy->transform().set_position({0, 0, 0});
    copy->get_component<CharacterHealth>()->SetHealth(0);
    // The first frame after the death shows the full delay and the next one a frame less: 3.00,
    // then 2.98 with frames of 0.02 s.
    Frames(1);
    EXPECT_TRUE(shown->active_self());
    EXPECT_EQ(text->text(), "Respawn after [3.00]");
    Frames(1);
    EXPECT_EQ(text->text(), "Respawn after [2.98]");
    // 3.04 s after the death the spawn delay is over but the activation, due at 4 s, is not. The
    // box must therefore be hidden and the health restored by the return itself.
    Seconds(3);
    EXPECT_FALSE(shown->active_self()) << "hidden as it comes back";
    EXPECT_EQ(copy->transform().position(), (vec3{7, 0, 0}));
    EXPECT_EQ(copy->get_component<CharacterHealth>()->GetHealth(), 100);
}

TEST_F(SpawnTest, a_pooled_character_stays_out_past_the_pools_return_and_comes_back_itself) {
    auto item = Item({{2, 0, 0}});
    item->isPoolObject = true;
    auto rule = std::make_shared<OnDeathRespawnLogic>();
    rule->delayBeforeSpawn = 1;
    item->respawnLogic = rule;
    Manager({item});
    Frames(2);
    ASSERT_EQ(spawned.size(), 1u);
    engine::scene_object* box = spawned[0];
    // Long enough for a timed return to the pool to show, if the item had left one running on the
    // character.
    Seconds(8);
    EXPECT_TRUE(box->active_self()) << "no automatic return";
    auto* health = box->get_component<CharacterHealth>();
    health->SetHealth(0);
    // Inactive objects are counted as well, so a second copy waiting switched off would be
    // noticed. Only the difference matters, whatever else in the world has health.
    const std::size_t boxes = w.find_objects_of_type<CharacterHealth>(true).size();
    Seconds(1.5);
    EXPECT_TRUE(health->IsAlive()) << "the pooled character itself comes back";
    EXPECT_EQ(w.find_objects_of_type<CharacterHealth>(true).size(), boxes) << "and no other copy of it";
}

TEST_F(SpawnTest, a_handler_without_a_rule_does_nothing_and_an_unknown_id_leaves_its_item_empty) {
    auto item = Item({{0, 0, 0}});
    SpawnManager& manager = Manager({item});
    Frames(2);
    ASSERT_EQ(spawned.size(), 1u);
    spawned[0]->get_component<CharacterHealth>()->SetHealth(0);
    Seconds(1);
    EXPECT_FALSE(spawned[0]->get_component<CharacterHealth>()->IsAlive());
    engine::scene_object& other = w.create_object("Other");
    auto& handler = other.add_component<RespawnHandler>();
    // The handler has a rule but neither an item nor a CharacterHealth beside it. The frames that
    // follow have no check of their own: they pass if the handler runs without them.
    handler.Initialize(std::make_shared<OnDeathRespawnLogic>(), &manager, "no such item");
    EXPECT_EQ(handler.GetSpawnItem(), nullptr);
    Frames(2);
}

// ---- the player's respawner ------------------------------------------------------------------------------------

class ControllerRespawnerTest : public FrameworkFixture {
protected:
    // Builds the player switched off and switches it on last, so the respawner first wakes with
    // its health component and all its fields in place. It fills the three pointers below, so call
    // it before using them.
    ControllerRespawner& Player(int respawnHealth) {
        engine::scene_object& player = w.create_object("Player");
        player.set_active(false);
        player.transform().set_position({3, 0, 4});
        health = &player.add_component<CharacterHealth>();
        engine::scene_object& ui = w.create_object("RespawnUI");
        root = &ui.add_component<engine::rect_transform>();
        // Hidden at first, so that an active root later proves the respawner showed it. The text
        // is a separate object, not a child, and can be read either way.
        ui.set_active(false);
        text = &w.create_object("Text").add_component<engine::ui_text>();
        auto& respawner = player.add_component<ControllerRespawner>();
        respawner.respawnHealth = respawnHealth;
        respawner.drawOnGUI = true;
        respawner.uiRoot = root;
        respawner.textField = text;
        player.set_active(true);
        Frames(1);
        return respawner;
    }
    // Null until Player has run; the objects belong to the world.
    CharacterHealth* health = nullptr;
    engine::rect_transform* root = nullptr;
    engine::ui_text* text = nullptr;
};

TEST_F(ControllerRespawnerTest, the_countdown_shows_the_seconds_left_then_the_player_lives_where_it_fell) {
    ControllerRespawner& respawner = Player(100);
    health->TakeDamage(100);
    Frames(1);
    EXPECT_TRUE(root->object().active_self());
    // This respawner subtracts the frame before it writes: 5 s less one frame of 0.02 s gives
    // 4.98.
    EXPECT_EQ(text->text(), "Respawn after: 4.98");
    Seconds(4.9);
    EXPECT_FALSE(health->IsAlive());
    // The checks straddle the 5 s delay: 4.92 s have passed before this step and 5.04 s after it.
    Seconds(0.12);
    EXPECT_TRUE(health->IsAlive());
    EXPECT_EQ(health->GetHealth(), 100);
    EXPECT_EQ(respawner.transform().position(), (vec3{3, 0, 4}));
    EXPECT_FALSE(root->object().active_self()) << "the text goes once the player lives";
    EXPECT_EQ(text->text(), "Respawn after: 0.00") << "never a negative time";
}

TEST_F(ControllerRespawnerTest, the_player_lives_again_in_the_frame_the_delay_is_reached_not_one_later) {
    ControllerRespawner& respawner = Player(100);
    // Shortened before the death, so the countdown begins from 1 s.
    respawner.delay = 1;
    health->TakeDamage(100);
    w.run_frames(3, 0.25f); // quarters add up exactly: the fourth frame ends the second to the bit
    EXPECT_FALSE(health->IsAlive()) << "0.75 s";
    w.run_frames(1, 0.25f);
    EXPECT_TRUE(health->IsAlive()) << "1 s: the delay is reached";
}

TEST_F(ControllerRespawnerTest, a_hurt_living_player_is_neither_counted_down_nor_healed) {
    Player(100);
    health->TakeDamage(40);
    // The default delay is 5 s, so a countdown started wrongly by the damage would have ended by
    // now and healed the player to 100.
    Seconds(6); // past the delay, counted from any time
    EXPECT_EQ(health->GetHealth(), 60);
    EXPECT_FALSE(root->object().active_self());
    EXPECT_EQ(text->text(), "") << "no countdown shown";
}

TEST_F(ControllerRespawnerTest, with_no_respawn_health_the_player_stays_dead_and_the_countdown_does_not_restart) {
    // A respawn health of 0 means that the countdown runs out without reviving anyone.
    ControllerRespawner& respawner = Player(0);
    respawner.Respawn();
    EXPECT_FALSE(health->IsAlive()) << "Respawn kills now";
    Seconds(5.1);
    EXPECT_FALSE(health->IsAlive());
    EXPECT_EQ(respawner.GetStoredDelay(), 0);
    // The player is still dead here. If death alone started the countdown, it would begin again
    // and the stored delay would be above 0.
    Seconds(2);
    EXPECT_EQ(respawner.GetStoredDelay(), 0);
}

TEST(DeathCameraPropertiesTest, the_default_sits_half_a_metre_down_turning_at_five) {
    const auto& d = TarvikFPSRuntime::DeathCameraProperties::Default;
    EXPECT_EQ(d.GetPosition(), (vec3{0, -0.5f, 0}));
    EXPECT_EQ(d.GetRotation(), vec3{});
    EXPECT_EQ(d.GetPositionSpeed(), 5);
    EXPECT_EQ(d.GetRotationSpeed(), 5);
}

TEST(TextFormatTest, number_patterns_round_halves_away_from_zero) {
    using TarvikFPSRuntime::FormatNumber;
    EXPECT_EQ(FormatNumber(4.98, "0.00"), "4.98");
    EXPECT_EQ(FormatNumber(3, "0.00"), "3.00");
    // 0.125 is exact in binary and so a true half; rounding halves to even would give 0.12.
    EXPECT_EQ(FormatNumber(0.125, "0.00"), "0.13");
    // A negative value that rounds to zero loses its sign, so no "-0.00" appears.
    EXPECT_EQ(FormatNumber(-0.004, "0.00"), "0.00");
    EXPECT_EQ(FormatNumber(-2.5, "0"), "-3");
    // The # places are optional: the second decimal is dropped, where "0.00" would print 12.50.
    EXPECT_EQ(FormatNumber(12.5, "#.##"), "12.5");
    EXPECT_EQ(TarvikFPSRuntime::FormatText("Respawn after [{0}]", "3.00"), "Respawn after [3.00]");
}

} // namespace
} // namespace framework_tests
