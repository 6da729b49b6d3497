/*
 * Builds what a weapon object aims with, either a crosshair component or a scope. For a crosshair,
 * the tuning row of the kind becomes a main preset, a table of spreads by movement state, and
 * slanted bars for the hit and kill marks. For a scope, one render texture links the parts: the
 * scope camera draws into it and the screen's material shows it, while the sight handler on the
 * weapon is given the camera, the screen and the reticle.
 */
#include "content/parts/gun_sights.h"

#include <memory>
#include <vector>

#include "content/data/guns.h"
#include "content/parts/scene_objects.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "framework/ui/crosshair.h"
#include "framework/ui/default_crosshair_preset.h"
#include "framework/ui/shotgun_crosshair_preset.h"
#include "framework/weapons/sight/WeaponSniperSightHandler.h"

namespace content {
namespace {

using namespace TarvikFPSRuntime::UI;

constexpr float mark_angle = 45; // degrees: the marks are an X over the crosshair
constexpr float scope_field_of_view = 12; // degrees
constexpr engine::colour kill_red = engine::colour::from_bytes(230, 40, 30);

// Every movement state the walking player reports: each motion with each set of the flags.
std::vector<CrosshairState> rows_of(const crosshair_tuning& t) {
    std::vector<CrosshairState> rows;
    rows.reserve(crosshair_row_count);
    // Counts through the sets of flags as bit patterns: set 0 has no flag, set 3 has the first
    // two. With n flags each motion gets 2^n rows, so one more flag doubles the table.
    for (const crosshair_motion& m : crosshair_motions)
        for (unsigned set = 0; set < (1u << crosshair_flags.size()); ++set) {
            TarvikFPSRuntime::ControllerState state = m.state;
            // The factors of the set flags multiply together, while the speed stays the motion's
            // own. A spread of 2 at scale 1.5 with one flag of factor 0.5 gives 2 * 1.5 * 0.5 =
            // 1.5.
            float spread = m.spread * t.scale;
            unsigned bit = 1;
            for (const crosshair_flag& f : crosshair_flags) {
                if ((set & bit) != 0) {
                    state |= f.flag;
                    spread *= f.factor;
                }
                bit <<= 1;
            }
            rows.emplace_back(state, CrosshairSpread(spread, m.speed));
        }
    return rows;
}

// Makes a new preset on each call, so the tint and angle of the marks do not touch the main
// crosshair's bars.
std::shared_ptr<DefaultCrosshairPreset> bars_of(const crosshair_tuning& t, engine::colour tint, float angle) {
    auto bars = std::make_shared<DefaultCrosshairPreset>();
    for (CrosshairElement* e : {&bars->upElement, &bars->downElement, &bars->leftElement, &bars->rightElement}) {
        e->width = t.bar;
        e->height = t.bar_length;
        e->color = tint;
    }
    bars->centerPoint.color = tint;
    bars->angle = angle;
    return bars;
}

std::shared_ptr<ShotgunCrosshairPreset> square_of(const crosshair_tuning& t) {
    auto square = std::make_shared<ShotgunCrosshairPreset>();
    square->element = CrosshairElement(std::make_shared<engine::texture>("Pellet Ring", 32, 32, engine::colour::white()),
                                       t.bar, t.bar_length);
    return square;
}

} // namespace

void add_crosshair(engine::scene_object& weapon, crosshair_kind kind) {
    const crosshair_tuning* t = find_crosshair(kind);
    // A kind without a tuning row leaves the weapon with no Crosshair component at all.
    if (t == nullptr) return;
    auto& c = weapon.add_component<Crosshair>();
    // Only the main preset depends on the kind; the hit and kill marks are bars for a square
    // crosshair too.
    if (kind == crosshair_kind::square)
        c.crosshairPreset = square_of(*t);
    else
        c.crosshairPreset = bars_of(*t, engine::colour::white(), 0);
    c.crosshairStates = rows_of(*t);
    c.fireSpread = {t->fire, t->fire_speed};
    c.hitPreset = bars_of(*t, engine::colour::white(), mark_angle);
    c.hitSpread = {t->hit, t->hit_speed};
    c.hitHideValue = t->hide;
    c.killPreset = bars_of(*t, kill_red, mark_angle);
    c.killSpread = {t->kill, t->kill_speed};
    c.killHideValue = t->hide;
    c.spreadUpdateFunction = t->update;
}

void add_scope(engine::world& w, engine::scene_object& weapon) {
    auto view = std::make_shared<engine::render_texture>("Scope View", scope_sight.view, scope_sight.view);
    engine::scene_object& lens = make_object(w, &weapon, "Scope Camera", false);
    auto& camera = lens.add_component<engine::camera>();
    camera.set_field_of_view(scope_field_of_view);
    camera.set_target_texture(view);
    engine::scene_object& screen = make_object(w, &weapon, "Scope View", false);
    auto shown = std::make_shared<engine::material>("Scope View");
    shown->set_main_texture(view);
    // The tint starts black, so the picture is not at full brightness from the start.
    shown->set_main_colour(engine::colour::black());
    screen.add_component<engine::mesh_renderer>().set_shared_material(shown);
    engine::scene_object& reticle = make_object(w, &weapon, "Scope Reticle", false);
    reticle.add_component<engine::mesh_renderer>().set_shared_material(std::make_shared<engine::material>("Scope Reticle"));
    auto& sight = weapon.add_component<WeaponSniperSightHandler>();
    sight.sightCamera = camera;
    sight.renderTextureObj = screen;
    sight.sightTextureObj = reticle;
    sight.durationUp = scope_sight.fade_in;
    sight.upCurve = engine::animation_curve::ease_in_out(0, 0, 1, 1);
    sight.durationDown = scope_sight.fade_out;
    // The same rising curve as upCurve, so only the durations set the two fades apart here.
    sight.downCurve = engine::animation_curve::ease_in_out(0, 0, 1, 1);
}

} // namespace content
