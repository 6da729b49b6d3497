// Cut-scenes: the texts handed to the scene controllers' typewriters, the hiding on the subtitle's completion and
// on the countdown's answer, listeners added once and held weakly; the cut-scene animal and the ambient sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/name_hash.h"
#include "engine/app/log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_text.h"
#include "missions/CutSceneAnimalScipt.h"
#include "missions/CutSceneScript.h"
#include "missions/GameController.h"
#include "missions/GameController_limo.h"
#include "missions/SetAnimalSounds.h"
#include "missions/TimeUpScript.h"
#include "services/sound_player.h"
#include "shell/substitleManager.h"

namespace {

// Seconds per step. The waits in the cut_scenes tests are multiples of it, so run(0.15f) is three
// steps.
constexpr float frame = 0.05f;

// Counts the calls of its named methods.
class counter : public engine::component_of<counter> {
public:
    int enabled = 0, disabled = 0;
    void on_enable_event() { ++enabled; }
    void on_disable_event() { ++disabled; }
    // The names in this table are the strings the tests pass to bind(). It builds on
    // component::calls(), and being static it is made once and shared by all counters.
    const engine::call_table* calls() const override {
        static const engine::call_table table{component::calls(),
                                              {engine::bind_call("enabled", &counter::on_enable_event),
                                               engine::bind_call("disabled", &counter::on_disable_event)}};
        return &table;
    }
};

// A level with one GameController, its two typewriters and a countdown. Cut-scenes are made
// switched off by cut_scene(), and switching one on is what hands out its texts and adds its
// listeners. Time then moves only through run() or a direct step.
struct cut_scenes : ::testing::Test {
    cut_scenes() {
        engine::scene_object& level = w.create_object("GameController");
        game = &level.add_component<GameController>();
        subtitle = &typewriter("Subtitles");
        objective = &typewriter("Objective");
        game->SubstitleManager = *subtitle;
        game->SubstitleManager02 = *objective;
        countdown = &w.create_object("Countdown").add_component<TimeUpScript>();
    }
    // Starts switched off, so a typewriter found active was switched on during the test. The text
    // it types lands in the ui_text on the same object.
    substitleManager& typewriter(const char* name) {
        engine::scene_object& o = w.create_object(name);
        o.set_active(false);
        auto& t = o.add_component<substitleManager>();
        t.textComponent = o.add_component<engine::ui_text>();
        return t;
    }
    // Left switched off so that a test can still set flags, props and events; they have to be in
    // place before the object goes on.
    CutSceneScript& cut_scene(const char* name, const char* text, const char* goal) {
        engine::scene_object& o = w.create_object(name);
        o.set_active(false);
        auto& c = o.add_component<CutSceneScript>();
        c.CutSceneText = text;
        c.ObjectiveText = goal;
        return c;
    }
    void run(float seconds) {
        // The small margin absorbs rounding in the summed floats. Without it a sum just under the
        // target would run one step too many.
        for (float t = 0; t < seconds - 1e-4f; t += frame) w.step(frame);
    }

