/*
 * Binds its own button on the first frame to a press that clicks and then opens an address;
 * calls() offers the same press by name.
 */
#include "shell/RateUsButtonHandler.h"

#include <string>

#include "engine/app/application.h"
#include "shell/MainMenuHandler.h"
#include "shell/own_button.h"
#include "shell/shop.h"

void RateUsButtonHandler::on_first_frame() {
    _button = own_button::bind(*this, [](RateUsButtonHandler& self) { self.RateUsButtonPressed(); });
}

void RateUsButtonHandler::RateUsButtonPressed() {
    MainMenuHandler::click();
    engine::application& app = engine::application::current();
    // The address is joined at the press from the shared prefix and the running app's identifier,
    // so the scene holds no link.
    app.open_address(std::string(shop::app_page_prefix) + app.identifier());
}

const engine::call_table* RateUsButtonHandler::calls() const {
    static const engine::call_table table{
        component::calls(), {engine::bind_call("RateUsButtonPressed", &RateUsButtonHandler::RateUsButtonPressed)}};
    return &table;
}
