#pragma once
// The start-up splash: a privacy notice that the player accepts once ("GDPRConsentAd" 1), then the maker's and
// the game's images, then the first menu (build index 1). Its first frame clears "TryingMode".
// The chain after acceptance: the start image's clip calls companyimagefadein at its end; that fades in and calls
// load_gameimage 1 s later (scaled), which swaps in GameImg, fades out and calls gameimagefadein 5 s later, which
// fades in and loads the menu.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/sprite.h"

class StartImagecontroller : public engine::component_of<StartImagecontroller> {
public:
    // Creations during the run; the stored acceptance is applied only at the first one.
    static int firstcount;

    engine::handle<engine::scene_object> startimage; // carries an image and an animator
    engine::handle<engine::scene_object> PrivacyObj;
    engine::handle<engine::scene_object> AdPackage;
    std::string filePath;
    std::string imagePath;
    engine::sprite_ref tempaddsprite;
    engine::sprite_ref AccImg;
    engine::sprite_ref GameImg;

    void on_create() override;
    void on_first_frame() override;

    void On_AgreeButton();
    void On_PrivacyButton();
    void On_NativeBanRun();
    void companyimagefadein();
    void load_gameimage();
    void gameimagefadein();

    const engine::call_table* calls() const override;

private:
    void show_images();
    void set_trigger(const char* name);
};
