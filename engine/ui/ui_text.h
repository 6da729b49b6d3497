#pragma once
// A text label: its string, colour and font size (points), and how it is set in its rectangle (records headless:
// no text is laid out).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/text_anchor.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

enum class font_style : std::uint8_t { normal, bold, italic, bold_and_italic };
enum class horizontal_overflow : std::uint8_t { wrap, overflow };
enum class vertical_overflow : std::uint8_t { truncate, overflow };

class ui_text : public component_of<ui_text, ui_graphic> {
public:
    static constexpr int default_font_size = 14;

    ui_text() = default;
    explicit ui_text(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }
    // Copies into the text's own storage, which a text that grows letter by letter reuses once it is long enough.
    void assign_text(std::string_view text) { text_.assign(text); }
    int font_size() const { return font_size_; }
    void set_font_size(int points) { font_size_ = points < 0 ? 0 : points; }
    engine::font_style font_style() const { return style_; }
    void set_font_style(engine::font_style s) { style_ = s; }
    text_anchor alignment() const { return alignment_; }
    void set_alignment(text_anchor a) { alignment_ = a; }
    float line_spacing() const { return line_spacing_; }
    void set_line_spacing(float s) { line_spacing_ = s; }
    bool rich_text() const { return rich_text_; }
    void set_rich_text(bool on) { rich_text_ = on; }
    bool align_by_geometry() const { return align_by_geometry_; }
    void set_align_by_geometry(bool on) { align_by_geometry_ = on; }
    engine::horizontal_overflow horizontal_overflow() const { return horizontal_; }
    void set_horizontal_overflow(engine::horizontal_overflow o) { horizontal_ = o; }
    engine::vertical_overflow vertical_overflow() const { return vertical_; }
    void set_vertical_overflow(engine::vertical_overflow o) { vertical_ = o; }
    // Best fit shrinks the text to fit, between the smallest and largest sizes (points).
    bool best_fit() const { return best_fit_; }
    void set_best_fit(bool on) { best_fit_ = on; }
    int best_fit_min_size() const { return best_min_; }
    int best_fit_max_size() const { return best_max_; }
    void set_best_fit_sizes(int smallest, int largest) {
        best_min_ = smallest < 0 ? 0 : smallest;
        best_max_ = largest < best_min_ ? best_min_ : largest;
    }

private:
    std::string text_;
    int font_size_ = default_font_size;
    engine::font_style style_ = engine::font_style::normal;
    text_anchor alignment_ = text_anchor::upper_left;
    float line_spacing_ = 1;
    bool rich_text_ = true;
    bool align_by_geometry_ = false;
    engine::horizontal_overflow horizontal_ = engine::horizontal_overflow::wrap;
    engine::vertical_overflow vertical_ = engine::vertical_overflow::truncate;
    bool best_fit_ = false;
    int best_min_ = 10;
    int best_max_ = 40;
};

} // namespace engine
