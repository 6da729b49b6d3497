/*
 * Makes CallEvent reachable by name, on top of the calls every component offers.
 */
#include "shell/GenericEventsScript.h"

const engine::call_table* GenericEventsScript::calls() const {
    static const engine::call_table table{component::calls(),
                                          {engine::bind_call("CallEvent", &GenericEventsScript::CallEvent)}};
    return &table;
}
