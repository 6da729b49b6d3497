#pragma once
// Room for n items in a list that grows with the scene: by doubling from 64, so that the few lists of the step reach
// their size early and then allocate nothing.
#include <algorithm>
#include <cstddef>

namespace engine {

template <class V>
void make_room(V& list, std::size_t n) {
    if (n > list.capacity()) list.reserve(std::max<std::size_t>({64, 2 * list.capacity(), n}));
}

} // namespace engine
