#pragma once
// Where a follower of transforms (the physics, which keeps shapes placed from them) learns which of them changed,
// so that it re-reads only those. A followed transform records itself here once, with the follower's tag, when its
// world pose may have changed (its own writes, an ancestor's, a new parent) or its object's layer changed; it
// stays recorded until the follower clears the journal or drops it. A transform unfollowed or destroyed while
// recorded leaves a null record behind.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class transform;

class pose_journal {
public:
    struct record {
        transform* changed; // null when dropped
        std::uint32_t tag;
    };

    pose_journal() = default;
    pose_journal(const pose_journal&) = delete;
    pose_journal& operator=(const pose_journal&) = delete;

    std::span<const record> records() const { return records_; }
    bool empty() const { return records_.empty(); }
    // Takes one transform out again (a change the follower made itself).
    void drop(transform& t);
    // Forgets every record; the transforms may record again.
    void clear();

private:
    friend class transform;
    void add(transform& t, std::uint32_t tag);

    std::vector<record> records_;
};

} // namespace engine
