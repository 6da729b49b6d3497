/*
 * Tests clicks on a button, both direct and by object name through the event system. The fixture
 * points a file-wide journal at its own list, and the script that the buttons are bound to writes
 * each call there, so tests compare the exact order of what ran. Refused clicks are checked by
 * three signs: a false result, an empty journal and a logged reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/log.h"
#include "engine/core/call_table.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_button.h"

namespace {

using engine::event_system;
using engine::ui_button;

// Where the script notes its calls. It is a global because the script is made by the world and has
// no link to the fixture; it is null outside a test.
std::vector<std::string>* journal = nullptr;

// A scene script whose method a button is bound to.
class menu_script : public engine::component_of<menu_script> {
public:
    void Play() { note("Play"); }
    void Level(int n) { note("Level " + std::to_string(n)); }
    const engine::call_table* calls() const override {
        // Built once and shared by every instance, since the table binds member functions and
        // holds no object.
        static const engine::call_table table{
            nullptr, {engine::bind_call("Play", &menu_script::Play), engine::bind_call("Level", &menu_script::Level)}};
        return &table;
    }

private:
    static void note(const std::string& s) {
        // Calls made while no fixture is listening are dropped.
        if (journal != nullptr) journal->push_back(s);
    }
};

class buttons : public ::testing::Test {
protected:
    buttons() { journal = &calls; }
    // Runs before the members are destroyed, so a call made while the world is torn down can't
    // write into a dead list.
    ~buttons() override { journal = nullptr; }

    // Each button made here is already bound to Play, so an accepted click puts "Play" first in
    // the journal, ahead of whatever a test adds.
    ui_button& make_button(const std::string& name, engine::scene_object* parent = nullptr) {
        auto& o = w.create_object(name, parent);
        auto& b = o.add_component<ui_button>();
        b.on_click().bind(script, "Play");
        return b;
    }

    engine::world w;
    engine::log_capture log;
    std::vector<std::string> calls;
    // Declared after the world because its initialiser creates an object in it.
    menu_script& script = w.create_object("menu").add_component<menu_script>();
};

TEST_F(buttons, a_click_runs_the_bound_calls_then_the_code_listeners) {
    auto& b = make_button("Play");
    // A second binding on the same event, with a stored argument; bindings run in the order they
    // were added.
    b.on_click().bind(script, "Level", 3);
    b.on_click().add_listener([&] { calls.push_back("listener"); });
    EXPECT_TRUE(b.click());
    EXPECT_EQ(calls, (std::vector<std::string>{"Play", "Level 3", "listener"}));
}

enum class refusal { not_interactable, object_off, parent_off, component_off };

class refused_clicks : public buttons, public ::testing::WithParamInterface<refusal> {};

TEST_P(refused_clicks, do_nothing_and_say_why) {
    auto& panel = w.create_object("panel");
    // The button sits under a panel so that one case can switch off the parent while the button's
    // own object stays on.
    auto& b = make_button("Play", &panel);
    const char* reason = "";
    switch (GetParam()) {
    case refusal::not_interactable:
        b.set_interactable(false);
        reason = "not interactable";
        break;
    case refusal::object_off:
        b.object().set_active(false);
        reason = "object not active";
        break;
    case refusal::parent_off:
        panel.set_active(false);
        // The same reason as for the object itself: being active counts the parents too.
        reason = "object not active";
        break;
    case refusal::component_off:
        b.set_enabled(false);
        reason = "button switched off";
        break;
    }
    EXPECT_FALSE(b.click());
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.contains(std::string("click on 'Play' refused: ") + reason));
}

INSTANTIATE_TEST_SUITE_P(table, refused_clicks,
                         ::testing::Values(refusal::not_interactable, refusal::object_off, refusal::parent_off,
                                           refusal::component_off));

TEST_F(buttons, click_by_name_finds_the_first_active_object_of_that_name) {
    auto& hidden = make_button("Next");
    // The first of three buttons with one name is off, so the search must pass it and then stop at
    // the second. The "Play" in the expected list comes from make_button's own binding.
    hidden.object().set_active(false);
    hidden.on_click().add_listener([&] { calls.push_back("hidden"); });
    auto& shown = make_button("Next");
    shown.on_click().add_listener([&] { calls.push_back("shown"); });
    auto& later = make_button("Next");
    later.on_click().add_listener([&] { calls.push_back("later"); });

    EXPECT_TRUE(event_system::click_button("Next"));
    EXPECT_EQ(calls, (std::vector<std::string>{"Play", "shown"}));
}

TEST_F(buttons, click_by_name_skips_objects_of_that_name_without_a_button) {
    // Created first, so a search that stopped at the first matching name would find no button.
    w.create_object("Home"); // a label of the same name
    make_button("Home");
    EXPECT_TRUE(event_system::click_button("Home"));
    EXPECT_EQ(calls, (std::vector<std::string>{"Play"}));
}

TEST_F(buttons, click_by_name_with_no_active_button_returns_false_and_logs) {
    // Two ways to find nothing: a button that exists but is switched off, and a name no object
    // has.
    make_button("Restart").object().set_active(false);
    EXPECT_FALSE(event_system::click_button("Restart"));
    EXPECT_FALSE(event_system::click_button("Nothing"));
    EXPECT_TRUE(log.contains("no active button named 'Restart'"));
    EXPECT_TRUE(log.contains("no active button named 'Nothing'"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(buttons, click_by_name_reports_the_refusal_of_the_button_it_found) {
    // The button is active, so the lookup succeeds and the refusal comes from the click itself.
    // The log must therefore name the reason rather than report a missing button.
    make_button("Pause").set_interactable(false);
    EXPECT_FALSE(event_system::click_button("Pause"));
    EXPECT_TRUE(log.contains("click on 'Pause' refused: not interactable"));
}

TEST_F(buttons, the_click_observer_hears_accepted_clicks_before_their_calls) {
    std::vector<std::string> order;
    // Sends the script's notes to the list the observer writes to, so the order between the two
    // can be compared.
    journal = &order;
    event_system::set_click_observer([&](const std::string& name) { order.push_back("clicked " + name); });
    auto& b = make_button("Play");
    b.click();
    b.set_interactable(false);
    // A refused click must reach neither the observer nor the script, so the list stays at two
    // entries.
    b.click();
    EXPECT_EQ(order, (std::vector<std::string>{"clicked Play", "Play"}));
}

TEST_F(buttons, a_bound_click_that_destroys_its_own_button_is_safe) {
    auto& b = make_button("Close");
    // Destroys the button's object while its click is still running its listeners. The click must
    // still finish and return true, and after a step the name must lead to no button.
    b.on_click().add_listener([this, &b] { w.destroy(b.object()); });
    EXPECT_TRUE(b.click());
    w.step(0.02f);
    EXPECT_FALSE(event_system::click_button("Close"));
}

} // namespace
