/*
 * Builds a level's scripted scenes from hidden objects that events bring in one after another. The
 * level's opening switch shows the opening cut-scene, whose enable event holds the countdown and
 * releases the walking animal. The animal follows its waypoints into the checkpoint trigger, which
 * holds a cut-scene of its own. Each cut-scene carries a switch that hides the shared subtitles
 * when it ends. The ambient sound zone stands apart from this chain.
 */
#include "content/parts/hunt_story.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <string>

#include "content/glue/plays_when_shown.h"
#include "content/parts/hunting_terrain.h"
#include "content/parts/scene_objects.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "framework/core/values/layer_names.h"
#include "missions/CutSceneAnimalScipt.h"
#include "missions/CutSceneScript.h"
#include "missions/LevelColliderScript.h"
#include "missions/LevelManager.h"
#include "missions/SetAnimalSounds.h"
#include "missions/park_test.h"
#include "shell/panel_switch.h"

namespace content {
namespace {

// The cut-scene animal's walk, from the level's root: along the far side of the hunting ground (the herd grazes
// 30 m out), ending in the checkpoint.
constexpr std::array<engine::vec3, 3> walk{{{-18, 0, 55}, {-6, 0, 60}, {8, 0, 58}}};
// On the flat the two legs of the walk are 13 m and about 14.1 m, so at this speed the animal
// needs some 18 s to reach the checkpoint.
constexpr float walk_speed = 1.5f;          // m/s
constexpr float end_pose_delay = 2;         // seconds between its two end states
constexpr engine::vec3 checkpoint_size{4, 3, 4};
// Centred 30 m ahead of the root, the box covers x from -35 to 35 and z from -5 to 65 relative to
// it, which takes in the cut-scene animal's whole walk as well.
constexpr engine::vec3 ambient_size{70, 12, 70}; // metres around the herd's ground
constexpr float ambient_fade = 0.5f;             // volume per second
constexpr float ambient_clip_seconds = 6;

// Only a count of exactly 1 gives the singular; 0 would read as a plural.
std::string named(const animal& kind, int count) { return std::string(count == 1 ? kind.name : kind.plural); }

// The number indexes the table with no range check here, so the level's animal must be one that
// animal_number knows. The result refers to the table's own entry.
const animal& kind_of(const hunt_level& l) { return animals[static_cast<std::size_t>(animal_number(l.animal))]; }

// The sound number of PlayAnimalSound for an animal: the one of its voice, else the generic roar.
int sound_number(const animal& kind) {
    // The number is the zero-based place in this list, so a voice in third place gives 2.
    // Reordering the list shifts these numbers and also changes which sound the fallback 1 stands
    // for.
    const auto& sounds = CutSceneAnimalScipt::animal_sounds;
    const auto* at = std::find(std::begin(sounds), std::end(sounds), kind.death_sound);
    return at != std::end(sounds) ? static_cast<int>(at - std::begin(sounds)) : 1;
}

// Creates a cut-scene that stays hidden until a switch or trigger shows it. An empty objective
// turns the objective line off, as the checkpoint's scene does. The subtitles object is shared by
// the level's cut-scenes, so it is hidden at the end of each rather than owned by one.
engine::scene_object& cut_scene(engine::world& w, engine::scene_object& root, std::string name, std::string_view text,
                                std::string_view objective, engine::scene_object& subtitles) {
    engine::scene_object& o = make_object(w, &root, std::move(name), false);
    auto& c = o.add_component<CutSceneScript>();
    c.CutSceneText = std::string(text);
    c.ObjectiveText = std::string(objective);
    c.UseObjective = !objective.empty();
    auto& close = o.add_component<panel_switch>();
    close.hide.emplace_back(subtitles);
    // The method is bound by its name, so a rename of Switch has to reach this string too.
    c.CutSceneEventDisableEvent.bind(close, "Switch");
    return o;
}

engine::scene_object& add_cut_scene_animal(engine::world& w, engine::scene_object& root, const std::string& name,
                                           const animal& kind) {
    engine::scene_object& o = make_object(w, &root, name + "_CutSceneAnimal", false);
    o.set_tag(std::string(park_test::park_point_tag)); // the checkpoint counts what carries this tag
    o.transform().set_position(on_hunting_ground(root.transform().position() + walk[0]));
    o.add_component<engine::animator>();
    // Kinematic, so the walking script alone moves the animal and neither gravity nor a push takes
    // it off its path.
    o.add_component<engine::rigid_body>().set_kinematic(true);
    o.add_component<engine::box_collider>(kind.body);
    auto& walker = o.add_component<CutSceneAnimalScipt>();
    // The waypoints hang under the root, not under the animal, or they would move along with it.
    // The first one is the animal's own starting point.
    for (std::size_t i = 0; i < walk.size(); ++i) {
        engine::scene_object& p = make_object(w, &root, numbered(name + "_CutSceneWaypoint", i));
        p.transform().set_position(on_hunting_ground(root.transform().position() + walk[i]));
        walker.waypoints.emplace_back(p.transform());
    }
    walker.movementSpeed = walk_speed;
    walker.UseRotation = true;
    walker.rotationSpeed = 4;
    walker.AnimationName = "Roar";
    walker.AnimationName2 = "Idle";
    walker.Delay = end_pose_delay;
    walker.OnEndReached.bind(walker, "PlayAnimalSound", sound_number(kind));
    return o;
}

// The gate stands on the last point of the walk, so changing the end of the path moves the
// checkpoint with it and the animal still arrives inside.
void add_checkpoint(engine::world& w, engine::scene_object& root, const std::string& name, const hunt_level& l,
                    engine::scene_object& subtitles) {
    engine::scene_object& gate = make_object(w, &root, name + "_Checkpoint");
    gate.transform().set_position(on_hunting_ground(root.transform().position() + walk.back()));
    gate.add_component<engine::box_collider>(checkpoint_size).set_trigger(true);
    auto& trigger = gate.add_component<LevelColliderScript>();
    trigger.LevelData = LevelColliderScript::CurrentColliderData::IncreaseCheckPoint;
    // The count of 2 just asks for the plural; it is not a number of animals.
    trigger.CutScene =
        cut_scene(w, root, name + "_CheckpointCutScene",
                  "More " + named(kind_of(l), 2) + " have been sighted beyond the ground", "", subtitles);
}

void add_ambient_sound(engine::world& w, engine::scene_object& root, const std::string& name, const animal& kind) {
    engine::scene_object& zone = make_object(w, &root, name + "_AmbientSounds");
    // The zone keeps the root's height instead of being set on the terrain. Its box is 12 m high,
    // so it reaches 6 m above and below that height.
    zone.transform().set_position(root.transform().position() + engine::vec3{0, 0, 30});
    zone.add_component<engine::box_collider>(ambient_size).set_trigger(true);
    auto& source = zone.add_component<engine::audio_source>();
    source.set_clip(std::make_shared<engine::audio_clip>(std::string(kind.death_sound), ambient_clip_seconds));
    auto& fade = zone.add_component<SetAnimalSounds>();
    fade.SoundSource = source;
    fade.LayerNumber = TarvikFPSRuntime::LayerNames::NameToLayer("Player");
    fade.Factor = ambient_fade;
    zone.add_component<plays_when_shown>();
}

} // namespace

// The number is the whole herd, birds included: a herd of 4 is three ground animals and one bird,
// and the line asks for 4 of the ground animal.
std::string objective_text(const hunt_level& l) {
    return "Hunt " + std::to_string(l.herd) + " " + named(kind_of(l), l.herd);
}

void add_hunt_story(engine::world& w, engine::scene_object& root, std::string_view level_name, const hunt_level& l,
                    LevelManager& manager, panel_switch& opening, engine::scene_object& subtitles) {
    const std::string name(level_name);
    const animal& kind = kind_of(l);
    engine::scene_object& intro =
        cut_scene(w, root, name + "_OpeningCutScene", l.story, objective_text(l), subtitles);
    // No null check is needed, as cut_scene puts this component on every object it returns.
    auto& script = *intro.get_component<CutSceneScript>();
    // The countdown stands while the cut-scene runs; the cut-scene animal sets off with it.
    script.CutSceneEventEnableEvent.bind(manager, "SetCutSceneactive", true);
    // This joins the subtitle switch that cut_scene has already bound to the same event. Without
    // it the countdown would stay held after the scene.
    script.CutSceneEventDisableEvent.bind(manager, "SetCutSceneactive", false);
    engine::scene_object& walker = add_cut_scene_animal(w, root, name, kind);
    auto& release = intro.add_component<panel_switch>(); // a second switch: the first closes the subtitles
    // The two switches can't be merged: one Switch acts on everything its component lists, so the
    // subtitles would be hidden just as the scene opens.
    release.show.emplace_back(walker);
    script.CutSceneEventEnableEvent.bind(release, "Switch");
    opening.show.emplace_back(intro);
    add_checkpoint(w, root, name, l, subtitles);
    add_ambient_sound(w, root, name, kind);
}

} // namespace content
