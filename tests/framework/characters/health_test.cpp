/*
 * Drives health components through hits, healing, deaths and passing game time, and checks the
 * health left and the order of what they report. The fixture builds an object with an audio source
 * and a health component and hooks the callbacks before handing it out, so one shared log of text
 * lines records them from the first hit on. Sounds are checked by counting the one-shots of that
 * source. Delays run down as a test advances the world's frames, so calls with no frames between
 * them share the same game time.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "framework/characters/health/character_health.h"
#include "framework/characters/health/health_hit_area.h"
#include "framework/core/framework_fixture.h"
#include "framework/core/game_hooks_double.h"

namespace framework_tests {
namespace {

using TarvikFPSRuntime::CharacterHealth;
using TarvikFPSRuntime::HealthHitArea;
using TarvikFPSRuntime::ObjectHealth;
using TarvikFPSRuntime::RegenerationProperties;
using TarvikFPSRuntime::VelocityDamage;
using Lines = std::vector<std::string>;

class HealthTest : public FrameworkFixture {
protected:
    void Listen(ObjectHealth& h) {
        h.AddOnTakeDamageCallback([this](int a) { lines.push_back("damage " + std::to_string(a)); });
        h.AddOnDeadCallback([this] { lines.push_back("dead"); });
        h.AddOnWakeUpCallback([this] { lines.push_back("wake"); });
        h.AddOnBeforeWakeUpCallback([this] { lines.push_back("before"); });
        // Three characters keep one decimal: 0.5 becomes "0.500000" and is logged as "timer 0.5".
        // This holds for times from 0 to below 10.
        h.AddOnWakeUpTimerCallback([this](float s) { lines.push_back("timer " + std::to_string(s).substr(0, 3)); });
    }
    CharacterHealth& Character() {
        engine::scene_object& o = w.create_object("Hunter");
        source = &o.add_component<engine::audio_source>();
        auto& h = o.add_component<CharacterHealth>();
        Listen(h);
        return h;
    }
    Lines lines;
    engine::audio_source* source = nullptr;
};

TEST_F(HealthTest, damage_takes_the_absolute_amount_and_reports_after_the_change) {
    auto& h = Character();
    h.TakeDamage(-30);
    EXPECT_EQ(h.GetHealth(), 70);
    h.TakeDamage(80);
    EXPECT_EQ(h.GetHealth(), 0);
    EXPECT_FALSE(h.IsAlive());
    h.TakeDamage(5);
    EXPECT_EQ(h.GetHealth(), 0) << "held at minHealth";
    // The log holds the amount asked for, not the health lost: the hit of 80 took only the 70
    // left. A death is reported before the damage line of the hit that caused it.
    EXPECT_EQ(lines, (Lines{"damage 30", "dead", "damage 80", "damage 5"})) << "one death; damage on the dead too";
}

TEST_F(HealthTest, the_int_limits_neither_wrap_nor_heal) {
    auto& h = Character();
    // INT_MIN has no positive counterpart in an int, so its absolute amount is reported as
    // INT_MAX.
    h.TakeDamage(INT_MIN);
    EXPECT_EQ(h.GetHealth(), 0);
    EXPECT_EQ(lines.back(), "damage " + std::to_string(INT_MAX));
    // Back above zero first, or the next check for 0 would pass without the hit doing anything.
    h.SetHealth(50);
    h.TakeDamage(INT_MAX);
    EXPECT_EQ(h.GetHealth(), 0);
}

TEST_F(HealthTest, a_minimum_above_zero_never_dies_and_a_negative_minimum_is_stored_as_zero) {
    auto& h = Character();
    h.SetMinHealth(-5);
    EXPECT_EQ(h.GetMinHealth(), 0);
    h.SetMinHealth(10);
    h.TakeDamage(500);
    EXPECT_EQ(h.GetHealth(), 10);
    EXPECT_TRUE(h.IsAlive());
}

TEST_F(HealthTest, a_lethal_hit_plays_no_damage_sound_and_starts_no_regeneration) {
    auto& h = Character();
    h.healthSoundEffects.takeDamageSound = std::make_shared<engine::audio_clip>("ouch", 0.5f);
    h.healthSoundEffects.deathSound = std::make_shared<engine::audio_clip>("fall", 0.5f);
    h.regenerationSettings = RegenerationProperties(1, 5, 0);
    h.TakeDamage(10);
    EXPECT_EQ(source->one_shot_count(), 1);
    h.TakeDamage(200);
    EXPECT_EQ(source->one_shot_count(), 2) << "the death sound only";
    // At five points a second without a delay, a regeneration left over from either hit would have
    // raised the health by now.
    Seconds(3);
    EXPECT_EQ(h.GetHealth(), 0);
}

TEST_F(HealthTest, wake_up_at_once_or_after_its_delay_and_a_death_cancels_it) {
    auto& h = Character();
    h.TakeDamage(100);
    h.SetHealth(50);
    EXPECT_EQ(lines.back(), "wake");

    lines.clear();
    h.SetWakeUpDelay(1);
    w.run_frames(1, 0.5f); // the frame time the next calls see
    h.TakeDamage(100);
    h.SetHealth(50);
    w.run_frames(2, 0.5f);
    // The delay of 1 s shrinks by 0.5 s a frame: the timer reports 1.0, then 0.5, and the wake-up
    // comes when nothing is left.
    EXPECT_EQ(lines, (Lines{"dead", "damage 100", "before", "timer 1.0", "timer 0.5", "wake"}));

    lines.clear();
    h.TakeDamage(100);
    h.SetHealth(50);
    h.TakeDamage(100);
    // Two seconds, twice the delay, so a wake-up still pending from the SetHealth would show. The
    // "timer 1.0" in the log was raised inside that SetHealth, as no frame ran before the second
    // death.
    w.run_frames(4, 0.5f);
    EXPECT_EQ(lines, (Lines{"dead", "damage 100", "before", "timer 1.0", "dead", "damage 100"}))
        << "no wake-up after the second death";
}

TEST_F(HealthTest, regeneration_climbs_after_its_delay_and_each_hit_restarts_it) {
    auto& h = Character();
    // Five points a second after a delay of 3 s: from 80, the first step comes at 3 s (85) and the
    // second at 4 s (90).
    h.regenerationSettings = RegenerationProperties(1, 5, 3);
    h.TakeDamage(20);
    Seconds(3.1);
    EXPECT_EQ(h.GetHealth(), 85);
    Seconds(1);
    EXPECT_EQ(h.GetHealth(), 90);
    h.TakeDamage(30);
    Seconds(2.9);
    EXPECT_EQ(h.GetHealth(), 60) << "a fresh delay";
    Seconds(0.2);
    EXPECT_EQ(h.GetHealth(), 65);
    // From 65, seven steps reach 100; ten seconds leave time for more, which would overshoot.
    Seconds(10);
    EXPECT_EQ(h.GetHealth(), 100) << "the last step stops at the maximum";
}

TEST_F(HealthTest, every_band_holding_the_impact_speed_deals_its_damage) {
    auto& h = Character();
    h.healthSoundEffects.velocityDamageSound = std::make_shared<engine::audio_clip>("thud", 0.2f);
    // Damage, lowest speed, highest speed. A speed of 13 lies in 5 to 15 and in 12 to 30, so 10 +
    // 20 are taken and each band plays its sound.
    h.velocityDamageProperties = {VelocityDamage(10, 5, 15), VelocityDamage(20, 12, 30)};
    h.VelocityDamageHandler(13);
    EXPECT_EQ(h.GetHealth(), 70);
    EXPECT_EQ(source->one_shot_count(), 2);
    h.VelocityDamageHandler(0);
    h.set_enabled(false);
    // 20 lies in the second band, so only the switched-off component keeps the health at 70.
    h.VelocityDamageHandler(20);
    EXPECT_EQ(h.GetHealth(), 70) << "no speed, or switched off: nothing";
}

TEST_F(HealthTest, hit_areas_spend_their_protection_then_add_the_bonus) {
    auto& h = Character();
    engine::scene_object& head = w.create_object("Head", &h.object());
    auto& area = head.add_component<HealthHitArea>();
    // Ties the area to the health component above it. The head was created after that component,
    // so the call has to follow it.
    h.InitializeHealthHitAreas();
    ASSERT_EQ(area.GetRootHealthComponent(), &h);
    area.TakeDamage(10);
    area.TakeDamage(10);
    EXPECT_EQ(h.GetHealth(), 100);
    area.TakeDamage(10);
    EXPECT_EQ(h.GetHealth(), 95);
    EXPECT_EQ(area.GetProtection(), 0);
    area.SetMultiplier(3);
    area.TakeDamage(10);
    // The multiplier is added, not multiplied: 10 + 3 takes 95 to 82, where a product would have
    // taken 30.
    EXPECT_EQ(h.GetHealth(), 82);
    area.SetProtection(-1);
    area.TakeDamage(10);
    EXPECT_EQ(h.GetHealth(), 82) << "a negative pool lets nothing through";
    EXPECT_EQ(area.GetHealth(), 82);
}

TEST_F(HealthTest, the_heartbeat_beats_at_its_rate_at_or_below_its_threshold) {
    auto& h = Character();
    h.healthSoundEffects.heartbeatSound = std::make_shared<engine::audio_clip>("beat", 0.1f);
    h.SetHealth(51);
    Seconds(2);
    EXPECT_EQ(source->one_shot_count(), 0);
    // 51 and 50 pin the threshold from both sides. The silent two seconds before also carry game
    // time past the first second, so this beat need not wait.
    h.SetHealth(50);
    Seconds(2.1);
    EXPECT_EQ(source->one_shot_count(), 3) << "at once (past 1 s of game time), then every second";
}

TEST_F(HealthTest, every_death_fails_the_level_three_seconds_later_and_damage_flashes_the_hud) {
    // The double is never handed to a health component; both objects below reach it through the
    // game's shared hooks.
    GameHooksDouble game;
    auto& h = Character();
    h.TakeDamage(40);
    EXPECT_EQ(game.flashes, 1);
    EXPECT_EQ(game.fails, 0) << "a hit that leaves health fails nothing";
    auto& crate = w.create_object("Crate").add_component<ObjectHealth>();
    crate.TakeDamage(100);
    EXPECT_EQ(game.flashes, 2) << "whichever object took the damage";
    Seconds(2.9);
    EXPECT_EQ(game.fails, 0);
    Seconds(0.2);
    EXPECT_EQ(game.fails, 1) << "once, for the one death";
    crate.TakeDamage(10);
    Seconds(3.5);
    EXPECT_EQ(game.fails, 1) << "a dead object's further damage is no second death";
    EXPECT_EQ(game.flashes, 3);
}

TEST_F(HealthTest, with_the_game_s_hooks_empty_death_and_damage_skip_the_game_calls) {
    auto& h = Character();
    h.TakeDamage(100);
    // Longer than the three seconds between a death and the level's failure, so the delayed call
    // also meets the empty hook.
    Seconds(4);
    EXPECT_EQ(lines, (Lines{"dead", "damage 100"}));
}

} // namespace
} // namespace framework_tests
