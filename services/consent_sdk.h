#pragma once
// Stand-in for the consent SDK: consent information update, form availability, form load, consent status and
// form show with a dismissal callback. One per world (see engine/app/world_service.h).
//
// Every callback is posted to a main-thread queue that the world's input phase drains once per frame, so a
// callback never runs inside the call that asked for it; callbacks posted while the queue drains run in the next
// frame. Scripting: an error text per call (empty: the call succeeds), whether a form is available, the status an
// update reports, and the player's answers to shown forms (queued ahead with script_answer, or given to the form
// on screen with answer). A form without a scripted answer stays on screen until answer() is called.
// Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/consent_form.h"
#include "services/consent_types.h"

namespace services {

class consent_sdk {
public:
    using update_callback = std::function<void(std::optional<consent_error>)>;
    using load_callback = std::function<void(std::shared_ptr<consent_form>, std::optional<consent_error>)>;

    static consent_sdk& current();

    // The calls the game makes.
    void request_consent_info_update(const consent_request_parameters& parameters, update_callback done);
    // True once an update succeeded and the script offers a form.
    bool is_consent_form_available() const { return updated_ && form_available_; }
    void load_consent_form(load_callback done);
    consent_status status() const { return status_; }
    // Called by consent_form::show.
    void show_form(const consent_form& form, consent_form::dismissed_callback on_dismissed);

    // Script.
    void set_update_error(std::string message) { update_error_ = std::move(message); }
    void set_load_error(std::string message) { load_error_ = std::move(message); }
    void set_show_error(std::string message) { show_error_ = std::move(message); }
    void set_form_available(bool on) { form_available_ = on; }
    // The status a successful update reports (required by default: a player in a region that asks for consent).
    void set_status_after_update(consent_status s) { status_after_update_ = s; }
    // The player's next answer to a form; answers are used in order, one per shown form.
    void script_answer(consent_answer a) { scripted_answers_.push_back(a); }
    // Answers the form on screen; false when none is shown.
    bool answer(consent_answer a);

    // Records.
    bool form_showing() const { return static_cast<bool>(showing_); }
    int update_requests() const { return update_requests_; }
    int form_loads() const { return form_loads_; }
    int form_shows() const { return form_shows_; }
    const consent_request_parameters& last_parameters() const { return last_parameters_; }
    // The player's last choice: true accepted, false declined, none before a choice.
    std::optional<bool> consent_given() const { return consent_given_; }
    std::size_t pending_callbacks() const { return queue_.size(); }

    // Runs the callbacks posted before this call (the world's input phase calls it).
    void sample();

private:
    static std::optional<consent_error> error_of(const std::string& message);
    void post(std::function<void()> fn) { queue_.push_back(std::move(fn)); }
    void dismiss(consent_answer a);

    std::vector<std::function<void()>> queue_;
    std::vector<std::function<void()>> draining_; // reused: swapped with the queue while it drains
    std::string update_error_, load_error_, show_error_;
    bool form_available_ = true;
    bool updated_ = false;
    consent_status status_after_update_ = consent_status::required;
    consent_status status_ = consent_status::unknown;
    std::vector<consent_answer> scripted_answers_;
    consent_form::dismissed_callback showing_;
    std::optional<bool> consent_given_;
    consent_request_parameters last_parameters_;
    int update_requests_ = 0;
    int form_loads_ = 0;
    int form_shows_ = 0;
};

} // namespace services
