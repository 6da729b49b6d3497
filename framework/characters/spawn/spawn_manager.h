#pragma once
// Spawn items placed by the scene's designers: at the first frame every item with executeOnStart runs, in list
// order, side by side as routines of the manager; ExecuteSpawnItem runs one by its id. Running an item again spawns
// another full set.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "framework/characters/spawn/spawn_settings.h"

namespace TarvikFPSRuntime {

class SpawnManager : public engine::component_of<SpawnManager> {
public:
    using Items = std::vector<std::shared_ptr<SpawnSettings>>;

    void on_first_frame() override;

    // Runs the first item with that id; nothing when there is none.
    void ExecuteSpawnItem(const std::string& id);
    // The first item with that id, or null.
    std::shared_ptr<SpawnSettings> GetSpawnItem(const std::string& id) const;
    // The item at that index, or null outside the list.
    std::shared_ptr<SpawnSettings> GetSpawnItem(int index) const;
    void SetSpawnItem(int index, std::shared_ptr<SpawnSettings> value);
    // Replaces every item with that id.
    void SetSpawnItem(const std::string& id, const std::shared_ptr<SpawnSettings>& value);
    const Items& GetSpawnItems() const { return spawnItems; }
    void SetSpawnItems(Items value) { spawnItems = std::move(value); }
    int GetSpawnItemsLenght() const { return static_cast<int>(spawnItems.size()); }

    // Designer data.
    Items spawnItems;

private:
    void Run(const std::shared_ptr<SpawnSettings>& item);
};

} // namespace TarvikFPSRuntime
