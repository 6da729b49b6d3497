#pragma once
// The subtitle typewriter: it types fullText into its text one letter per letterDelay (game time, at most one
// letter a frame), playing the sound player's "TypeSound" for a letter only while that player's effects are
// silent; once the whole text stands it stops those effects (once) and, from half a second on, raises
// onSubtitleComplete in every frame while it stays active (the cut-scenes rely on that).
//
// A new text (SetSubtitles, or fullText written directly) starts the typing afresh in the next frame step: index,
// typed text and the standing time go back to zero and the text element is emptied.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/handle.h"

namespace engine {
class audio_clip;
class audio_source;
class ui_text;
} // namespace engine

class substitleManager : public engine::component_of<substitleManager> {
public:
    static constexpr const char* type_sound = "TypeSound";
    static constexpr float complete_after = 0.5f; // seconds the whole text stands before the completion event

    float letterDelay = 0.1f; // seconds per letter
    engine::handle<engine::ui_text> textComponent;
    engine::event_list<> onSubtitleComplete;
    engine::handle<engine::audio_source> source;    // used by no operation
    std::shared_ptr<engine::audio_clip> TypeSound; // used by no operation (the sound is played by name)
    std::string fullText;
    std::string displayedText;
    int currentCharIndex = 0;
    float timeSinceLastLetter = 0;
    float CurrentDelay = 0;

    void on_first_frame() override;
    void on_frame() override;

    void SetSubtitles(std::string text) { fullText = std::move(text); }

    const engine::call_table* calls() const override;

private:
    void show();
    void restart();

    std::string typing_;         // the text being typed; differs from fullText once a new one is handed over
    bool effects_stopped_ = false; // the sound player's effects were stopped for this text
};
