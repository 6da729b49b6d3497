#pragma once
// A component that handles its own object's button: the button's click gets a listener that reaches the
// component through a weak handle (a destroyed component is skipped). Null when the object has no button.
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_button.h"

namespace own_button {

template <class C>
engine::handle<engine::ui_button> bind(C& owner, std::type_identity_t<void (*)(C&)> press) {
    engine::ui_button* button = owner.object().template get_component<engine::ui_button>();
    if (button == nullptr) return {};
    engine::handle<C> self(owner);
    button->on_click().add_listener([self, press] {
        if (C* c = self.get()) press(*c);
    });
    return engine::handle<engine::ui_button>(*button);
}

} // namespace own_button
