/*
 * Simulates a consent flow from scripted values: a call counts itself, changes state at once and
 * posts its result for sample() to deliver. A successful update sets the status and makes loading
 * possible, a load hands out a form, and showing that form keeps its callback in showing_ until
 * dismiss() records the answer.
 */
#include "services/consent_sdk.h"

#include <utility>

#include "engine/app/log.h"
#include "engine/app/world_service.h"

namespace services {

std::string_view to_string(consent_status s) {
    switch (s) {
    case consent_status::unknown:
        return "unknown";
    case consent_status::required:
        return "required";
    case consent_status::not_required:
        return "not_required";
    case consent_status::obtained:
        return "obtained";
    }
    return "unknown";
}

consent_sdk& consent_sdk::current() { return engine::world_service<consent_sdk>::get(); }

std::optional<consent_error> consent_sdk::error_of(const std::string& message) {
    if (message.empty()) return std::nullopt;
    return consent_error{message};
}

void consent_sdk::request_consent_info_update(const consent_request_parameters& parameters, update_callback done) {
    ++update_requests_;
    last_parameters_ = parameters;
    std::optional<consent_error> error = error_of(update_error_);
    if (!error) {
        updated_ = true;
        // A choice already made stands; otherwise the region decides.
        if (status_ != consent_status::obtained) status_ = status_after_update_;
    }
    post([done = std::move(done), error = std::move(error)] {
        if (done) done(error);
    });
}

void consent_sdk::load_consent_form(load_callback done) {
    ++form_loads_;
    std::optional<consent_error> error = error_of(load_error_);
    // A scripted load error takes precedence; without one, loading still fails until an update has
    // succeeded.
    if (!error && !is_consent_form_available()) error = consent_error{"no consent form available"};
    std::shared_ptr<consent_form> form;
    // Failed loads count too, so if the first load fails and the second succeeds, that form gets
    // serial 2.
    if (!error) form = std::make_shared<consent_form>(form_loads_);
    post([done = std::move(done), form = std::move(form), error = std::move(error)] {
        if (done) done(form, error);
    });
}

void consent_sdk::show_form(const consent_form& form, consent_form::dismissed_callback on_dismissed) {
    ++form_shows_;
    if (std::optional<consent_error> error = error_of(show_error_)) {
        post([cb = std::move(on_dismissed), error = std::move(error)] {
            if (cb) cb(error);
        });
        return;
    }
    if (showing_) {
        // One form at a time: the new request is refused as the platform refuses it.
        post([cb = std::move(on_dismissed)] {
            if (cb) cb(consent_error{"a consent form is already shown"});
        });
        return;
    }
    engine::log::info("consent: form " + std::to_string(form.serial()) + " shown");
    // A non-empty showing_ marks a form as on screen, so a missing callback becomes a no-op;
    // dismiss() can then post it without a check.
    showing_ = on_dismissed ? std::move(on_dismissed) : [](std::optional<consent_error>) {};
    if (!scripted_answers_.empty()) {
        const consent_answer a = scripted_answers_.front();
        scripted_answers_.erase(scripted_answers_.begin());
        dismiss(a);
    }
}

bool consent_sdk::answer(consent_answer a) {
    if (!showing_) return false;
    dismiss(a);
    return true;
}

void consent_sdk::dismiss(consent_answer a) {
    if (a != consent_answer::close) {
        status_ = consent_status::obtained;
        consent_given_ = (a == consent_answer::accept);
    }
    post([cb = std::move(showing_)] { cb(std::nullopt); });
    // A moved-from std::function has an unspecified value, so it is cleared explicitly to let the
    // next form be shown.
    showing_ = nullptr;
}

void consent_sdk::sample() {
    if (queue_.empty()) return;
    // If callback A posts B, B lands in the emptied queue_ rather than in the vector being
    // iterated.
    draining_.swap(queue_);
    for (auto& fn : draining_) fn();
    draining_.clear();
}

} // namespace services
