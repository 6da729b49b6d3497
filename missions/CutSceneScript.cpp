/*
 * Runs a cut-scene by filling typewriter texts on activation and then reacting to events raised by
 * the countdown and the subtitle typewriters. Every subscription goes through listen, which
 * records it in listening_, and every event comes back through react, which maps the reaction to a
 * method. Deactivation removes the subtitle hiding again, while destruction removes whatever is
 * still recorded.
 */
#include "missions/CutSceneScript.h"

#include <algorithm>

#include "engine/app/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "missions/TimeUpScript.h"
#include "missions/scene_typewriters.h"
#include "shell/substitleManager.h"

namespace {

// A registration stores its source component, not the event, so on_destroy finds the event again
// from the live source. A new kind of source needs a branch here, or its listener is not removed
// on destruction.
engine::event_list<>* event_of(engine::component& source) {
    if (auto* countdown = dynamic_cast<TimeUpScript*>(&source)) return &countdown->TimesEvent;
    if (auto* typewriter = dynamic_cast<substitleManager*>(&source)) return &typewriter->onSubtitleComplete;
    return nullptr;
}

void show(substitleManager* typewriter) {
    if (typewriter != nullptr) typewriter->object().set_active(true);
}

} // namespace

// The source and reaction together identify a registration; the event is not compared, so one
// reaction can be tied to only one event per source.
void CutSceneScript::listen(engine::component& source, engine::event_list<>& event, reaction does) {
    const bool known = std::any_of(listening_.list.begin(), listening_.list.end(), [&](const registration& r) {
        return r.does == does && r.source.get() == &source;
    });
    if (known) return;
    // The listener can outlive this component, so it captures a handle and checks it instead of
    // capturing this.
    const engine::handle<CutSceneScript> self(*this);
    const auto token = event.add_listener([self, does] {
        if (CutSceneScript* c = self.get()) c->react(does);
    });
    listening_.list.push_back({engine::handle<engine::component>(source), does, token});
}

void CutSceneScript::stop_listening(engine::component& source, engine::event_list<>& event, reaction does) {
    auto& list = listening_.list;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->does != does || it->source.get() != &source) continue;
        event.remove_listener(it->token);
        list.erase(it);
        // Returning at once matters because erase has invalidated the iterator; listen allows no
        // second match anyway.
        return;
    }
}

// There is no check that the object is active, so the vehicle and objective reactions still work
// after the cut-scene has hidden itself.
void CutSceneScript::react(reaction does) {
    switch (does) {
    case reaction::hide_on_answer:
    case reaction::hide_on_subtitle:
        DeActiveObject();
        break;
    case reaction::police_car_on_subtitle:
        SetActivePoliceCar();
        break;
    case reaction::objective_on_subtitle:
        ActiveObjective();
        break;
    }
}

void CutSceneScript::on_activate() {
    if (TimeUpScript* countdown = TimeUpScript::instance.get())
        listen(*countdown, countdown->TimesEvent, reaction::hide_on_answer);
    else
        engine::log::warning("[CutSceneScript] '" + object().name() + "': no level countdown in the scene");
    // The prop is hidden after a short delay, but a later subtitle completion shows it again
    // through SetActivePoliceCar.
    invoke("DeActivePlayerCar", player_car_delay);
    engine::scene_object* car = PoliceVehicle.get();
    engine::transform* start = initalPosition.get();
    if (car != nullptr && start != nullptr) car->transform().set_position(start->position());
    scene_typewriters::for_each_present([this](substitleManager* subtitle, substitleManager* objective) {
        if (UseSubstitles && subtitle != nullptr) {
            listen(*subtitle, subtitle->onSubtitleComplete, reaction::hide_on_subtitle);
            listen(*subtitle, subtitle->onSubtitleComplete, reaction::police_car_on_subtitle);
            // The text is set before the typewriter is switched on, so it is already in place when
            // activation runs.
            subtitle->fullText = CutSceneText;
            show(subtitle);
        }
        if (UseObjective) {
            // The objective waits for the subtitle's completion even when UseSubstitles is false;
            // here only its text is set, and ActiveObjective switches it on later.
            if (subtitle != nullptr) listen(*subtitle, subtitle->onSubtitleComplete, reaction::objective_on_subtitle);
            if (objective != nullptr) objective->fullText = ObjectiveText;
        }
    });
    CutSceneEventEnableEvent.invoke();
}

void CutSceneScript::on_deactivate() {
    CutSceneEventDisableEvent.invoke();
    // Without subtitles on_activate added no hiding listener, so there is none to remove. The next
    // activation adds the removed one again, while listen skips those that stayed.
    if (!UseSubstitles) return;
    scene_typewriters::for_each_present([this](substitleManager* subtitle, substitleManager*) {
        if (subtitle != nullptr) stop_listening(*subtitle, subtitle->onSubtitleComplete, reaction::hide_on_subtitle);
    });
}

void CutSceneScript::on_destroy() {
    for (const registration& r : listening_.list)
        if (engine::component* source = r.source.get())
            if (engine::event_list<>* event = event_of(*source)) event->remove_listener(r.token);
    listening_.list.clear();
}

void CutSceneScript::DeActivePlayerCar() {
    if (engine::scene_object* car = PoliceVehicle.get()) car->set_active(false);
}

void CutSceneScript::SetActivePoliceCar() {
    engine::scene_object* car = PoliceVehicle.get();
    if (car == nullptr) return;
    // Without a start point the car is shown where it stands. Unlike on_activate, this also
    // restores the rotation.
    if (engine::transform* start = initalPosition.get())
        car->transform().set_position_and_rotation(start->position(), start->rotation());
    car->set_active(true);
}

void CutSceneScript::ActiveObjective() {
    scene_typewriters::for_each_present([](substitleManager*, substitleManager* objective) { show(objective); });
}

void CutSceneScript::DeActiveObject() { object().set_active(false); }

const engine::call_table* CutSceneScript::calls() const {
    using C = CutSceneScript;
    static const engine::call_table table{
        component::calls(),
        {engine::bind_call("DeActivePlayerCar", &C::DeActivePlayerCar),
         engine::bind_call("SetActivePoliceCar", &C::SetActivePoliceCar),
         engine::bind_call("ActiveObjective", &C::ActiveObjective),
         engine::bind_call("DeActiveObject", &C::DeActiveObject)}};
    return &table;
}
