/*
 * Stores the pairs in a pool of entries with reusable ids and threads each entry through two
 * doubly linked lists, one per collider slot. add() links an entry under both slots; take() in the
 * header pops the head of one slot's list until it is empty, and remove() undoes both links each
 * time.
 */
#include "engine/physics/detail/resting_pairs.h"

#include <cassert>

#include "engine/physics/detail/make_room.h"

namespace engine {

std::uint32_t resting_pairs::add(const resting_pair& p) {
    assert(p.a != p.b);
    std::uint32_t id;
    if (free_.empty()) {
        id = static_cast<std::uint32_t>(entries_.size());
        make_room(entries_, entries_.size() + 1);
        // With every pair gone, free_ holds one id per entry, so it is given room along with
        // entries_.
        make_room(free_, entries_.size() + 1);
        entries_.emplace_back();
    } else {
        id = free_.back();
        free_.pop_back();
    }
    entry& e = entries_[id];
    e.pair = p;
    e.used = true;
    link(id, p.a);
    link(id, p.b);
    ++count_;
    return id;
}

void resting_pairs::cover(std::size_t slots) {
    if (slots > head_.size()) head_.resize(slots, none);
}

void resting_pairs::link(std::uint32_t id, std::uint32_t slot) {
    cover(static_cast<std::size_t>(slot) + 1);
    const int s = side(id, slot);
    entry& e = entries_[id];
    e.prev[s] = none;
    e.next[s] = head_[slot];
    // A slot can be a in one pair and b in the next, so the side is worked out anew for each
    // neighbour.
    if (head_[slot] != none) entries_[head_[slot]].prev[side(head_[slot], slot)] = id;
    head_[slot] = id;
}

void resting_pairs::unlink(std::uint32_t id, std::uint32_t slot) {
    const int s = side(id, slot);
    entry& e = entries_[id];
    if (e.prev[s] != none)
        entries_[e.prev[s]].next[side(e.prev[s], slot)] = e.next[s];
    else
        head_[slot] = e.next[s];
    if (e.next[s] != none) entries_[e.next[s]].prev[side(e.next[s], slot)] = e.prev[s];
    e.next[s] = e.prev[s] = none;
}

void resting_pairs::remove(std::uint32_t id) {
    entry& e = entries_[id];
    unlink(id, e.pair.a);
    unlink(id, e.pair.b);
    e.used = false;
    free_.push_back(id);
    --count_;
}

void resting_pairs::clear() {
    entries_.clear();
    free_.clear();
    head_.clear();
    count_ = 0;
}

} // namespace engine
