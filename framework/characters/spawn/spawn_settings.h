#pragma once
// One spawn item: copies of a template (or one object already in the scene) placed at a point, at several points in
// turn, or at random in a horizontal disc, in batches with delays, from the pool or by plain copying. Every object
// gets a RespawnHandler with its own copy of the item's respawn rule, so each spawned object can come back, not only
// the latest one.
//
// Placement needs points: with none (or an entry gone) the spawn position is the origin and a log line says so;
// the next point of MultiplePoints is taken modulo the points there are, so a shortened list stays in range. A
// template the pool takes that has no PoolObject gets one without an automatic return: a spawned character must not
// be switched off behind its respawn rule's back. Delays are game seconds; 0 waits one frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/event_list.h"
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/quat.h"
#include "engine/math/vec3.h"
#include "framework/characters/spawn/spawn_settings_base.h"

namespace TarvikFPSRuntime {

class RespawnLogicBase;

class SpawnSettings : public SpawnSettingsBase, public std::enable_shared_from_this<SpawnSettings> {
public:
    enum class Placement : int { Point = 0, MultiplePoints = 1, Sphere = 2 };
    using SpawnCallback = engine::callback_list<engine::scene_object*>;

    engine::routine ExecuteSpawn(SpawnManager& spawnManager) override;

    engine::vec3 GetSpawnPosition();
    engine::quat GetSpawnRotation() const { return engine::quat::euler(rotation); }

    engine::scene_object* GetTarget() const { return target.get(); }
    void SetTarget(engine::scene_object* value) { target = value; }
    Placement GetPlacement() const { return placement; }
    void SetPlacement(Placement value) { placement = value; }
    float GetRadius() const { return radius; }
    void SetRadius(float value) { radius = value; }
    const std::vector<engine::handle<engine::transform>>& GetPoints() const { return points; }
    void SetPoints(std::vector<engine::handle<engine::transform>> value) { points = std::move(value); }
    // The point at that index, or null outside the list.
    engine::transform* GetPoint(int index) const;
    void SetPoint(int index, engine::transform* point);
    engine::vec3 GetRotation() const { return rotation; }
    void SetRotation(engine::vec3 value) { rotation = value; }
    int GetInstanceCount() const { return instanceCount; }
    void SetInstanceCount(int value) { instanceCount = value; }
    int GetRepeatCount() const { return repeatCount; }
    void SetRepeatCount(int value) { repeatCount = value; }
    float GeExecuteDelay() const { return executeDelay; }
    void SetExecuteDelay(float value) { executeDelay = value; }
    float GetInstantiateDelay() const { return instantiateDelay; }
    void SetInstantiateDelay(float value) { instantiateDelay = value; }
    float GetRepeatDelay() const { return repeatDelay; }
    void SetRepeatDelay(float value) { repeatDelay = value; }
    bool ExecuteOnStart() const { return executeOnStart; }
    void ExecuteOnStart(bool value) { executeOnStart = value; }
    bool SceneObject() const { return sceneObject; }
    void SceneObject(bool value) { sceneObject = value; }
    bool IsPoolObject() const { return isPoolObject; }
    void IsPoolObject(bool value) { isPoolObject = value; }
    const std::shared_ptr<RespawnLogicBase>& GetRespawnLogic() const { return respawnLogic; }
    void SetRespawnLogic(std::shared_ptr<RespawnLogicBase> value) { respawnLogic = std::move(value); }
    engine::event_list<>& OnSpawnEvent() { return onSpawnEvent; }
    void OnSpawnEvent(engine::event_list<> value) { onSpawnEvent = std::move(value); }
    int GetCurrentSpawnPoint() const { return currentSpawnPoint; }

    SpawnCallback::token AddOnSpawnCallback(SpawnCallback::function f) { return OnSpawnCallback.add(std::move(f)); }
    void RemoveOnSpawnCallback(SpawnCallback::token t) { OnSpawnCallback.remove(t); }

    // Designer data.
    engine::handle<engine::scene_object> target;
    Placement placement = Placement::Point;
    std::vector<engine::handle<engine::transform>> points;
    engine::vec3 rotation; // Euler angles, degrees
    float radius = 0;      // metres, for Sphere
    int instanceCount = 1;
    int repeatCount = 1;
    float executeDelay = 0;
    float instantiateDelay = 0;
    float repeatDelay = 0;
    bool sceneObject = false;
    bool executeOnStart = true;
    bool isPoolObject = false;
    std::shared_ptr<RespawnLogicBase> respawnLogic;
    engine::event_list<> onSpawnEvent;
    int currentSpawnPoint = 0;

private:
    // The routine of ExecuteSpawn; `self` keeps the item alive while it runs.
    static engine::routine Spawning(std::shared_ptr<SpawnSettings> self, SpawnSettings* item,
                                    engine::handle<SpawnManager> spawnManager);
    // The spawn point's position, or the origin (with a log line) when there is no such point.
    engine::vec3 PointPosition(int index) const;
    // Gives the object its handler, with its own copy of the rule, and announces it.
    void Adopt(engine::scene_object& spawned, SpawnManager& spawnManager);

    SpawnCallback::token forwarder = 0; // OnSpawnCallback -> onSpawnEvent, subscribed once
    SpawnCallback OnSpawnCallback;
};

} // namespace TarvikFPSRuntime
