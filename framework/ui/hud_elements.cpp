/*
 * Puts game values into the HUD's widgets through handles that may be empty, and passes changes on
 * to the report. Labels go through HUDText::Write, whose result says whether the text changed; the
 * update methods make a line only then. Changes of the slider and the pictures make no line. The
 * message methods also look at whether the box was open beforehand, because opening and closing it
 * count as changes too.
 */
#include "framework/ui/hud_elements.h"

#include <string>

#include "engine/app/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "framework/ui/hud_report.h"
#include "framework/ui/hud_text.h"

namespace TarvikFPSRuntime::UI {

namespace {

// Takes any component and switches the object that carries it; a null widget is skipped.
void SetActive(engine::component* widget, bool on) {
    if (widget != nullptr) widget->object().set_active(on);
}

// Joins the two parts with a space, as in "ammo 29/90"; the line is built only while the report is
// observed.
void Report(std::string_view what, std::string_view text) {
    if (!HUDReport::Observed()) return;
    std::string line(what);
    line += ' ';
    line += text;
    HUDReport::Line(line);
}

void ReportLabel(std::string_view what, const engine::ui_text* label) {
    if (label != nullptr) Report(what, label->text());
}

} // namespace

void HUDElements::UpdateHealthElements(int value, int currenthealth, int maxHealth) {
    if (HUDText::Write(healthCounter.get(), value)) ReportLabel("health", healthCounter.get());
    // Set on every call, also when the counter text stays the same: 75 of 150 gives 0.5.
    if (engine::ui_slider* slider = healthSlider.get())
        slider->set_value(engine::mathf::inverse_lerp(0.0f, static_cast<float>(maxHealth), static_cast<float>(currenthealth)));
}

void HUDElements::UpdateWeaponElements(std::optional<std::string_view> name, const engine::sprite_ref& weaponSprite) {
    if (engine::ui_text* label = weaponName.get()) {
        bool changed = false;
        // No name and an empty name differ: nullopt gives a text such as "UnNamed Weapon: 42",
        // with a number drawn anew on each call, while an empty view leaves changed false and the
        // label alone.
        if (!name) {
            std::string unnamed(UnNamedWeapon);
            unnamed += std::to_string(engine::random::range(0, UnNamedNumbers));
            changed = HUDText::Write(label, unnamed);
        } else if (!name->empty()) {
            changed = HUDText::Write(label, *name);
        }
        if (changed) ReportLabel("weapon", label);
    }
    if (engine::ui_image* image = weaponImage.get()) {
        if (weaponSprite != nullptr) {
            if (!image->object().active_self()) image->object().set_active(true);
            image->set_sprite(weaponSprite);
        } else {
            image->object().set_active(false);
        }
    }
}

void HUDElements::UpdateAmmoElements(int bulletCount, int clipCount) {
    const bool bullets = HUDText::Write(bulletCounter.get(), bulletCount);
    const bool clips = HUDText::Write(clipCounter.get(), clipCount);
    // Both labels are written before the report, so going from 0/90 to 30/60 makes one line, not
    // two.
    if (bullets || clips) ReportAmmo();
}

void HUDElements::UpdateAmmoElements(std::string_view bulletCount, std::string_view clipCount) {
    const bool bullets = HUDText::Write(bulletCounter.get(), bulletCount);
    const bool clips = HUDText::Write(clipCounter.get(), clipCount);
    if (bullets || clips) ReportAmmo();
}

void HUDElements::ReportAmmo() const {
    if (!HUDReport::Observed()) return;
    const engine::ui_text* bullets = bulletCounter.get();
    const engine::ui_text* clips = clipCounter.get();
    // A missing counter shows as a dash, for instance "ammo 29/-".
    Report("ammo", (bullets != nullptr ? bullets->text() : std::string("-")) + "/" +
                       (clips != nullptr ? clips->text() : std::string("-")));
}

void HUDElements::UpdateFireMode(std::string_view mode) {
    if (HUDText::Write(fireMode.get(), mode)) ReportLabel("fire mode", fireMode.get());
}

void HUDElements::Enabled(bool value) { SetActive(rootHUDRect.get(), value); }
void HUDElements::DisplayHealthElements() { SetActive(healthRect.get(), true); }
void HUDElements::HideHealthElements() { SetActive(healthRect.get(), false); }
void HUDElements::DisplayWeaponElements() { SetActive(weaponRect.get(), true); }
void HUDElements::HideWeaponElements() { SetActive(weaponRect.get(), false); }

void HUDElements::DisplayMessage(std::string_view message, const engine::sprite_ref& sprite) {
    engine::rect_transform* box = messageRect.get();
    // Read before the box is switched on; afterwards active_self would be true and an opening
    // could not be told from an update.
    const bool opened = box != nullptr && !box->object().active_self();
    SetActive(box, true);
    const bool written = HUDText::Write(messageTextField.get(), message);
    if (engine::ui_image* image = messageImage.get()) {
        if (sprite != nullptr) {
            image->set_sprite(sprite);
            image->object().set_active(true);
        } else {
            image->object().set_active(false);
        }
    }
    // A box that was closed is reported even when the label already holds this text; repeating the
    // same message in an open box is silent.
    if (opened || written) Report("message", message);
}

void HUDElements::HideMessage() {
    engine::rect_transform* box = messageRect.get();
    // Hiding a box that is already closed still clears the text and image but writes no line.
    const bool closed = box != nullptr && box->object().active_self();
    SetActive(box, false);
    HUDText::Write(messageTextField.get(), "");
    if (engine::ui_image* image = messageImage.get()) {
        image->set_sprite(nullptr);
        image->object().set_active(false);
    }
    if (closed) Report("message", "off");
}

engine::ui_text* HUDElements::CreateGrenadeElement(const std::string& name, int count,
                                                   const engine::sprite_ref& grenadeSprite) {
    engine::rect_transform* original = grenadeTemplate.get();
    engine::rect_transform* group = grenadeGroup.get();
    if (original == nullptr || group == nullptr) return nullptr;
    engine::scene_object& copy = engine::world::current().instantiate(original->object(), &group->object());
    copy.set_name(name);
    if (auto* image = copy.get_component_in_children<engine::ui_image>(true)) image->set_sprite(grenadeSprite);
    engine::ui_text* label = copy.get_component_in_children<engine::ui_text>(true);
    HUDText::Write(label, count);
    // Switched on last, when name, picture and count are in place.
    copy.set_active(true);
    return label;
}

} // namespace TarvikFPSRuntime::UI
