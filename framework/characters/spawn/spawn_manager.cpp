/*
 * Looks up spawn items by id or index and starts their spawning as routines of this component.
 * Slots in the list may be null, so the id searches and the start loop skip them.
 */
#include "framework/characters/spawn/spawn_manager.h"

namespace TarvikFPSRuntime {

void SpawnManager::on_first_frame() {
    // A copy: an item may change the list while it starts.
    const Items items = spawnItems;
    for (const std::shared_ptr<SpawnSettings>& item : items)
        if (item && item->executeOnStart) Run(item);
}

// Returns without waiting for the spawning to finish, so several items can be under way together.
void SpawnManager::Run(const std::shared_ptr<SpawnSettings>& item) { start_routine(item->ExecuteSpawn(*this)); }

void SpawnManager::ExecuteSpawnItem(const std::string& id) {
    if (std::shared_ptr<SpawnSettings> item = GetSpawnItem(id)) Run(item);
}

// When ids repeat, the earliest in the list wins.
std::shared_ptr<SpawnSettings> SpawnManager::GetSpawnItem(const std::string& id) const {
    for (const std::shared_ptr<SpawnSettings>& item : spawnItems)
        if (item && item->GetID() == id) return item;
    return nullptr;
}

// Null can mean an index outside the list or an empty slot within it.
std::shared_ptr<SpawnSettings> SpawnManager::GetSpawnItem(int index) const {
    if (index < 0 || index >= static_cast<int>(spawnItems.size())) return nullptr;
    return spawnItems[static_cast<std::size_t>(index)];
}

// An index outside the list is ignored; the list never grows here.
void SpawnManager::SetSpawnItem(int index, std::shared_ptr<SpawnSettings> value) {
    if (index < 0 || index >= static_cast<int>(spawnItems.size())) return;
    spawnItems[static_cast<std::size_t>(index)] = std::move(value);
}

void SpawnManager::SetSpawnItem(const std::string& id, const std::shared_ptr<SpawnSettings>& value) {
    for (std::shared_ptr<SpawnSettings>& item : spawnItems)
        if (item && item->GetID() == id) item = value;
}

} // namespace TarvikFPSRuntime
