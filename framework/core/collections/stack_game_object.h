/*
 * Binds the serialisable stack to scene object handles; pushing, popping, saving and loading all
 * come from the base.
 */
#pragma once
// A stack of scene objects: a pool's stored instances.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "framework/core/collections/serializable_stack.h"

namespace TarvikFPSRuntime::Serialization::Collections {

class StackGameObject final : public SerializableStack<engine::handle<engine::scene_object>> {
public:
    StackGameObject() = default;
    explicit StackGameObject(const std::vector<engine::handle<engine::scene_object>>& collection)
        : SerializableStack(collection) {}
    // Only reserves room: Count() stays 0, and a capacity of 0 or less reserves nothing.
    explicit StackGameObject(int capacity) : SerializableStack(capacity) {}
};

} // namespace TarvikFPSRuntime::Serialization::Collections
