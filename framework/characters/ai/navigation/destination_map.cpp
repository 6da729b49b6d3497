/*
 * Gives bounds-checked access to a list of transform handles that may be absent: reads outside it
 * give null, and writes outside it are dropped.
 */
#include "framework/characters/ai/navigation/destination_map.h"

namespace TarvikFPSRuntime::AI {

const DestinationMap::Destinations& DestinationMap::GetDestinations() const {
    static const Destinations none;
    return destinations ? *destinations : none;
}

engine::transform* DestinationMap::GetDestination(int index) const {
    // GetCount is 0 without a list, so this test also guards the dereference of the optional.
    if (index < 0 || index >= GetCount()) return nullptr;
    return (*destinations)[static_cast<std::size_t>(index)].get();
}

void DestinationMap::SetDestination(int index, engine::transform* value) {
    if (index < 0 || index >= GetCount()) return;
    (*destinations)[static_cast<std::size_t>(index)] = value;
}

void DestinationMap::SetDestination(int index, engine::vec3 position) {
    if (engine::transform* t = GetDestination(index)) t->set_position(position);
}

} // namespace TarvikFPSRuntime::AI
