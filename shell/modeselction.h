#pragma once
// The vehicle menu's mode picker: opens the mode cards by the stored mode flags, highlights cards by the progress
// of other modes, opens a mode offered after a finished first-person level ("TryingMode" 1, card "UnlockedMode"),
// and stores the chosen mode in "Mode_Select". Card index = mode number 0..6; All_Game_Modes_Locks and
// Video_Ad_Buttons follow the same index. Every stored value used as an index is range-checked: an index outside
// its array changes nothing there and is logged.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class modeselction : public engine::component_of<modeselction> {
public:
    static engine::handle<modeselction> _Instance; // the last one created

    engine::handle<engine::scene_object> Mode_Glow_Image_01;
    engine::handle<engine::scene_object> Mode_Glow_Image_02;
    engine::handle<engine::scene_object> Mode_Glow_Image_03;
    engine::handle<engine::scene_object> Mode_Glow_Image_04;
    engine::handle<engine::scene_object> Mode_Glow_Image_05;
    engine::handle<engine::scene_object> Mode_Glow_Image_06;
    engine::handle<engine::scene_object> Mode_Glow_Image_07;
    std::vector<engine::handle<engine::scene_object>> All_Game_Modes; // each with a button
    std::vector<engine::handle<engine::scene_object>> All_Game_Modes_Locks;
    std::vector<engine::handle<engine::scene_object>> Video_Ad_Buttons;
    engine::handle<engine::scene_object> Loading_Screen_Panel; // shown while a video is being prepared
    engine::handle<engine::scene_object> Mode_Unlock_Button;

    void on_create() override;
    void on_first_frame() override;

    void Set_Current_Mode(int mode);
    void Mode_Unlock();
    void OnPress_WatchVideoReward();
    void mode();
    void Unlockmodes();

    const engine::call_table* calls() const override;

private:
    void open_cards_up_to(int count);
    void open_card(int card);
    void hide_lock(int card);
    void show_video_button(int card, bool on);
    void hide_all_video_buttons();
    void hide_highlights(int up_to);
    engine::routine hide_loading_panel_later();
};
