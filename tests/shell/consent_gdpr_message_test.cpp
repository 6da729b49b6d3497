/*
 * Runs the GDPRMessage component in a simulated world against a scripted consent SDK and checks
 * how far its chain of update, load and show gets. A scene builds its world first and then takes
 * the current SDK from it. A test therefore scripts errors or a status on that SDK before it
 * creates the component, and steps frames so that the queued answers arrive. The results are read
 * from the SDK's counters and the captured log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/log.h"
#include "engine/core/world.h"
#include "services/consent_sdk.h"
#include "shell/GDPRMessage.h"

namespace {

using services::consent_answer;
using services::consent_sdk;
using services::consent_status;

constexpr float frame = 1.0f / 60.0f;

// The member order matters: members are built from top to bottom, so the world exists before the
// current SDK is looked up and the log is being captured before start() creates the component.
struct consent_scene {
    engine::world w;
    consent_sdk& sdk = consent_sdk::current();
    engine::log_capture log;
    GDPRMessage* message = nullptr;

    void start() {
        message = &w.create_object("GDPRMessage").add_component<GDPRMessage>();
        w.run_frames(4, frame); // first frame, update, load, show
    }
    // The player closes the form; true when it is back on screen, shown for the n-th time.
    bool closed_comes_back(int shows) {
        // With no form waiting, answer() returns false, so the helper fails here without stepping
        // any frames.
        if (!sdk.answer(consent_answer::close)) return false;
        w.run_frames(2, frame); // dismissal, reload
        return sdk.form_showing() && sdk.form_shows() == shows;
    }
};

TEST(consent_gdpr_message, asks_without_the_under_age_tag_and_shows_the_form_while_consent_is_required) {
    consent_scene s;
    s.start();
    EXPECT_EQ(s.sdk.update_requests(), 1);
    EXPECT_FALSE(s.sdk.last_parameters().tag_for_under_age_of_consent);
    EXPECT_EQ(s.sdk.form_loads(), 1);
    EXPECT_TRUE(s.sdk.form_showing());
    EXPECT_TRUE(s.message->_consentForm);
}

TEST(consent_gdpr_message, after_a_choice_the_form_is_loaded_again_and_not_shown) {
    for (consent_answer a : {consent_answer::accept, consent_answer::decline}) {
        consent_scene s;
        s.start();
        ASSERT_TRUE(s.sdk.answer(a));
        // The status is now obtained, so the second load ends without a show: loads go from 1 to 2
        // while shows stay at 1.
        s.w.run_frames(4, frame);
        EXPECT_EQ(s.sdk.form_loads(), 2);
        EXPECT_EQ(s.sdk.form_shows(), 1);
        EXPECT_FALSE(s.sdk.form_showing());
        EXPECT_EQ(s.sdk.status(), consent_status::obtained);
    }
}

TEST(consent_gdpr_message, a_form_closed_while_consent_is_still_required_comes_back_at_once) {
    consent_scene s;
    s.start();
    // The argument is the total number of shows. start() made the first, so the first close must
    // lead to 2 and the second to 3.
    EXPECT_TRUE(s.closed_comes_back(2));
    EXPECT_TRUE(s.closed_comes_back(3));
}

TEST(consent_gdpr_message, each_error_is_logged_with_its_prefix_and_ends_the_attempt) {
    // The two counts tell where the chain stopped. An update error leaves 0 and 0, a load error
    // still counts the load that was tried, and a show error counts both.
    struct row {
        const char* what;
        // Lambdas without captures convert to plain function pointers, which lets the table hold
        // them; the SDK has to come in as the argument.
        void (*script)(consent_sdk&);
        const char* line;
        int loads;
        int shows;
    };
    for (const row& r :
         {row{"update", [](consent_sdk& c) { c.set_update_error("offline"); }, "GDPR1: offline", 0, 0},
          row{"load", [](consent_sdk& c) { c.set_load_error("bad form"); }, "GDPR2: bad form", 1, 0},
          row{"show", [](consent_sdk& c) { c.set_show_error("no window"); }, "GDPr3: no window", 1, 1}}) {
        consent_scene s;
        // The error must be set before start(), because the four frames in there already run the
        // whole chain.
        r.script(s.sdk);
        s.start();
        // Ten more frames leave room for a retry, which would raise the line count above 1.
        s.w.run_frames(10, frame);
        EXPECT_TRUE(s.log.contains(engine::log_level::warning, r.line)) << r.what;
        EXPECT_EQ(s.log.count(r.line), 1) << r.what << ": nothing retries";
        EXPECT_EQ(s.sdk.form_loads(), r.loads) << r.what;
        EXPECT_EQ(s.sdk.form_shows(), r.shows) << r.what;
        EXPECT_FALSE(s.sdk.form_showing()) << r.what;
    }
}

TEST(consent_gdpr_message, no_form_is_loaded_when_none_is_available_and_none_shown_when_not_required) {
    {
        consent_scene s;
        s.sdk.set_form_available(false);
        s.start();
        EXPECT_EQ(s.sdk.form_loads(), 0);
    }
    {
        consent_scene s;
        s.sdk.set_status_after_update(consent_status::not_required);
        s.start();
        // The form is loaded even though consent is not required; only the show depends on the
        // status.
        EXPECT_EQ(s.sdk.form_loads(), 1);
        EXPECT_EQ(s.sdk.form_shows(), 0);
    }
}

// The start-up scene (and the component with it) is gone once the menu shows; the SDK's answers still carry the
// consent on, so a form closed after the menu appeared comes back while consent is still required.
TEST(consent_gdpr_message, the_form_keeps_coming_back_after_the_component_is_gone) {
    consent_scene s;
    s.message = &s.w.create_object("GDPRMessage").add_component<GDPRMessage>();
    s.w.step(frame); // the update is asked for; its answer waits in the queue
    s.w.destroy(s.message->object());
    s.w.run_frames(5, frame);
    EXPECT_EQ(s.sdk.form_loads(), 1);
    EXPECT_TRUE(s.sdk.form_showing());
    EXPECT_TRUE(s.closed_comes_back(2));
    ASSERT_TRUE(s.sdk.answer(consent_answer::accept));
    // Accepting ends the cycle: the count stays at the 2 reached by the close above.
    s.w.run_frames(4, frame);
    EXPECT_FALSE(s.sdk.form_showing());
    EXPECT_EQ(s.sdk.form_shows(), 2);
}

} // namespace
