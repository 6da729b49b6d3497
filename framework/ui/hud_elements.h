#pragma once
// The HUD's widgets and the writes into them: health, the shown weapon's name and picture, magazine and reserve
// counts, fire mode, grenade counters and one message box that the loot search and the respawn countdown share.
// A plain value held by the HUD manager; every widget is a handle set in the scene (or by GenerateHUD), and each
// write skips a widget that is missing. Labels are written only when their text changes (HUDText), and every
// change is one line of HUDReport: "health 75", "weapon Rifle", "ammo 29/90", "fire mode Single",
// "message <text>", "message off".
//
// GenerateHUD builds a whole weapon section and message box on the scene's first canvas (one is made when there is
// none) for a reference screen of 800 x 600; the game's scenes carry their own HUD and never call it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"

namespace TarvikFPSRuntime::UI {

class HUDElements {
public:
    // The weapon name a nameless weapon gets, followed by a random whole number from 0 to 98.
    static constexpr std::string_view UnNamedWeapon = "UnNamed Weapon: ";
    static constexpr int UnNamedNumbers = 99;

    HUDElements() = default;
    HUDElements(const HUDElements&) = default;
    HUDElements& operator=(const HUDElements&) = default;
    virtual ~HUDElements() = default;

    // The health counter shows `value`; the slider the place of currenthealth between 0 and maxHealth (0..1).
    virtual void UpdateHealthElements(int value, int currenthealth, int maxHealth);
    // A name written as given; no name (nullopt) writes UnNamedWeapon and a random number; an empty name leaves the
    // label as it is. With a sprite the picture shows it (its object switched on), without one its object is off.
    virtual void UpdateWeaponElements(std::optional<std::string_view> name, const engine::sprite_ref& weaponSprite);
    virtual void UpdateAmmoElements(int bulletCount, int clipCount);
    virtual void UpdateAmmoElements(std::string_view bulletCount, std::string_view clipCount);
    virtual void UpdateFireMode(std::string_view mode);

    void Enabled(bool value);
    void DisplayHealthElements();
    void HideHealthElements();
    void DisplayWeaponElements();
    void HideWeaponElements();
    // Shows the box with the text, and the image with the sprite (hidden without one).
    void DisplayMessage(std::string_view message, const engine::sprite_ref& messageImage);
    // Hides the box, empties its text, clears and hides its image.
    void HideMessage();
    // A copy of the grenade template under the grenade group, named `name`, its first image showing the sprite and
    // its first text label the count, switched on; the label, or null without a template or group.
    engine::ui_text* CreateGrenadeElement(const std::string& name, int count, const engine::sprite_ref& grenadeSprite);
    void GenerateHUD();

    engine::rect_transform* GetRootHUDRect() const { return rootHUDRect.get(); }
    void SetRootHUDRect(engine::rect_transform* value) { rootHUDRect = value; }
    engine::rect_transform* GetHealthRect() const { return healthRect.get(); }
    void SetHealthRect(engine::rect_transform* value) { healthRect = value; }
    engine::ui_slider* GetHealthSlider() const { return healthSlider.get(); }
    void SetHealthSlider(engine::ui_slider* value) { healthSlider = value; }
    engine::ui_text* GetHealthCounter() const { return healthCounter.get(); }
    void SetHealthCounter(engine::ui_text* value) { healthCounter = value; }
    engine::rect_transform* GetWeaponRect() const { return weaponRect.get(); }
    void SetWeaponRect(engine::rect_transform* value) { weaponRect = value; }
    engine::ui_image* GetWeaponImage() const { return weaponImage.get(); }
    void SetWeaponImage(engine::ui_image* value) { weaponImage = value; }
    engine::ui_text* GetWeaponName() const { return weaponName.get(); }
    void SetWeaponName(engine::ui_text* value) { weaponName = value; }
    engine::ui_text* GetBulletCounter() const { return bulletCounter.get(); }
    void SetBulletCounter(engine::ui_text* value) { bulletCounter = value; }
    engine::ui_text* GetClipCounter() const { return clipCounter.get(); }
    void SetClipCounter(engine::ui_text* value) { clipCounter = value; }
    engine::ui_text* GetFireMode() const { return fireMode.get(); }
    void SetFireMode(engine::ui_text* value) { fireMode = value; }
    engine::rect_transform* GetGrenadeGroup() const { return grenadeGroup.get(); }
    void SetGrenadeGroup(engine::rect_transform* value) { grenadeGroup = value; }
    engine::rect_transform* GetGrenadeTemplate() const { return grenadeTemplate.get(); }
    void SetGrenadeTemplate(engine::rect_transform* value) { grenadeTemplate = value; }
    engine::rect_transform* GetMessageRect() const { return messageRect.get(); }
    void SetMessageRect(engine::rect_transform* value) { messageRect = value; }
    engine::ui_text* GetMessageTextField() const { return messageTextField.get(); }
    void SetMessageTextField(engine::ui_text* value) { messageTextField = value; }
    engine::ui_text* GetMessageTextField1() const { return messageTextField.get(); }
    void SetMessageTextField1(engine::ui_text* value) { messageTextField = value; }

    engine::handle<engine::rect_transform> rootHUDRect;
    engine::handle<engine::rect_transform> healthRect;
    engine::handle<engine::ui_slider> healthSlider;
    engine::handle<engine::ui_text> healthCounter;
    engine::handle<engine::rect_transform> weaponRect;
    engine::handle<engine::ui_image> weaponImage;
    engine::handle<engine::ui_text> weaponName;
    engine::handle<engine::ui_text> bulletCounter;
    engine::handle<engine::ui_text> clipCounter;
    engine::handle<engine::ui_text> fireMode;
    engine::handle<engine::rect_transform> grenadeGroup;
    engine::handle<engine::rect_transform> grenadeTemplate;
    engine::handle<engine::rect_transform> messageRect;
    engine::handle<engine::ui_text> messageTextField;
    engine::handle<engine::ui_image> messageImage;

private:
    // The ammunition line of the report, when it is observed.
    void ReportAmmo() const;
};

} // namespace TarvikFPSRuntime::UI
