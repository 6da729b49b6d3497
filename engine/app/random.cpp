/*
 * Reaches the shared generator through the world's service; the wrapper struct supplies the
 * default seed on construction.
 */
#include "engine/app/random.h"

#include "engine/app/world_service.h"

namespace engine {

namespace {
struct world_random {
    random_generator gen{random::default_seed};
};
} // namespace

random_generator& random::generator() { return world_service<world_random>::get().gen; }

} // namespace engine
