#include "app/text_watch.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_text.h"

namespace runner {

std::string text_watch::quoted(const std::string& text) {
    std::string out;
    append_quoted(text, out);
    return out;
}

void text_watch::append_quoted(const std::string& text, std::string& out) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '\r') continue;
        out += c;
    }
    out += '"';
}

void text_watch::look(shown_text& t) {
    const engine::ui_text* text = t.text.get();
    // A destroyed text goes without a line (its scene went); the next gathering drops it.
    if (text == nullptr) return;
    const bool shown = text->active_and_enabled();
    if (shown && (!t.shown || text->text() != t.last)) {
        // Both strings keep their room, so a countdown ticking over asks nothing of the heap once warm.
        t.last.assign(text->text());
        line_.assign(text->object().name());
        line_ += ' ';
        append_quoted(t.last, line_);
        lines_(line_);
    }
    t.shown = shown;
}

void text_watch::gather(const engine::world& w, const content::scene_entry* /*scene*/) {
    std::erase_if(texts_, [](const shown_text& t) { return t.text.empty(); });
    for (engine::ui_text* text : w.find_objects_of_type<engine::ui_text>(true)) {
        const bool known = std::ranges::any_of(texts_, [&](const shown_text& t) { return t.text == text; });
        if (known) continue;
        texts_.push_back({.text = engine::handle<engine::ui_text>(*text), .shown = false, .last = {}});
        look(texts_.back());
    }
}

void text_watch::check() {
    for (shown_text& t : texts_) look(t);
}

} // namespace runner
