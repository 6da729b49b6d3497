/*
 * Checks that a win's coins, added to the installed settings store, stop at the largest int: a
 * balance 100 below it plus 300 ends exactly on it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/store/active_store.h"
#include "engine/store/memory_store.h"
#include "shell/mission_ui.h"

namespace {

TEST(currency, a_win_on_a_full_balance_stops_at_the_limit_instead_of_wrapping) {
    engine::memory_store store;
    auto* previous = engine::install_settings(&store);
    store.set_int("Currency", std::numeric_limits<int>::max() - 100);
    mission_ui::add_currency(300);
    EXPECT_EQ(store.get_int("Currency", 0), std::numeric_limits<int>::max());
    engine::install_settings(previous);
}

} // namespace
