/*
 * Hands store addresses to the application object; when the network test fails, the call returns
 * without a message.
 */
#include "shell/shop.h"

#include <string>

#include "engine/app/application.h"
#include "engine/app/network_reachability.h"

engine::handle<shop> shop::Instance;

// With several shops, the last one created replaces the earlier ones here.
void shop::on_create() { Instance = this; }

void shop::moregames() {
    if (!engine::network_reachability::current().reachable()) return;
    engine::application::current().open_address(maker_page);
}

void shop::rateus() {
    if (!engine::network_reachability::current().reachable()) return;
    engine::application& app = engine::application::current();
    // The prefix becomes an owning string first, so that the identifier can be appended.
    app.open_address(std::string(app_page_prefix) + app.identifier());
}

const engine::call_table* shop::calls() const {
    static const engine::call_table table{
        nullptr, {engine::bind_call("moregames", &shop::moregames), engine::bind_call("rateus", &shop::rateus)}};
    return &table;
}
