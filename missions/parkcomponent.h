/*
 * Declares a component that makes itself reachable through a static handle on creation.
 */
#pragma once
// Marker component; no operation.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class parkcomponent : public engine::component_of<parkcomponent> {
public:
    static engine::handle<parkcomponent> instance;

    void on_create() override;
};
