/*
 * Keeps one analytics driver alive across scene loads and starts the analytics SDK on its first
 * frame. The asynchronous dependency check reports into a shared state block, which the accessors
 * read from the game side. Sending an event is static and does not wait for that check.
 */
#include "shell/FireBasseInit.h"

#include <string>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "services/analytics_sdk.h"

engine::handle<FireBasseInit> FireBasseInit::instance;

FireBasseInit* FireBasseInit::Instance() {
    // The world test keeps a call made outside the world's life from reaching the_world(); with
    // instance still empty, such a call returns null.
    if (instance.empty() && engine::world::exists())
        instance = engine::the_world().find_object_of_type<FireBasseInit>();
    return instance.get();
}

void FireBasseInit::FireBaseEvent(std::string_view eventName) {
    // The sending uses no state of the driver, so it goes through the SDK also before a driver exists.
    if (!services::analytics_sdk::current().log_event(eventName)) engine::log::warning("Catch FireBaseEventLevels");
}

void FireBasseInit::on_create() {
    state_->available.store(true);
    FireBasseInit* kept = instance.get();
    if (kept == nullptr) {
        instance = this;
        engine::the_world().keep_across_loads(object());
    } else if (kept != this) {
        engine::the_world().destroy(object());
    }
}

void FireBasseInit::on_first_frame() {
    services::analytics_sdk& sdk = services::analytics_sdk::current();
    // The SDK joins its workers before it goes, so the reference stays good for the continuation.
    const bool started =
        sdk.check_and_fix_dependencies_async([state = state_, &sdk](services::dependency_status result) {
            state->status.store(result);
            if (result == services::dependency_status::available) {
                std::shared_ptr<const services::analytics_app> app = sdk.default_app();
                {
                    // The application was fetched before the lock is taken, so app_mutex covers
                    // just the move.
                    std::lock_guard<std::mutex> lock(state->app_mutex);
                    state->app = std::move(app);
                }
                sdk.set_analytics_collection_enabled(true);
            } else {
                state->available.store(false);
            }
            // Set last: a reader that sees finished as true also sees the resulting status,
            // availability and application.
            state->finished.store(true);
        });
    if (!started) {
        state_->available.store(false);
        engine::log::warning("analytics: the dependency check could not start");
    }
}

std::shared_ptr<const services::analytics_app> FireBasseInit::app() const {
    std::lock_guard<std::mutex> lock(state_->app_mutex);
    return state_->app;
}
