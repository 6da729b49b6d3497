#pragma once
// The analytics driver: starts the analytics SDK, lives for the whole run (the first one is kept across scene
// loads; any later copy destroys its own object) and sends the named analytics events of both games.
//
// The dependency check's continuation may run on a worker thread: it writes only the atomic flags and the
// application handle of a state block that the continuation shares, so it never touches the component itself
// (which may be gone by then).
#include <atomic>
#include <memory>
#include <mutex>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "services/analytics_types.h"

class FireBasseInit : public engine::component_of<FireBasseInit> {
public:
    static engine::handle<FireBasseInit> instance;

    // The driver: `instance`, or when empty the first one among the loaded objects, stored (possibly none).
    static FireBasseInit* Instance();

    // Sends the event by name, without parameters, through the analytics SDK; it needs no driver, so it also sends
    // before one exists. A failed send is logged as "Catch FireBaseEventLevels" and the game carries on.
    static void FireBaseEvent(std::string_view eventName);

    FireBasseInit() = default;
    // A copy starts from the creation defaults with a state block of its own.
    FireBasseInit(const FireBasseInit& other) : component_of(other) {}

    void on_create() override;
    void on_first_frame() override;

    // False once the analytics SDK was found unusable (also when the check could not start).
    bool available() const { return state_->available.load(); }
    services::dependency_status dependency_status() const { return state_->status.load(); }
    bool check_finished() const { return state_->finished.load(); }
    std::shared_ptr<const services::analytics_app> app() const;

private:
    struct shared_state {
        std::atomic<bool> available{true};
        std::atomic<services::dependency_status> status{services::dependency_status::unavailable_other};
        std::atomic<bool> finished{false};
        mutable std::mutex app_mutex;
        std::shared_ptr<const services::analytics_app> app; // guarded by app_mutex
    };
    std::shared_ptr<shared_state> state_ = std::make_shared<shared_state>();
};
