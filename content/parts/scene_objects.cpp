/*
 * Creates a named object under a parent, or as a root, and switches it off on request.
 */
#include "content/parts/scene_objects.h"

namespace content {

engine::scene_object& make_object(engine::world& w, engine::scene_object* parent, std::string name, bool active) {
    engine::scene_object& o = w.create_object(std::move(name), parent);
    if (!active) o.set_active(false);
    return o;
}

} // namespace content