    // Stands before the sound player because members are initialised in declaration order, and
    // install() is given this store.
    engine::memory_store store;
    engine::world w;
    services::sound_player& sounds = services::sound_player::install(store);
    GameController* game = nullptr;
    substitleManager* subtitle = nullptr;
    substitleManager* objective = nullptr;
    TimeUpScript* countdown = nullptr;
};

TEST_F(cut_scenes, the_opening_types_its_subtitle_hides_half_a_second_after_and_shows_the_objective) {
    CutSceneScript& scene = cut_scene("OpeningCutScene", "Wolves", "Hunt 3 wolves");
    auto& hooks = scene.object().add_component<counter>();
    // Bound before the scene goes on, as the enable event is raised during set_active(true) and is
    // checked right after it, with no step between.
    scene.CutSceneEventEnableEvent.bind(hooks, "enabled");
    scene.CutSceneEventDisableEvent.bind(hooks, "disabled");
    engine::scene_object& truck = w.create_object("PoliceVehicle");
    engine::scene_object& spot = w.create_object("TruckSpot");
    spot.transform().set_position({5, 0, 9});
    scene.PoliceVehicle = truck;
    scene.initalPosition = spot.transform();
    scene.object().set_active(true);
    EXPECT_EQ(hooks.enabled, 1);
    EXPECT_TRUE(subtitle->object().active_self());
    EXPECT_EQ(subtitle->fullText, "Wolves");
    EXPECT_EQ(objective->fullText, "Hunt 3 wolves");
    EXPECT_FALSE(objective->object().active_self()) << "the objective waits for the subtitle";
    EXPECT_EQ(truck.transform().position(), (engine::vec3{5, 0, 9}));
    // Three steps of 0.05 s, just past the 0.1 s at which the prop hides.
    run(0.15f);
    EXPECT_FALSE(truck.active_self()) << "the vehicle prop hides 0.1 s after the start";
    // This makes 0.75 s since the start. The text is whole, but the half second after its
    // completion is not yet over, so the cut-scene is still on.
    run(0.6f); // six letters
    EXPECT_EQ(subtitle->textComponent->text(), "Wolves");
    EXPECT_TRUE(scene.object().active_self());
    // Now 1.25 s since the start, which covers the typing and the half second after it.
    run(0.5f);
    EXPECT_FALSE(scene.object().active_self());
    EXPECT_EQ(hooks.disabled, 1);
    EXPECT_TRUE(objective->object().active_self());
    EXPECT_TRUE(truck.active_self()) << "placed and shown by the completion";
}

TEST_F(cut_scenes, answering_the_countdown_offer_hides_every_cut_scene_that_was_switched_on) {
    CutSceneScript& a = cut_scene("CheckpointCutScene", "Go on", "");
    CutSceneScript& b = cut_scene("FinishCutScene", "Done", "");
    CutSceneScript& never = cut_scene("NeverShown", "x", "");
    a.object().set_active(true);
    b.object().set_active(true);
    // Off and on again, so that a listener added at every showing would make the count below 3
    // instead of 2.
    b.object().set_active(false);
    b.object().set_active(true);
    EXPECT_EQ(countdown->TimesEvent.listener_count(), 2u) << "one listener per cut-scene, however often shown";
    countdown->NoThanks();
    EXPECT_FALSE(a.object().active_self());
    EXPECT_FALSE(b.object().active_self());
    EXPECT_FALSE(never.object().active_self());
}

TEST_F(cut_scenes, shown_again_it_adds_no_second_listener_and_hiding_removes_only_its_own_hiding) {
    CutSceneScript& scene = cut_scene("CutScene", "ab", "c");
    scene.object().set_active(true);
    // One listener hides the cut-scene, one places the vehicle prop and one shows the objective.
    // Switching off removes the first, and switching on adds it again: 3, 2, 3.
    EXPECT_EQ(subtitle->onSubtitleComplete.listener_count(), 3u);
    scene.object().set_active(false);
    EXPECT_EQ(subtitle->onSubtitleComplete.listener_count(), 2u) << "the prop and objective listeners stay";
    scene.object().set_active(true);
    EXPECT_EQ(subtitle->onSubtitleComplete.listener_count(), 3u);
    // Clearing the flag does not take back the objective listener added at the first showing, so
    // the count still goes from 2 to 3.
    scene.UseObjective = false;
    scene.object().set_active(false);
    scene.object().set_active(true);
    EXPECT_EQ(subtitle->onSubtitleComplete.listener_count(), 3u);
}

TEST_F(cut_scenes, a_destroyed_cut_scene_is_skipped_and_its_listeners_go_with_it) {
    CutSceneScript& scene = cut_scene("CutScene", "ab", "c");
    scene.object().set_active(true);
    w.destroy(scene.object());
    w.step(frame);
    EXPECT_EQ(subtitle->onSubtitleComplete.listener_count(), 0u);
    EXPECT_EQ(countdown->TimesEvent.listener_count(), 0u);
    // Time enough for the two letters of "ab" to be typed out. The objective stays hidden because
    // the listener that would show it went with the cut-scene.
    run(1);
    countdown->NoThanks();
    EXPECT_FALSE(objective->object().active_self());
}

TEST_F(cut_scenes, without_a_countdown_it_says_so_and_still_types) {
    // The countdown goes before the cut-scene is switched on, so there is none to find. The
    // fixture's countdown pointer must not be used after this.
    w.destroy(countdown->object());
    w.step(frame);
    // The capture has to exist before the cut-scene goes on, since the warning is logged at that
    // moment.
    engine::log_capture log;
    CutSceneScript& scene = cut_scene("CutScene", "Hi", "");
    scene.object().set_active(true);
    EXPECT_TRUE(log.contains(engine::log_level::warning, "no level countdown"));
    EXPECT_EQ(subtitle->fullText, "Hi");
}

// Two controllers of different kinds share the world, and one cut-scene serves both. The flags are
// read at each showing, so the same object is shown twice with them swapped.
TEST_F(cut_scenes, every_present_controller_gets_the_texts_and_the_flags_choose_which) {
    engine::scene_object& transport = w.create_object("GameController_limo");
    auto& limo = transport.add_component<GameController_limo>();
    substitleManager& limo_subtitle = typewriter("LimoSubtitles");
    substitleManager& limo_objective = typewriter("LimoObjective");
    limo.SubstitleManager = limo_subtitle;
    limo.SubstitleManager02 = limo_objective;
    CutSceneScript& scene = cut_scene("CutScene", "Pick up the guest", "Drive to the hotel");
    scene.UseSubstitles = false;
    scene.object().set_active(true);
    EXPECT_EQ(limo_subtitle.fullText, "");
    EXPECT_FALSE(limo_subtitle.object().active_self());
    EXPECT_EQ(limo_objective.fullText, "Drive to the hotel");
    EXPECT_EQ(objective->fullText, "Drive to the hotel");
    scene.object().set_active(false);
    scene.UseSubstitles = true;
    scene.UseObjective = false;
    // A new text makes a wrong hand-over visible: with the objective flag off, the typewriter must
    // still hold the earlier "Drive to the hotel".
    scene.ObjectiveText = "changed";
    scene.object().set_active(true);
    EXPECT_EQ(limo_subtitle.fullText, "Pick up the guest");
    EXPECT_EQ(limo_objective.fullText, "Drive to the hotel");
    EXPECT_TRUE(limo_subtitle.object().active_self());
}

// Fixture for the cut-scene animal and the ambient fade. The sound player reports each sound that
// really starts, and heard keeps the names in order, copied into strings because the callback gets
// only a view.
struct cut_scene_animal : ::testing::Test {
    cut_scene_animal() {
        sounds.clips().add("Croco", 2);
        sounds.clips().add("Lion", 2);
        sounds.clips().add("Roar", 1);
        sounds.on_sound_played.add([this](services::sound_kind, std::string_view name) { heard.emplace_back(name); });
    }
    engine::transform& point(engine::vec3 p) {
        engine::scene_object& o = w.create_object("Waypoint");
        o.transform().set_position(p);
        return o.transform();
    }
    // Tells whether the state was ever asked for, not whether it is playing now. The recorded
    // calls hold hashes, so the name is hashed before comparing.
    bool played(const engine::animator& a, const char* state) const {
        for (const auto& c : a.state_calls())
            if (c.state == engine::string_to_hash(state)) return true;
        return false;
    }
    engine::memory_store store;
    engine::world w;
    services::sound_player& sounds = services::sound_player::install(store);
    std::vector<std::string> heard;
};

TEST_F(cut_scene_animal, walks_three_waypoints_raises_the_end_once_and_plays_the_second_state_after_the_delay) {
    engine::scene_object& o = w.create_object("Elephant");
    auto& anim = o.add_component<engine::animator>();
    auto& animal = o.add_component<CutSceneAnimalScipt>();
    // From the origin the legs are 1 + 1 + 1 = 3 units, which at speed 2 take 1.5 s.
    animal.waypoints = {point({0, 0, 1}), point({0, 0, 2}), point({1, 0, 2})};
    animal.movementSpeed = 2;
    animal.AnimationName = "Trumpet";
    animal.AnimationName2 = "Eat";
    animal.Delay = 2;
    int ends = 0;
    animal.OnEndReached.add_listener([&] { ++ends; });
    double end_time = -1;
    // Stops at the frame that raises the end, so end_time is the arrival time. The cap of 200
    // frames, 4 s, keeps an animal that never arrives from hanging the test.
    for (int i = 0; i < 200 && ends == 0; ++i) {
        w.step(0.02f);
        end_time = w.time().time;
    }
    ASSERT_EQ(ends, 1);
    EXPECT_NEAR(end_time, 1.5, 0.1) << "3 units at 2 per second";
    EXPECT_LE((o.transform().position() - engine::vec3{1, 0, 2}).length(), 0.1f);
    EXPECT_TRUE(played(anim, "Trumpet"));
    EXPECT_FALSE(played(anim, "Eat"));
    // The delay of 2 s counts from the arrival: 95 frames are 1.9 s, too early, and the 10 after
    // them make 2.1 s.
    w.run_frames(95, 0.02f);
    EXPECT_FALSE(played(anim, "Eat"));
    w.run_frames(10, 0.02f);
    EXPECT_TRUE(played(anim, "Eat"));
    w.run_frames(50, 0.02f);
    EXPECT_EQ(ends, 1) << "the finished path raises nothing more";
}

TEST_F(cut_scene_animal, without_a_delay_the_second_state_never_plays) {
    engine::scene_object& o = w.create_object("Deer");
    auto& anim = o.add_component<engine::animator>();
    auto& animal = o.add_component<CutSceneAnimalScipt>();
    // The only waypoint is 0.05 units away, so nearly all of the 2 s run comes after the arrival.
    // Delay keeps its default.
    animal.waypoints = {point({0, 0, 0.05f})};
    animal.AnimationName = "Graze";
    animal.AnimationName2 = "Look";
    w.run_frames(100, 0.02f);
    EXPECT_TRUE(played(anim, "Graze"));
    EXPECT_FALSE(played(anim, "Look"));
}

TEST_F(cut_scene_animal, turns_toward_its_object_only_once_allowed_and_counts_events_to_the_special_state) {
    engine::scene_object& o = w.create_object("Lion");
    o.add_component<engine::animator>();
    auto& special = w.create_object("Cub").add_component<engine::animator>();
    auto& animal = o.add_component<CutSceneAnimalScipt>();
    animal.RotateObject = point({10, 0, 0});
    // Fast enough to finish the quarter turn from +z to +x within the 20 frames, 0.4 s, given
    // below.
    animal.rotationSpeed = 50;
    animal.SpecialAniamtor = special;
    animal.SpecialAnimation = "Jump";
    // The first event only counts; the second reaches 2 and plays the special state.
    animal.MaxCounter = 2;
    w.run_frames(5, 0.02f);
    EXPECT_NEAR(o.transform().forward().z, 1, 1e-4) << "not allowed yet";
    animal.PlayAnimation3();
    w.run_frames(20, 0.02f);
    EXPECT_NEAR(o.transform().forward().x, 1, 1e-3);
    animal.AnimationPlayEventNew();
    EXPECT_FALSE(played(special, "Jump"));
    animal.AnimationPlayEventNew();
    EXPECT_TRUE(played(special, "Jump"));
    // Switching off and on starts the animal afresh: the count returns to 0 and turning must be
    // allowed again.
    o.set_active(false);
    o.set_active(true);
    EXPECT_EQ(animal.CurrentCounter, 0);
    EXPECT_FALSE(animal.canRotate);
}

TEST_F(cut_scene_animal, animal_sounds_play_only_over_silence_by_number) {
    auto& animal = w.create_object("Croc").add_component<CutSceneAnimalScipt>();
    sounds.play_effect("Roar");
    animal.PlayAnimalSound(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"Roar"})) << "another effect plays";
    // 1.2 s, enough for the Roar to end. Of the next two calls the first then plays, and the
    // second is dropped because Croco has just begun.
    w.run_frames(60, 0.02f);
    animal.PlayAnimalSound(3);
    animal.PlayAnimalSound(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"Roar", "Croco"}));
    // 3 s of waiting lets Croco end, so the calls below meet silence. Numbers 7 and -1 are refused
    // as numbers, and 5 only because of DontPlaySound.
    w.run_frames(150, 0.02f);
    animal.PlayAnimalSound(7);
    animal.PlayAnimalSound(-1);
    animal.DontPlaySound = true;
    animal.PlayAnimalSound(5);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(cut_scene_animal, the_ambient_sound_fades_in_over_two_seconds_for_its_layer_and_out_when_it_leaves) {
    engine::scene_object& zone = w.create_object("JungleSounds");
    auto& source = zone.add_component<engine::audio_source>();
    source.set_volume(1);
    auto& fade = zone.add_component<SetAnimalSounds>();
    fade.SoundSource = source;
    // Off and on again with the source now set, so that the enabling runs with it and takes the
    // volume from 1 down to 0.
    zone.set_active(false);
    zone.set_active(true);
    EXPECT_EQ(source.volume(), 0);
    auto visitor = [this](int layer) -> engine::collider& {
        engine::scene_object& o = w.create_object("Visitor");
        o.set_layer(layer);
        return o.add_component<engine::box_collider>(engine::vec3{1, 1, 1});
    };
    engine::collider& bird = visitor(9);
    // The trigger methods are called by hand, so the result does not depend on where the colliders
    // stand.
    fade.on_trigger_enter(bird);
    w.run_frames(10, 0.1f);
    EXPECT_EQ(source.volume(), 0) << "another layer";
    engine::collider& hunter = visitor(7);
    fade.on_trigger_enter(hunter);
    w.run_frames(10, 0.1f);
    // One second of the two-second fade gives 0.5, and the next second gives 1. The five frames
    // after that show that the volume stops at 1.
    EXPECT_NEAR(source.volume(), 0.5f, 1e-5);
    w.run_frames(10, 0.1f);
    EXPECT_FLOAT_EQ(source.volume(), 1);
    w.run_frames(5, 0.1f);
    EXPECT_FLOAT_EQ(fade.CurrentVolume, 1);
    // A layer that does not count on entering does not count on leaving either, so the sound stays
    // wanted.
    fade.on_trigger_exit(bird);
    EXPECT_TRUE(fade.PlaySound);
    fade.on_trigger_exit(hunter);
    // Fading out runs at the same rate: 0.4 s of 2 s takes off 0.2, from 1 to 0.8.
    w.run_frames(4, 0.1f);
    EXPECT_NEAR(source.volume(), 0.8f, 1e-5);
    EXPECT_FALSE(source.is_playing()) << "never started here";
}

} // namespace
