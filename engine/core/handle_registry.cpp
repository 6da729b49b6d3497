/*
 * Hands out slots as an index plus a serial, and turns such an id back into a pointer only while
 * the serial still fits and the slot is alive. A slot goes from take() through mark_dead() to
 * release(), which puts its index on the free list for a later take(). Apart from that, a remap
 * scope sets a per-thread table that remapped() consults.
 */
#include "engine/core/handle_registry.h"

#include <cassert>

namespace engine {
namespace {

// Function-local statics: handles can be read from static destructors at exit.
std::vector<std::uint32_t>& free_slots() {
    static std::vector<std::uint32_t> f;
    return f;
}
// Starts at 1 because serial 0 stands for empty handles and freed slots.
std::uint64_t next_serial = 1;
thread_local const std::unordered_map<std::uint64_t, handle_id>* active_remap = nullptr;

struct slot_store {
    std::uint64_t serial = 0;
    void* target = nullptr;
    slot_kind kind = slot_kind::free;
    bool alive = false;
};

std::vector<slot_store>& slots() {
    static std::vector<slot_store> s;
    return s;
}

} // namespace

handle_id handle_registry::take(slot_kind kind, void* target, bool alive) {
    auto& s = slots();
    auto& f = free_slots();
    std::uint32_t index;
    if (!f.empty()) {
        index = f.back();
        f.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.size());
        s.emplace_back();
    }
    slot_store& e = s[index];
    e.serial = next_serial++;
    e.target = target;
    e.kind = kind;
    e.alive = alive;
    return {index, e.serial};
}

handle_id handle_registry::add(scene_object* object) { return take(slot_kind::object, object, true); }
handle_id handle_registry::add(component* comp) { return take(slot_kind::component, comp, true); }
handle_id handle_registry::reserve_component() { return take(slot_kind::component, nullptr, false); }

void handle_registry::fill(handle_id id, component* comp) {
    auto& s = slots();
    assert(id.index < s.size() && s[id.index].serial == id.serial);
    s[id.index].target = comp;
    s[id.index].alive = true;
}

void handle_registry::mark_dead(handle_id id) {
    auto& s = slots();
    if (id.index < s.size() && s[id.index].serial == id.serial) s[id.index].alive = false;
}

void handle_registry::release(handle_id id) {
    auto& s = slots();
    if (id.index >= s.size() || s[id.index].serial != id.serial) return;
    // The serial falls back to 0, so releasing the same id again stops at the check above and
    // cannot put the index on the free list twice.
    s[id.index] = slot_store{};
    free_slots().push_back(id.index);
}

scene_object* handle_registry::object(handle_id id) {
    const auto& s = slots();
    if (id.index >= s.size()) return nullptr;
    const slot_store& e = s[id.index];
    // The kind has to be checked before the cast: target is a void*, and a component's id would
    // otherwise come back as a scene_object.
    if (e.serial != id.serial || !e.alive || e.kind != slot_kind::object) return nullptr;
    return static_cast<scene_object*>(e.target);
}

component* handle_registry::comp(handle_id id) {
    const auto& s = slots();
    if (id.index >= s.size()) return nullptr;
    const slot_store& e = s[id.index];
    if (e.serial != id.serial || !e.alive || e.kind != slot_kind::component) return nullptr;
    return static_cast<component*>(e.target);
}

handle_registry::remap_scope::remap_scope(const std::unordered_map<std::uint64_t, handle_id>& table)
    : previous_(active_remap) {
    // Only the address is kept, so the table must outlive the scope. Nested scopes must end in
    // reverse order, as each restores the table it found.
    active_remap = &table;
}

handle_registry::remap_scope::~remap_scope() { active_remap = previous_; }

handle_id handle_registry::remapped(handle_id id) {
    if (active_remap == nullptr || id.serial == 0) return id;
    auto it = active_remap->find(id.serial);
    // An id missing from the table keeps its old target.
    return it == active_remap->end() ? id : it->second;
}

} // namespace engine
