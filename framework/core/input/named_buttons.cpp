/*
 * Turns a button name into a key through a table, then asks the engine's current input state about
 * that key. Bind fills the table; the three queries share Find and differ in the key state they
 * read.
 */
#include "framework/core/input/named_buttons.h"

#include "engine/app/world_service.h"
#include "engine/input/input_state.h"

namespace TarvikFPSRuntime {

NamedButtons& NamedButtons::current() { return engine::world_service<NamedButtons>::get(); }

void NamedButtons::Bind(std::string_view buttonName, engine::key_code key) {
    // Replacing the key in place keeps names unique, so the first match in Find is the sole one.
    for (Entry& e : buttons)
        if (e.name == buttonName) {
            e.key = key;
            return;
        }
    buttons.push_back(Entry{std::string(buttonName), key});
}

// The pointer goes into the vector and may dangle after a Bind that adds a name.
const NamedButtons::Entry* NamedButtons::Find(std::string_view buttonName) const {
    for (const Entry& e : buttons)
        if (e.name == buttonName) return &e;
    return nullptr;
}

bool NamedButtons::GetButtonDown(std::string_view buttonName) const {
    const Entry* e = Find(buttonName);
    return e != nullptr && engine::input_state::current().key_down(e->key);
}

bool NamedButtons::GetButton(std::string_view buttonName) const {
    const Entry* e = Find(buttonName);
    return e != nullptr && engine::input_state::current().key_held(e->key);
}

bool NamedButtons::GetButtonUp(std::string_view buttonName) const {
    const Entry* e = Find(buttonName);
    return e != nullptr && engine::input_state::current().key_up(e->key);
}

} // namespace TarvikFPSRuntime
