/*
 * Polls PlayerPrefsHandler for the balance on every frame, so the text follows a change without
 * being told of it.
 */
#include "shell/CoinsUpdate.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_text.h"
#include "shell/PlayerPrefsHandler.h"

void CoinsUpdate::Reset() {
    // When no text is found, coinText keeps its earlier value.
    if (engine::ui_text* text = object().get_component_in_children<engine::ui_text>(true)) coinText = *text;
}

void CoinsUpdate::on_frame() {
    engine::ui_text* text = coinText.get();
    if (text == nullptr) {
        engine::log::error(missing_text);
        return;
    }
    text->set_text(std::to_string(PlayerPrefsHandler::Coins()));
}
