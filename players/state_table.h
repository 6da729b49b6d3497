#pragma once
// The route search's states by key: open addressing, linear probing, grown at half full. Emptied in constant time
// (each slot carries the number of the filling it belongs to), so that one table serves search after search
// without giving its storage back. Keys are never negative.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace players {

template <class Value>
class state_table {
public:
    explicit state_table(std::size_t capacity) : slots_(capacity) {}

    // Forgets every state; the storage stays.
    void clear() {
        size_ = 0;
        if (++filling_ == 0) { // wrapped: old fillings could read as live again
            for (slot& s : slots_) s.filling = 0;
            filling_ = 1;
        }
    }
    // The state's value, and true when it was not there before (then set to `fresh`).
    std::pair<Value*, bool> try_emplace(std::int64_t key, const Value& fresh) {
        if (2 * (size_ + 1) > slots_.size()) grow();
        slot& s = find(key);
        if (live(s)) return {&s.value, false};
        s = {key, fresh, filling_};
        ++size_;
        return {&s.value, true};
    }
    // Null when not there.
    Value* get(std::int64_t key) {
        slot& s = find(key);
        return live(s) ? &s.value : nullptr;
    }
    std::size_t size() const { return size_; }

private:
    struct slot {
        std::int64_t key = -1;
        Value value{};
        std::uint32_t filling = 0; // not this table's current one: empty
    };
    bool live(const slot& s) const { return s.filling == filling_; }
    // The key's slot, or the empty one where it would go.
    slot& find(std::int64_t key) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = static_cast<std::size_t>((static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
        while (live(slots_[i]) && slots_[i].key != key) i = (i + 1) & mask;
        return slots_[i];
    }
    void grow() {
        std::vector<slot> old(slots_.size() * 2);
        old.swap(slots_);
        const std::uint32_t was = filling_;
        filling_ = 1;
        for (const slot& s : old)
            if (s.filling == was) find(s.key) = {s.key, s.value, filling_};
    }
    std::vector<slot> slots_; // a power of two
    std::size_t size_ = 0;
    std::uint32_t filling_ = 1;
};

} // namespace players
