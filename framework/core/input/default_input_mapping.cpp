/*
 * Keeps two optional dictionaries behind one set of operations and fills them with a default table
 * when an asset is made. Each operation first checks that its dictionary exists. GetAxis,
 * GetButton, SetAxis and SetButton log an error when it does not, while the Add, Remove, Contain
 * and TryGet operations just answer false. Code that probes every frame, as the default controller
 * does, therefore uses the TryGet pair.
 */
#include "framework/core/input/default_input_mapping.h"

#include "engine/app/log.h"

namespace TarvikFPSRuntime {

namespace {
// The argument completes the sentence: "axes" gives "The input mapping has no axes."
void NoDictionary(const char* which) { engine::log::error(std::string("The input mapping has no ") + which + "."); }
} // namespace

DefaultInputMapping::DefaultInputMapping() : axes(DictionaryStringToString()), buttons(DictionaryStringToKeyCode()) {
    // Each axis starts out mapped to its own name, so "Mouse X" leads to the engine axis "Mouse X"
    // until the entry is changed.
    for (const char* axis : {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"})
        axes->Add(axis, axis);
    using engine::key_code;
    // Here the value is a key code and not a second name: a query for "Jump" ends up testing the
    // space key.
    buttons->Add("Sprint", key_code::left_shift);
    buttons->Add("Light Walk", key_code::left_alt);
    buttons->Add("Jump", key_code::space);
    buttons->Add("Crouch", key_code::left_control);
    buttons->Add("Fire", key_code::mouse0);
    buttons->Add("Zoom", key_code::mouse1);
    buttons->Add("Change Fire Mode", key_code::v);
    buttons->Add("Reload", key_code::r);
    buttons->Add("Grab", key_code::f);
    buttons->Add("Drop", key_code::g);
    buttons->Add("Left Tilt", key_code::q);
    buttons->Add("Right Tilt", key_code::e);
}

bool DefaultInputMapping::AddAxis(const std::string& key, const std::string& value) {
    return axes && axes->Add(key, value);
}

bool DefaultInputMapping::AddButtons(const std::string& key, engine::key_code value) {
    return buttons && buttons->Add(key, value);
}

bool DefaultInputMapping::RemoveAxis(const std::string& key) { return axes && axes->Remove(key); }
bool DefaultInputMapping::RemoveButton(const std::string& key) { return buttons && buttons->Remove(key); }
bool DefaultInputMapping::ContainAxis(std::string_view key) const { return axes && axes->ContainsKey(key); }
bool DefaultInputMapping::ContainButton(std::string_view key) const { return buttons && buttons->ContainsKey(key); }

std::string DefaultInputMapping::GetAxis(std::string_view key) const {
    if (!axes) {
        NoDictionary("axes");
        return {};
    }
    return axes->Get(key);
}

engine::key_code DefaultInputMapping::GetButton(std::string_view key) const {
    if (!buttons) {
        NoDictionary("buttons");
        return engine::key_code::none;
    }
    return buttons->Get(key);
}

bool DefaultInputMapping::TryGetAxis(std::string_view key, std::string& value) const {
    if (!axes) {
        // The output is emptied on this path too, so a reused string that still held "Mouse X"
        // from an earlier lookup does not pass for a result.
        value.clear();
        return false;
    }
    return axes->TryGetValue(key, value);
}

bool DefaultInputMapping::TryGetButton(std::string_view key, engine::key_code& value) const {
    if (!buttons) {
        // Overwrites whatever the caller passed in, so a key from an earlier lookup cannot be
        // taken for this one's answer.
        value = engine::key_code::none;
        return false;
    }
    return buttons->TryGetValue(key, value);
}

// Does not create a missing dictionary: the pair is dropped after the error is logged. SetAxes has
// to supply a dictionary first.
void DefaultInputMapping::SetAxis(const std::string& key, const std::string& value) {
    if (axes)
        axes->Set(key, value);
    else
        NoDictionary("axes");
}

void DefaultInputMapping::SetButton(const std::string& key, engine::key_code value) {
    if (buttons)
        buttons->Set(key, value);
    else
        NoDictionary("buttons");
}

int DefaultInputMapping::GetMappingLength() const {
    // The two counts are not added: a new asset gives 5, not 17. An axis dictionary that exists
    // but is empty gives 0, even when buttons are mapped.
    if (axes) return axes->Count();
    if (buttons) return buttons->Count();
    return 0;
}

} // namespace TarvikFPSRuntime
