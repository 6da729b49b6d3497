/*
 * Polls cut-scene objects and typewriters and writes a line when one differs from the state last
 * noted for it. gather() drops entries whose handle has emptied and adds newcomers; check() then
 * compares the kept entries with the live objects. Known entries keep their flags from one gather
 * to the next, so gathering again does not announce them twice.
 */
#include "app/cutscene_watch.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "missions/CutSceneScript.h"
#include "missions/scene_typewriters.h"
#include "shell/substitleManager.h"

namespace runner {

void cutscene_watch::keep_typewriter(substitleManager* writer, const char* role) {
    if (writer == nullptr) return;
    const bool known = std::ranges::any_of(typewriters_, [&](const typewriter& t) { return t.writer == writer; });
    // typed starts false, so a text that already stands typed out is reported by the next check().
    if (!known) typewriters_.push_back({engine::handle<substitleManager>(writer), role, false});
}

void cutscene_watch::gather(const engine::world& w, const content::scene_entry* /*scene*/) {
    std::erase_if(scenes_, [](const scene& s) { return s.script.empty(); });
    std::erase_if(typewriters_, [](const typewriter& t) { return t.writer.empty(); });
    for (CutSceneScript* c : w.find_objects_of_type<CutSceneScript>(true)) {
        if (c->object().is_template()) continue;
        const bool known = std::ranges::any_of(scenes_, [&](const scene& s) { return s.script == c; });
        if (known) continue;
        const bool on = c->object().active_in_hierarchy();
        scenes_.push_back({engine::handle<CutSceneScript>(c), on});
        // check() writes only changes, so a cut-scene that is already on has to be announced here.
        if (on) lines_(c->object().name() + " on");
    }
    scene_typewriters::for_each_present([this](substitleManager* subtitle, substitleManager* objective) {
        keep_typewriter(subtitle, "subtitle");
        keep_typewriter(objective, "objective");
    });
}

void cutscene_watch::check() {
    for (scene& s : scenes_) {
        const CutSceneScript* c = s.script.get();
        if (c == nullptr) continue;
        const bool on = c->object().active_in_hierarchy();
        if (on == s.on) continue;
        s.on = on;
        lines_(c->object().name() + (on ? " on" : " off"));
    }
    for (typewriter& t : typewriters_) {
        const substitleManager* writer = t.writer.get();
        if (writer == nullptr) continue;
        // Without the first test a typewriter with no text would count as typed out, both strings
        // being empty.
        const bool typed = !writer->fullText.empty() && writer->displayedText == writer->fullText &&
                           writer->object().active_in_hierarchy();
        // Hiding a finished typewriter makes typed false but leaves the two texts equal, so
        // t.typed stays set and showing it again writes nothing.
        if (typed && !t.typed) lines_(std::string(t.role) + " " + writer->fullText);
        // A new text, or the typewriter starting afresh, reports again once typed out.
        if (!typed && writer->displayedText != writer->fullText) t.typed = false;
        if (typed) t.typed = true;
    }
}

} // namespace runner
