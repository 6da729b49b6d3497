#pragma once
// The key mapping asset of the default input controller: logical axis name -> engine axis name, and logical button
// name -> key code. A new asset holds the default table (5 axes, 12 buttons). Either dictionary may be missing; the
// operations on a missing one change nothing and answer false, empty or none.
// GetMappingLength counts the axes when the axis dictionary exists, the buttons only when it does not.
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/key_code.h"
#include "framework/core/collections/dictionary_string_to_key_code.h"
#include "framework/core/collections/dictionary_string_to_string.h"
#include "framework/core/mapping/scriptable_mapping.h"

namespace TarvikFPSRuntime {

class DefaultInputMapping final : public ScriptableMapping {
public:
    using DictionaryStringToString = Serialization::Collections::DictionaryStringToString;
    using DictionaryStringToKeyCode = Serialization::Collections::DictionaryStringToKeyCode;

    DefaultInputMapping();

    // false when the key is present or there is no dictionary.
    bool AddAxis(const std::string& key, const std::string& value);
    bool AddButtons(const std::string& key, engine::key_code value);
    bool RemoveAxis(const std::string& key);
    bool RemoveButton(const std::string& key);
    bool ContainAxis(std::string_view key) const;
    bool ContainButton(std::string_view key) const;
    // The mapped value of a present key; a missing key logs an error and answers "" or key_code::none.
    std::string GetAxis(std::string_view key) const;
    engine::key_code GetButton(std::string_view key) const;
    bool TryGetAxis(std::string_view key, std::string& value) const;
    bool TryGetButton(std::string_view key, engine::key_code& value) const;
    // Add or overwrite.
    void SetAxis(const std::string& key, const std::string& value);
    void SetButton(const std::string& key, engine::key_code value);

    const std::optional<DictionaryStringToString>& GetAxes() const { return axes; }
    void SetAxes(std::optional<DictionaryStringToString> value) { axes = std::move(value); }
    const std::optional<DictionaryStringToKeyCode>& GetButtons() const { return buttons; }
    void SetButtons(std::optional<DictionaryStringToKeyCode> value) { buttons = std::move(value); }

    int GetMappingLength() const override;

private:
    std::optional<DictionaryStringToString> axes;
    std::optional<DictionaryStringToKeyCode> buttons;
};

} // namespace TarvikFPSRuntime
