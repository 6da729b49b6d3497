#pragma once
// Watches the texts on screen and writes `<object> "<text>"` when a shown text changes, or shows again after it was
// hidden: the countdown's "00:59", the kill count, a coin count-up, prices. A text is shown while its object is
// active in the hierarchy and the text component is on; one first seen shown is written at once. Quotes and line
// breaks inside are written as \" and \n so that each line of the trace stays one line.
#include <cstddef>
#include <string>
#include <vector>

#include "app/trace.h"
#include "app/watch.h"
#include "engine/core/handle.h"

namespace engine {
class ui_text;
}

namespace runner {

class text_watch final : public watch {
public:
    explicit text_watch(line_writer lines) : lines_(lines) {}

    static std::string quoted(const std::string& text);
    static void append_quoted(const std::string& text, std::string& out);
    void gather(const engine::world& w, const content::scene_entry* scene) override;
    void check() override;
    std::size_t watched() const override { return texts_.size(); }

private:
    struct shown_text {
        engine::handle<engine::ui_text> text;
        bool shown = false;
        std::string last; // the text as last written
    };
    void look(shown_text& t);

    line_writer lines_;
    std::vector<shown_text> texts_;
    std::string line_; // the line being written, kept for its room
};

} // namespace runner
