#pragma once
// The table behind weak handles. Every scene object and component owns one slot; a slot's serial is unique for the
// whole run (never reused, not even across worlds), so a handle to a destroyed thing can never alias a new one.
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

namespace engine {

class scene_object;
class component;

struct handle_id {
    static constexpr std::uint32_t no_index = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t index = no_index;
    std::uint64_t serial = 0; // 0: empty handle
    bool operator==(const handle_id&) const = default;
};

enum class slot_kind : std::uint8_t { free, object, component };

class handle_registry {
public:
    static handle_id add(scene_object* object);
    static handle_id add(component* comp);
    // Reserves a component slot that reads empty until fill() puts the component in (instantiation).
    static handle_id reserve_component();
    static void fill(handle_id id, component* comp);
    // From now on handles read empty; the slot stays taken until release().
    static void mark_dead(handle_id id);
    static void release(handle_id id);

    static scene_object* object(handle_id id);
    static component* comp(handle_id id);

    // While an instantiation copies components, handles copied into the clone that point into the original are
    // redirected to the matching part of the clone.
    class remap_scope {
    public:
        explicit remap_scope(const std::unordered_map<std::uint64_t, handle_id>& table);
        ~remap_scope();
        remap_scope(const remap_scope&) = delete;
        remap_scope& operator=(const remap_scope&) = delete;

    private:
        const std::unordered_map<std::uint64_t, handle_id>* previous_;
    };
    static handle_id remapped(handle_id id);

private:
    static handle_id take(slot_kind kind, void* target, bool alive);
};

} // namespace engine
