/*
 * Draws the level grid from two stored counts. On activation the animator is switched back on, the
 * scroll view returns to its start and Check_Level_Numbers reads the counts; Set_Unlock_Logic then
 * turns them into button, lock, text and completion states. A named call to Set_Unlock_Logic alone
 * redraws from the counts last read.
 */
#include "shell/Level_Selection_Police.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_scroll_view.h"
#include "shell/PlayerPrefsHandler.h"

namespace {

// Lists shorter than the button list are allowed: an index past the end or an empty handle changes
// nothing.
void show(const std::vector<engine::handle<engine::scene_object>>& list, std::size_t i, bool on) {
    if (i < list.size())
        if (engine::scene_object* o = list[i].get()) o->set_active(on);
}

} // namespace

void Level_Selection_Police::on_activate() {
    CurrentAnimator = object().get_component<engine::animator>();
    if (engine::animator* a = CurrentAnimator.get()) a->set_enabled(true);
    if (engine::ui_scroll_view* s = ScrollREc.get()) s->set_horizontal_normalized_position(0);
    Check_Level_Numbers();
}

void Level_Selection_Police::DeActiveAnimator() {
    if (engine::animator* a = CurrentAnimator.get()) a->set_enabled(false);
}

void Level_Selection_Police::Check_Level_Numbers() {
    Current_Unlock_Levels = PlayerPrefsHandler::GetCurrentLevelUnlocked();
    Current_Completed_levels = PlayerPrefsHandler::CurrentLevelCompleted();
    Set_Unlock_Logic();
}

void Level_Selection_Police::Set_Unlock_Logic() {
    const std::size_t count = Level_Selection_Buttons.size();
    // Locks the whole grid first, so a lower count than last time leaves no button open from the
    // earlier pass.
    for (std::size_t i = 0; i < count; ++i) {
        if (engine::ui_button* b = Level_Selection_Buttons[i].get()) b->set_interactable(false);
        show(Lock_Images, i, true);
        show(LockedText, i, true);
        show(UnLockedText, i, false);
    }
    // Walks its own length, since this list may hold more marks than there are buttons.
    for (std::size_t i = 0; i < Completed.size(); ++i) show(Completed, i, false);
    // With 10 buttons, 4 unlocked and 3 completed, buttons 0 to 3 open here and the next loop
    // marks 0 to 2; counts above 10 stop at the last button.
    for (std::size_t i = 0; static_cast<int>(i) < Current_Unlock_Levels && i < count; ++i) {
        if (engine::ui_button* b = Level_Selection_Buttons[i].get()) b->set_interactable(true);
        show(Lock_Images, i, false);
        show(LockedText, i, false);
        show(UnLockedText, i, true);
    }
    for (std::size_t i = 0; static_cast<int>(i) < Current_Completed_levels && i < count; ++i) {
        show(Completed, i, true);
        engine::scene_object* mark = i < Completed.size() ? Completed[i].get() : nullptr;
        engine::ui_button* b = Level_Selection_Buttons[i].get();
        if (mark != nullptr && b != nullptr)
            if (engine::ui_image* image = mark->get_component<engine::ui_image>())
                b->set_target_graphic(engine::handle<engine::ui_graphic>(image));
    }
}

const engine::call_table* Level_Selection_Police::calls() const {
    using L = Level_Selection_Police;
    static const engine::call_table table{nullptr,
                                          {engine::bind_call("DeActiveAnimator", &L::DeActiveAnimator),
                                           engine::bind_call("Check_Level_Numbers", &L::Check_Level_Numbers),
                                           engine::bind_call("Set_Unlock_Logic", &L::Set_Unlock_Logic)}};
    return &table;
}
