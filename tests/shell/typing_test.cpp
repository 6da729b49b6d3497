// The two typewriters: the message typer with its delayed clear, and the subtitle typewriter with its letter
// rate, its typing sound, the one stop of the effects and the completion raised every frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_text.h"
#include "services/sound_player.h"
#include "shell/Typing.h"
#include "shell/letters.h"
#include "shell/substitleManager.h"

namespace {

constexpr float frame = 0.05f;

struct subtitles : ::testing::Test {
    subtitles() {
        sounds.clips().add("TypeSound", 0.25f);
        sounds.clips().add("Roar", 5.0f);
        sounds.on_sound_played.add([this](services::sound_kind, std::string_view name) {
            if (name == "TypeSound") ++type_sounds;
        });
        engine::scene_object& o = w.create_object("Subtitles");
        manager = &o.add_component<substitleManager>();
        text = &o.add_component<engine::ui_text>();
        manager->textComponent = *text;
        manager->onSubtitleComplete.add_listener([this] { ++completions; });
    }
    // Frames until the shown text equals `want` (at most `limit`); the frames taken.
    int frames_until_shown(const std::string& want, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            w.step(frame);
            if (text->text() == want) return i;
        }
        return -1;
    }

    engine::memory_store store;
    engine::world w;
    services::sound_player& sounds = services::sound_player::install(store);
    substitleManager* manager = nullptr;
    engine::ui_text* text = nullptr;
    int completions = 0;
    int type_sounds = 0;
};

TEST_F(subtitles, twenty_letters_stand_after_two_seconds_and_complete_half_a_second_later_then_every_frame) {
    const std::string line = "Track the deer north";
    ASSERT_EQ(line.size(), 20u);
    manager->SetSubtitles(line);
    w.step(frame);
    EXPECT_EQ(text->text(), "") << "a letter per 0.1 s, none in the first 0.05 s";
    w.step(frame);
    EXPECT_EQ(text->text(), "T");
    const int typed = 2 + frames_until_shown(line);
    EXPECT_EQ(typed, 40) << "2 s at 0.05 s a frame";
    int frames = 0;
    while (completions == 0 && frames < 100) {
        w.step(frame);
        ++frames;
    }
    EXPECT_EQ(frames, 9) << "0.5 s of standing, counted from the frame of the last letter";
    w.run_frames(10, frame);
    EXPECT_EQ(completions, 11) << "raised again in every later frame";
    manager->object().set_active(false);
    w.run_frames(10, frame);
    EXPECT_EQ(completions, 11) << "switched off: no more";
}

TEST_F(subtitles, the_typing_sound_restarts_for_a_letter_only_once_the_last_one_ended) {
    manager->SetSubtitles("abcdefghij"); // a letter each 0.1 s, a 0.25 s sound
    frames_until_shown("abcdefghij");
    EXPECT_EQ(type_sounds, 4) << "letters 1, 4, 7 and 10";
}

TEST_F(subtitles, the_effects_are_stopped_once_when_the_text_stands_not_in_every_frame) {
    manager->SetSubtitles("ab");
    frames_until_shown("ab");
    w.run_frames(3, frame);
    EXPECT_FALSE(sounds.is_playing());
    sounds.play_effect("Roar");
    w.run_frames(20, frame);
    EXPECT_TRUE(sounds.is_playing()) << "another effect played later is left alone";
    EXPECT_GT(completions, 0);
}

TEST_F(subtitles, a_new_text_starts_the_typing_afresh_whatever_its_length) {
    manager->SetSubtitles("The first long line");
    frames_until_shown("The first long line");
    w.run_frames(20, frame);
    ASSERT_GT(completions, 0);
    completions = 0;
    manager->fullText = "Short"; // written directly, as the cut-scenes do
    w.step(frame);
    EXPECT_EQ(text->text(), "") << "emptied at once";
    EXPECT_EQ(manager->currentCharIndex, 0);
    w.step(frame);
    EXPECT_EQ(text->text(), "S");
    EXPECT_EQ(frames_until_shown("Short"), 8);
    w.run_frames(12, frame);
    EXPECT_GT(completions, 0) << "a shorter text completes too";
    manager->SetSubtitles("Short and longer");
    w.step(frame);
    w.step(frame);
    EXPECT_EQ(text->text(), "S") << "a longer one does not continue after the old text";
}

TEST_F(subtitles, letters_are_counted_in_code_points) {
    EXPECT_EQ(letters::count("Çé!"), 3u);
    EXPECT_EQ(letters::first("Çé!", 2), "Çé");
    EXPECT_EQ(letters::at("Çé!", 1), "é");
    EXPECT_EQ(letters::at("Çé!", 5), "");
    manager->SetSubtitles("Ñu");
    w.step(frame);
    w.step(frame);
    EXPECT_EQ(text->text(), "Ñ");
}

TEST_F(subtitles, an_empty_text_does_nothing) {
    text->set_text("left");
    w.step(frame); // first frame empties it
    EXPECT_EQ(text->text(), "");
    w.run_frames(40, frame);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(type_sounds, 0);
}

TEST(typing, two_letters_after_a_delay_of_one_then_the_parent_hides_four_seconds_later) {
    engine::world w;
    engine::scene_object& panel = w.create_object("ObjectivePanel");
    engine::scene_object& label = w.create_object("Objective", &panel);
    auto& text = label.add_component<engine::ui_text>("old");
    auto& typer = label.add_component<Typing>();
    typer.typingDelay = 0.5f;
    typer.Typer("Go", 1);
    std::vector<std::string> shown;
    auto step_to = [&](double t) {
        while (w.time().time < t - 1e-6) w.step(0.1f);
        shown.push_back(text.text());
    };
    step_to(0.9);
    step_to(1.0);
    step_to(1.5);
    step_to(2.0);
    EXPECT_EQ(shown, (std::vector<std::string>{"old", "", "G", "Go"}));
    step_to(6.4);
    EXPECT_TRUE(panel.active_self());
    step_to(6.6);
    EXPECT_FALSE(panel.active_self());
    EXPECT_EQ(text.text(), "") << "the text is emptied after the parent is off";
}

TEST(typing, the_first_clear_ends_every_pending_clear_so_a_later_message_stands_its_own_four_seconds) {
    // No parent to switch off: the clear's own stop is what keeps the earlier runs from emptying a later message.
    engine::world w;
    engine::scene_object& label = w.create_object("Objective");
    auto& text = label.add_component<engine::ui_text>();
    auto& typer = label.add_component<Typing>();
    typer.typingDelay = 0.1f;
    auto run_to = [&](double t) {
        while (w.time().time < t - 1e-6) w.step(0.1f);
    };
    // Three messages typed one after another, each ending before the next: three clears pending at once.
    typer.Typer("A", 0);
    run_to(1.0);
    typer.Typer("B", 0);
    run_to(2.0);
    typer.Typer("C", 0);
    run_to(3.0);
    ASSERT_EQ(text.text(), "C");
    run_to(4.6); // the first clear, 4 s after "A" stood
    ASSERT_EQ(text.text(), "");
    typer.Typer("Go", 0);
    run_to(5.0);
    ASSERT_EQ(text.text(), "Go");
    struct moment {
        double at;
        const char* shown;
    };
    // The clears of "B" and "C" were due near 5.3 and 6.3; "Go" clears 4 s after it stood, near 9.
    for (const moment m : {moment{5.7, "Go"}, moment{6.7, "Go"}, moment{8.5, "Go"}, moment{9.5, ""}}) {
        run_to(m.at);
        EXPECT_EQ(text.text(), m.shown) << "at " << m.at << " s";
    }
}

} // namespace
