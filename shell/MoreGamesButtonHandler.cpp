/*
 * Binds its own button to MoreGamesButtonPressed on the first frame and also offers that method by
 * name through calls(), so both routes run the same code.
 */
#include "shell/MoreGamesButtonHandler.h"

#include "engine/app/application.h"
#include "engine/app/log.h"
#include "shell/MainMenuHandler.h"
#include "shell/own_button.h"

void MoreGamesButtonHandler::on_first_frame() {
    _button = own_button::bind(*this, [](MoreGamesButtonHandler& self) { self.MoreGamesButtonPressed(); });
}

void MoreGamesButtonHandler::MoreGamesButtonPressed() {
    MainMenuHandler::click();
    // The click comes before this test, so a press without a link is still heard.
    if (MoreGamesLink.empty()) {
        engine::log::warning("[MoreGamesButtonHandler] no link set");
        return;
    }
    engine::application::current().open_address(MoreGamesLink);
}

const engine::call_table* MoreGamesButtonHandler::calls() const {
    static const engine::call_table table{
        component::calls(),
        {engine::bind_call("MoreGamesButtonPressed", &MoreGamesButtonHandler::MoreGamesButtonPressed)}};
    return &table;
}
