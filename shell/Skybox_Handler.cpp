/*
 * Reads the stored environment index once, at the component's first frame, and sets the sky
 * through the render settings, so a key changed later shows only when a new copy starts.
 */
#include "shell/Skybox_Handler.h"

#include "engine/app/log.h"
#include "engine/render/render_settings.h"
#include "engine/store/active_store.h"
#include "shell/store_keys.h"

void Skybox_Handler::on_first_frame() {
    const int env = engine::settings().get_int(store_keys::SelectedEnvIndex, 0);
    if (env == 1) {
        engine::render_settings::set_skybox(SkyBox_Snow);
        engine::log::info("Snow_material");
    } else if (env == 0) {
        engine::render_settings::set_skybox(SkyBox_Day);
        engine::log::info("Day_material");
    } else {
        engine::render_settings::set_skybox(SkyBox_Night);
        engine::log::info("Night_material");
    }
}
