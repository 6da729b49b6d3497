#pragma once
// A list of items kept in a fixed order (the world's add order) that is cheap to walk, with O(1) removal: each item
// knows its slot, a removed item leaves a hole, and holes are squeezed out once they outnumber the items.
//
// slot_of(T&) gives the item's slot field for this list (no_slot: not listed). A removed item may come back into its
// own hole until the next squeeze (switching a component off and on keeps its place cheaply); otherwise it is
// inserted at its place by order. While a walk is going on (lock) items that would need an insertion in the
// middle wait in a side list and join when the walk ends, so the walk never sees the list shift.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

template <class T>
class ordered_list {
public:
    using slot_fn = std::uint32_t& (*)(T&);
    explicit ordered_list(slot_fn slot_of) : slot_of_(slot_of) {}

    static constexpr std::uint32_t no_slot = UINT32_MAX;
    static constexpr std::uint32_t waiting_slot = UINT32_MAX - 1; // in the side list during a walk

    // 16 bytes, so that a walk reads as little as it can.
    struct entry {
        T* item;           // null: the item is gone (its memory may be gone too)
        std::uint64_t key; // add order, times two; the low bit set while listed
        bool live() const { return (key & 1) != 0; }
        std::uint64_t order() const { return key >> 1; }
        void set_live(bool on) { key = on ? (key | 1) : (key & ~std::uint64_t{1}); }
        static entry make(T* item, std::uint64_t order) { return {item, (order << 1) | 1}; }
    };

    std::size_t size() const { return entries_.size(); }
    const entry& operator[](std::size_t i) const { return entries_[i]; }
    std::size_t live_count() const { return live_; }

    // Lists the item (or brings it back into its hole).
    void add(T& item, std::uint64_t order) {
        std::uint32_t& slot = slot_of_(item);
        if (slot == waiting_slot) return;
        if (slot != no_slot) {
            entry& e = entries_[slot];
            if (!e.live()) {
                e.set_live(true);
                ++live_;
                --holes_;
            }
            return;
        }
        if (entries_.empty() || entries_.back().order() < order) {
            slot = static_cast<std::uint32_t>(entries_.size());
            entries_.push_back(entry::make(&item, order));
            ++live_;
            return;
        }
        if (locked_) {
            slot = waiting_slot;
            waiting_.push_back(entry::make(&item, order));
            return;
        }
        insert_at_place(item, order);
    }

    // Unlists the item; its hole keeps its place until the next squeeze.
    void remove(T& item) {
        std::uint32_t& slot = slot_of_(item);
        if (slot == waiting_slot) {
            std::erase_if(waiting_, [&](const entry& e) { return e.item == &item; });
            slot = no_slot;
            return;
        }
        if (slot == no_slot) return;
        entry& e = entries_[slot];
        if (e.live()) {
            e.set_live(false);
            --live_;
            ++holes_;
        }
    }

    // The item's memory is about to go: nothing may point at it any more.
    void forget(T& item) {
        remove(item);
        std::uint32_t& slot = slot_of_(item);
        if (slot == no_slot) return;
        entries_[slot].item = nullptr;
        slot = no_slot;
        if (!locked_) squeeze_if_sparse();
    }

    void lock() { locked_ = true; }
    void unlock() {
        locked_ = false;
        for (const entry& e : waiting_) {
            slot_of_(*e.item) = no_slot;
            insert_at_place(*e.item, e.order());
        }
        waiting_.clear();
        squeeze_if_sparse();
    }

    void squeeze_if_sparse() {
        if (holes_ < 32 || holes_ <= live_) return;
        std::size_t out = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            entry e = entries_[i];
            if (!e.live()) {
                if (e.item != nullptr) slot_of_(*e.item) = no_slot;
                continue;
            }
            slot_of_(*e.item) = static_cast<std::uint32_t>(out);
            entries_[out++] = e;
        }
        entries_.resize(out);
        holes_ = 0;
    }

    void clear() {
        for (const entry& e : entries_)
            if (e.item != nullptr) slot_of_(*e.item) = no_slot;
        for (const entry& e : waiting_) slot_of_(*e.item) = no_slot;
        entries_.clear();
        waiting_.clear();
        live_ = holes_ = 0;
    }

private:
    void insert_at_place(T& item, std::uint64_t order) {
        auto at = std::lower_bound(entries_.begin(), entries_.end(), order,
                                   [](const entry& e, std::uint64_t o) { return e.order() < o; });
        const auto index = static_cast<std::size_t>(at - entries_.begin());
        entries_.insert(at, entry::make(&item, order));
        for (std::size_t i = index; i < entries_.size(); ++i)
            if (entries_[i].item != nullptr) slot_of_(*entries_[i].item) = static_cast<std::uint32_t>(i);
        ++live_;
    }

    slot_fn slot_of_;
    std::vector<entry> entries_;
    std::vector<entry> waiting_;
    std::size_t live_ = 0, holes_ = 0;
    bool locked_ = false;
};

} // namespace engine
