#pragma once
// The points of a patrol, as transforms in designer order.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/math/vec3.h"

namespace TarvikFPSRuntime::AI {

class DestinationMap : public engine::component_of<DestinationMap> {
public:
    using Destinations = std::vector<engine::handle<engine::transform>>;

    // Empty without a list.
    const Destinations& GetDestinations() const;
    void SetDestinations(Destinations value) { destinations = std::move(value); }
    // Null outside the list.
    engine::transform* GetDestination(int index) const;
    // Replaces the entry.
    void SetDestination(int index, engine::transform* value);
    // Moves the entry's transform.
    void SetDestination(int index, engine::vec3 position);
    // 0 without a list.
    int GetCount() const { return destinations ? static_cast<int>(destinations->size()) : 0; }

    // Designer data; no list at all is not the same as an empty one, but both hold no point.
    std::optional<Destinations> destinations;
};

} // namespace TarvikFPSRuntime::AI
