/*
 * Types a subtitle letter by letter, with the public fullText as its input. Each frame step
 * compares it with typing_, the copy of the text in progress, and restarts on a difference, so
 * handing over the same text again restarts nothing. While the index is below the letter count the
 * step may add a letter; after that it counts the standing time towards the completion event.
 */
#include "shell/substitleManager.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "engine/ui/ui_text.h"
#include "services/sound_player.h"
#include "shell/letters.h"

void substitleManager::on_first_frame() {
    CurrentDelay = 0;
    if (engine::ui_text* t = textComponent.get()) t->set_text("");
}

void substitleManager::show() {
    if (engine::ui_text* t = textComponent.get()) t->assign_text(displayedText);
}

// A new text is the one moment the typewriter may take memory: the typed text and the shown one get room for all of
// it, so typing it letter by letter takes none.
void substitleManager::restart() {
    typing_ = fullText;
    displayedText.clear();
    displayedText.reserve(fullText.size());
    if (engine::ui_text* t = textComponent.get()) {
        t->assign_text(fullText);
        t->assign_text("");
    }
    currentCharIndex = 0;
    timeSinceLastLetter = 0;
    CurrentDelay = 0;
    effects_stopped_ = false;
    show();
}

void substitleManager::on_frame() {
    if (fullText != typing_) restart();
    const int n = static_cast<int>(letters::count(fullText));
    // An empty text ends the step here, so it never raises the completion event.
    if (n == 0) return;
    const float dt = engine::time().delta;
    services::sound_player* sounds = services::sound_player::instance();
    if (currentCharIndex < n) {
        timeSinceLastLetter += dt;
        if (timeSinceLastLetter >= letterDelay) {
            displayedText += letters::at(fullText, static_cast<std::size_t>(currentCharIndex));
            show();
            ++currentCharIndex;
            // The overshoot is dropped: with a delay of 0.1 s and frames of 0.06 s, a letter comes
            // every 0.12 s.
            timeSinceLastLetter = 0;
            if (sounds != nullptr && !sounds->is_playing()) sounds->play_effect(type_sound);
        }
    }
    // The index may just have been raised, so the frame that types the last letter already counts
    // towards the standing time.
    if (currentCharIndex < n) return;
    if (displayedText != fullText) {
        displayedText = fullText;
        show();
    }
    CurrentDelay += dt;
    if (!effects_stopped_) {
        if (sounds != nullptr) sounds->stop();
        effects_stopped_ = true;
    }
    if (CurrentDelay >= complete_after) onSubtitleComplete.invoke();
}

const engine::call_table* substitleManager::calls() const {
    static const engine::call_table table{component::calls(),
                                          {engine::bind_call("SetSubtitles", &substitleManager::SetSubtitles)}};
    return &table;
}
