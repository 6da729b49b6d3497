#pragma once
// The transport countdowns' shared rules: the time text and the level slot.
#include <cstddef>
#include <string>

namespace countdown_text {

// The remaining time T (seconds) as the countdowns show it: "0" + minutes + ":" + two-digit seconds, where the
// minutes are the whole part of |T / 60| and the seconds the whole part of T (toward zero) modulo 60 with the
// sign of T. 125 -> "02:05", 600 -> "010:00", 9 -> "00:09".
std::string format(float remaining);

// The level slot of a countdown's table (level index % 10); -1 when the slot falls outside a table of
// table_size entries (a negative index, or a table shorter than ten).
int slot(int level_index, std::size_t table_size);

} // namespace countdown_text
