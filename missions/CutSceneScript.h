#pragma once
// A level's cut-scene: an object that a finish trigger or a designer event switches on. On activation it listens
// to the level countdown's answered offer, hands its subtitle and objective texts to the typewriters of every
// present scene controller (missions/scene_typewriters.h), switches the subtitle typewriters on and places its
// vehicle prop; it hides itself once a subtitle has completed or the offer was answered. The subtitle completion
// also places and shows the vehicle prop and switches the objective typewriters on, in every frame from then on
// (the typewriter raises it every frame).
//
// Listening: each of its listeners is added once per event, however often the cut-scene is switched on, and reaches
// it through a weak handle (a destroyed cut-scene is skipped). Deactivation removes only its hiding from the
// subtitle typewriters; the other listeners stay. Without a countdown in the scene it skips that listener and says
// so.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/handle.h"

class substitleManager;

class CutSceneScript : public engine::component_of<CutSceneScript> {
public:
    static constexpr float player_car_delay = 0.1f; // seconds before the vehicle prop is hidden

    std::string CutSceneText;
    std::string ObjectiveText;
    engine::handle<engine::scene_object> PoliceVehicle; // may be empty
    engine::handle<engine::transform> initalPosition;
    engine::event_list<> CutSceneEventEnableEvent;
    engine::event_list<> CutSceneEventDisableEvent;
    bool UseSubstitles = true;
    bool UseObjective = true;

    void on_activate() override;
    void on_deactivate() override;
    void on_destroy() override;

    void DeActivePlayerCar();
    void SetActivePoliceCar();
    void ActiveObjective();
    void DeActiveObject();

    const engine::call_table* calls() const override;

private:
    // What a listener of this cut-scene does.
    enum class reaction : std::uint8_t { hide_on_answer, hide_on_subtitle, police_car_on_subtitle, objective_on_subtitle };
    struct registration {
        engine::handle<engine::component> source; // the countdown or the typewriter whose event it listens to
        reaction does;
        engine::callback_list<>::token token;
    };
    // Registrations belong to this component's events and are not copied with it.
    struct registrations {
        registrations() = default;
        registrations(const registrations&) {}
        registrations& operator=(const registrations&) { return *this; }
        std::vector<registration> list;
    };

    void listen(engine::component& source, engine::event_list<>& event, reaction does);
    void stop_listening(engine::component& source, engine::event_list<>& event, reaction does);
    void react(reaction does);

    registrations listening_;
};
