#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "services/consent_sdk.h"

namespace {

using services::consent_answer;
using services::consent_error;
using services::consent_form;
using services::consent_sdk;
using services::consent_status;

constexpr float frame = 1.0f / 60.0f;

TEST(consent_sdk, callbacks_wait_for_the_next_input_phase) {
    engine::world w;
    consent_sdk& sdk = consent_sdk::current();
    bool called = false;
    sdk.request_consent_info_update({}, [&](std::optional<consent_error> e) {
        called = true;
        EXPECT_FALSE(e);
    });
    // The request has returned but no frame has run, so the callback must still be counted as
    // pending.
    EXPECT_FALSE(called) << "never inside the call that asked";
    EXPECT_EQ(sdk.pending_callbacks(), 1u);
    w.step(frame);
    EXPECT_TRUE(called);
    EXPECT_EQ(sdk.status(), consent_status::required);
    EXPECT_TRUE(sdk.is_consent_form_available());
}

TEST(consent_sdk, a_callback_posted_while_draining_runs_in_the_next_frame) {
    engine::world w;
    consent_sdk& sdk = consent_sdk::current();
    std::vector<std::string> order;
    sdk.request_consent_info_update({}, [&](std::optional<consent_error>) {
        order.push_back("update");
        // This request is made from inside a running callback. Its own callback must wait for the
        // second step, or the first check would already find "load" in the list.
        sdk.load_consent_form(
            [&](std::shared_ptr<consent_form>, std::optional<consent_error>) { order.push_back("load"); });
    });
    w.step(frame);
    EXPECT_EQ(order, std::vector<std::string>{"update"});
    w.step(frame);
    EXPECT_EQ(order, (std::vector<std::string>{"update", "load"}));
}

// Each row scripts up to one failure and follows it through the three calls. A failed update does
// not stop the test from asking for a form; that load then reports that none is available.
TEST(consent_sdk, scripted_errors_reach_each_call) {
    struct row {
        const char* what;
        std::string update, load, show;
        const char* expected_update;
        const char* expected_load;
        const char* expected_show;
    };
    for (const row& r :
         std::vector<row>{{"all good", "", "", "", "", "", ""},
                          {"update fails", "offline", "", "", "offline", "no consent form available", ""},
                          {"load fails", "", "form broken", "", "", "form broken", ""},
                          {"show fails", "", "", "activity gone", "", "", "activity gone"}}) {
        engine::world w;
        consent_sdk& sdk = consent_sdk::current();
        sdk.set_update_error(r.update);
        sdk.set_load_error(r.load);
        sdk.set_show_error(r.show);
        // The scripted accept answers the form without a player. Otherwise a shown form would stay
        // up and its callback would not arrive in the frames below.
        sdk.script_answer(consent_answer::accept);
        // The dash marks a callback that has not run, which differs from one that ran and reported
        // no error.
        std::string update_error = "-", load_error = "-", show_error = "-";
        sdk.request_consent_info_update({},
                                        [&](std::optional<consent_error> e) { update_error = e ? e->message : ""; });
        w.step(frame);
        sdk.load_consent_form([&](std::shared_ptr<consent_form> form, std::optional<consent_error> e) {
            load_error = e ? e->message : "";
            // Exactly one of form and error must be present: the check fails if both come or if
            // neither does.
            EXPECT_EQ(static_cast<bool>(form), !e) << r.what;
            if (form) form->show([&](std::optional<consent_error> se) { show_error = se ? se->message : ""; });
        });
        // The show is asked for inside the load callback, so its answer needs a later frame than
        // the load's; one step would not be enough.
        w.run_frames(3, frame);
        EXPECT_EQ(update_error, r.expected_update) << r.what;
        EXPECT_EQ(load_error, r.expected_load) << r.what;
        if (r.expected_load[0] == '\0') {
            EXPECT_EQ(show_error, r.expected_show) << r.what;
        } else {
            EXPECT_EQ(show_error, "-") << r.what << ": no form, no show";
        }
    }
}

TEST(consent_sdk, a_shown_form_waits_for_the_player_and_the_answer_sets_the_status) {
    struct row {
        consent_answer answer;
        consent_status status;
        // The optional separates a refusal (false) from no decision at all (nullopt). Closing the
        // form leaves it empty and the status at required.
        std::optional<bool> given;
    };
    for (const row& r : std::vector<row>{{consent_answer::accept, consent_status::obtained, true},
                                         {consent_answer::decline, consent_status::obtained, false},
                                         {consent_answer::close, consent_status::required, std::nullopt}}) {
        engine::world w;
        consent_sdk& sdk = consent_sdk::current();
        // The callback may be null. The update still takes effect and sets the status to required,
        // which is what the close row expects to find unchanged.
        sdk.request_consent_info_update({}, nullptr);
        w.step(frame);
        consent_form form(1);
        // A counter rather than a flag, so that a second dismissal callback would also be noticed.
        int dismissed = 0;
        form.show([&](std::optional<consent_error> e) {
            EXPECT_FALSE(e);
            ++dismissed;
        });
        w.run_frames(5, frame);
        EXPECT_TRUE(sdk.form_showing());
        EXPECT_EQ(dismissed, 0) << "no scripted answer: the form stays up";
        EXPECT_TRUE(sdk.answer(r.answer));
        EXPECT_FALSE(sdk.form_showing());
        // answer() hides the form at once, but the dismissal callback is queued and needs this
        // step.
        w.step(frame);
        EXPECT_EQ(dismissed, 1);
        EXPECT_EQ(sdk.status(), r.status);
        EXPECT_EQ(sdk.consent_given(), r.given);
        EXPECT_FALSE(sdk.answer(r.answer)) << "nothing left to answer";
    }
}

TEST(consent_sdk, a_second_form_while_one_shows_is_refused) {
    engine::world w;
    consent_sdk& sdk = consent_sdk::current();
    consent_form form(1);
    form.show(nullptr);
    std::string second;
    // The refusal comes through the second callback. The first form is untouched by it and keeps
    // showing.
    form.show([&](std::optional<consent_error> e) { second = e ? e->message : "none"; });
    w.step(frame);
    EXPECT_EQ(second, "a consent form is already shown");
    EXPECT_TRUE(sdk.form_showing());
}

TEST(consent_sdk, each_world_starts_from_the_defaults) {
    {
        // This world ends without a step, leaving a scripted error, a counted request and a
        // callback that never ran. None of the three may reach the next world.
        engine::world w;
        consent_sdk::current().set_update_error("broken");
        consent_sdk::current().request_consent_info_update({}, nullptr);
    }
    engine::world w;
    EXPECT_EQ(consent_sdk::current().update_requests(), 0);
    EXPECT_EQ(consent_sdk::current().status(), consent_status::unknown);
    EXPECT_EQ(consent_sdk::current().pending_callbacks(), 0u);
}

} // namespace
