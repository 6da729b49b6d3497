#pragma once
// A text label: its string, colour and font size (points).
#include <string>

#include "engine/ui/ui_graphic.h"

namespace engine {

class ui_text : public component_of<ui_text, ui_graphic> {
public:
    static constexpr int default_font_size = 14;

    ui_text() = default;
    explicit ui_text(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }
    int font_size() const { return font_size_; }
    void set_font_size(int points) { font_size_ = points < 0 ? 0 : points; }

private:
    std::string text_;
    int font_size_ = default_font_size;
};

} // namespace engine
