#pragma once
// The level-complete screen's panels: switching from the reward panel to the next, and the offer to try a mode
// of the vehicle game ("TryingMode" 1, "UnlockedMode" the offered mode, then the vehicle menu).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event_data.h"
#include "engine/core/handle.h"
#include "engine/ui/sprite.h"

namespace engine {
class ui_image;
}

class LevelComplete : public engine::component_of<LevelComplete> {
public:
    static engine::handle<LevelComplete> instance;
    static constexpr double video_wait = 5; // seconds of real time before the loading panel goes

    std::vector<engine::handle<engine::scene_object>> Level_Complte_Panels; // at least two
    engine::handle<engine::scene_object> Try_Next_Mode_Panel;
    std::vector<engine::sprite_ref> Mode_Sprites;
    engine::handle<engine::ui_image> Next_Mode_Image_Holder;
    engine::handle<engine::scene_object> Loading_Screen_Panel;
    int Random_Mode_Number = 0; // the vehicle mode offered

    void on_create() override;
    void on_first_frame() override;

    void Next();
    void Try_Mode();
    // An event handler (sender, event data) that tries the mode; nothing subscribes it.
    void increasetext(engine::handle<engine::scene_object> sender, const engine::event_data& data);
    void OnPress_RewardedVideo();
    void Try_ThisVehicle();

    const engine::call_table* calls() const override;

private:
    engine::routine video_wait_routine();
};
