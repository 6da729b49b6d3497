#pragma once
// The sky of a vehicle scene by the stored "SelectedEnvIndex" (default 0; nothing writes it): 1 snow, 0 day,
// any other value night, each with its log line.
#include <memory>

#include "engine/core/component.h"

namespace engine {
class material;
}

class Skybox_Handler : public engine::component_of<Skybox_Handler> {
public:
    std::shared_ptr<engine::material> SkyBox_Day;
    std::shared_ptr<engine::material> SkyBox_Snow;
    std::shared_ptr<engine::material> SkyBox_Night;

    void on_first_frame() override;
};
