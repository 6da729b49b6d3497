#pragma once
// The consent splash: a consent box with a tick, three images read from the app's data folder, and a wait of
// 12 s (scaled) before the first menu (build index 1). "ConsentAd" is 1 once the player consented.
// Images are read from <data folder>/<"GameId">/<file> ("file:///" in front on platforms other than Android).
// The stored "GameId" becomes part of that path only when it is a plain folder name (not empty, no "/" or "\",
// no ".."); otherwise no image is loaded and a log line says why. A failed read logs "filenotfound" followed by
// the error and leaves the target image as it was.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class AdsConsentFirstController : public engine::component_of<AdsConsentFirstController> {
public:
    static int firstcount; // used by no operation

    engine::handle<engine::scene_object> consentad_untickpanel; // image: the box unticked
    engine::handle<engine::scene_object> consenttad_tickpanel;  // image: the box ticked
    engine::handle<engine::scene_object> UserSplash;            // image
    std::string imagePath1;                                     // last path requested for the unticked box
    std::string imagePath2;                                     // last path requested for the ticked box

    void on_first_frame() override;

    void On_tickbutton();
    void On_Untickbutton();
    void On_consentokbutton();
    void On_withdraw();
    void On_consentokMainbutton();
    void privacy();

    // True when the text can name a folder inside the data folder (the empty text names the data folder itself):
    // no separators, no "..".
    static bool plain_folder_name(const std::string& name);
    // The address of an image file for the stored "GameId", or empty (logged) when it is not a plain name.
    static std::string image_address(const std::string& file_name);

    const engine::call_table* calls() const override;

private:
    void load_image(const std::string& file_name, const engine::handle<engine::scene_object>& target,
                    std::string* requested);
    void start_menu_wait();
    engine::routine fetch_image(std::string address, engine::handle<engine::scene_object> target);
    engine::routine menu_wait();
};
