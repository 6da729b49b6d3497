#pragma once
// Weak handle: the only way to keep a reference to a scene object, transform or component beyond one call.
// It reads empty (get() == nullptr, false in a test) as soon as its target is destroyed; destruction itself is
// deferred to the end of the frame, but the handle empties at once. Copies made while an instantiation copies a
// template are redirected into the copy (see handle_registry::remap_scope).
#include <cassert>
#include <cstddef>
#include <type_traits>

#include "engine/core/handle_registry.h"

namespace engine {

class scene_object;
class component;
class transform;

namespace detail {
handle_id id_of(const scene_object& o);
handle_id id_of(const component& c);
handle_id id_of(const transform& t);
transform* transform_of(scene_object* o);
} // namespace detail

template <class T>
class handle {
public:
    handle() = default;
    handle(std::nullptr_t) {}
    handle(T* target) : id_(target != nullptr ? id_from(*target) : handle_id{}) {}
    handle(T& target) : id_(id_from(target)) {}
    // Up-casts and casts between component kinds are checked when they are made.
    template <class U>
    requires(!std::is_same_v<U, T>) handle(const handle<U>& other) : handle(cast_from(other.get())) {}

    handle(const handle& other) : id_(handle_registry::remapped(other.id_)) {}
    handle& operator=(const handle& other) {
        id_ = handle_registry::remapped(other.id_);
        return *this;
    }
    handle(handle&&) noexcept = default;
    handle& operator=(handle&&) noexcept = default;
    ~handle() = default;

    T* get() const {
        if constexpr (std::is_same_v<T, scene_object>) {
            return handle_registry::object(id_);
        } else if constexpr (std::is_same_v<T, transform>) {
            return detail::transform_of(handle_registry::object(id_));
        } else if constexpr (std::is_base_of_v<component, T>) {
            return static_cast<T*>(handle_registry::comp(id_));
        } else {
            // Interfaces implemented by components.
            return dynamic_cast<T*>(handle_registry::comp(id_));
        }
    }
    T* operator->() const {
        T* p = get();
        assert(p != nullptr && "dereferencing an empty handle");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    bool empty() const { return get() == nullptr; }
    void reset() { id_ = {}; }
    handle_id id() const { return id_; }

    // Two empty handles are equal, whatever they once pointed to.
    friend bool operator==(const handle& a, const handle& b) {
        const bool ea = a.empty(), eb = b.empty();
        if (ea || eb) return ea == eb;
        return a.id_ == b.id_;
    }
    friend bool operator==(const handle& a, const T* b) { return a.get() == b; }
    friend bool operator==(const handle& a, std::nullptr_t) { return a.empty(); }

private:
    template <class U>
    static T* cast_from(U* p) {
        if (p == nullptr) return nullptr;
        if constexpr (std::is_convertible_v<U*, T*>)
            return p;
        else
            return dynamic_cast<T*>(p);
    }
    static handle_id id_from(const T& target) {
        if constexpr (std::is_same_v<T, scene_object> || std::is_same_v<T, transform> ||
                      std::is_base_of_v<component, T>) {
            return detail::id_of(target);
        } else {
            return detail::id_of(dynamic_cast<const component&>(target));
        }
    }
    handle_id id_;
};

} // namespace engine
