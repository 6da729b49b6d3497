#pragma once
// Base of the framework's scene services: one object of each service type serves the run, reached through the
// static Instance of its type.
//
// Instance: once any object of the type has been destroyed, it logs a warning and answers null for the rest of
// the run (callers test the answer). Otherwise it answers the cached service, or the first active one loaded (an
// error line when there are several), or creates "[Singleton] - <short class name>" kept across scene loads. A
// service found in a scene is not kept. An abstract service type is never created: Instance logs and answers null.
// The cache is a weak handle, so a destroyed service never dangles. The quitting flag is read outside the lock.
#include <atomic>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/app/log.h"
#include "engine/app/statics.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "framework/core/singleton/type_name.h"

namespace TarvikFPSRuntime {

namespace detail {
// The statics of one service type, kept out of the class so that services can name their own members freely.
template <class TMono>
struct SingletonStatics {
    static inline engine::handle<TMono> instance;
    // Re-entrant, like a monitor: a service's own creation step may ask Instance of its type again.
    static inline std::recursive_mutex lockObject;
    static inline std::atomic<bool> applicationIsQuitting{false};
};
} // namespace detail

template <class TMono>
class Singleton : public engine::component {
    using Statics = detail::SingletonStatics<TMono>;

public:
    static TMono* Instance() {
        RegisterOnce();
        if (Statics::applicationIsQuitting.load()) {
            engine::log::warning("[Singleton] Instance '" + FullTypeName<TMono>() +
                                 "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> guard(Statics::lockObject);
        if (!Statics::instance) {
            if (!engine::world::exists()) {
                engine::log::error("[Singleton] No world to find '" + FullTypeName<TMono>() + "' in - returning null.");
                return nullptr;
            }
            engine::world& w = engine::the_world();
            const std::vector<TMono*> found = w.find_objects_of_type<TMono>();
            if (!found.empty()) {
                Statics::instance = found.front();
                if (found.size() > 1)
                    engine::log::error("[Singleton] Something went really wrong  - there should never be more than 1 "
                                       "singleton! Reopening the scene might fix it.");
            } else {
                Create(w);
            }
        }
        return Statics::instance.get();
    }

    // Test support: back to the state of class initialisation. The game never calls it.
    static void ResetForTests() {
        std::lock_guard<std::recursive_mutex> guard(Statics::lockObject);
        Statics::instance.reset();
        Statics::applicationIsQuitting.store(false);
    }

protected:
    Singleton() = default;
    Singleton(const Singleton& other) = default;

    // Any destroyed object of the type ends the service for the run; the cache is left as it is. Final, so that no
    // service can lose the rule by overriding it.
    void on_destroy() final {
        RegisterOnce();
        Statics::applicationIsQuitting.store(true);
    }

private:
    static void Create(engine::world& w) {
        if constexpr (std::is_abstract_v<TMono>) {
            (void)w;
            engine::log::error("[Singleton] '" + FullTypeName<TMono>() +
                               "' is abstract and cannot be created - returning null.");
        } else {
            engine::scene_object& object = w.create_object("");
            TMono& service = object.add_component<TMono>();
            Statics::instance = engine::handle<TMono>(service);
            object.set_name("[Singleton] - " + ShortTypeName<TMono>());
            w.keep_across_loads(object);
        }
    }

    static void RegisterOnce() {
        static const bool registered = (engine::statics::register_reset(&Singleton::ResetForTests), true);
        (void)registered;
    }
};

} // namespace TarvikFPSRuntime
