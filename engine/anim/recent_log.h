#pragma once
// A bounded record of the most recent entries, oldest first, for recorders that tests and the runner read.
// It holds at most Capacity entries (older ones drop out) and counts every entry ever added, so a long run keeps
// a fixed amount of memory and per-frame writes allocate nothing once the first entry has been added.
// Copies start empty: a record belongs to the component that made it, not to a copy instantiated from it.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace engine {

template <class T, std::size_t Capacity = 128>
class recent_log {
    static_assert(Capacity > 0);

public:
    recent_log() = default;
    recent_log(const recent_log&) {}
    recent_log& operator=(const recent_log&) {
        clear();
        return *this;
    }
    ~recent_log() = default;

    void push(const T& entry) {
        if (entries_.capacity() < Capacity) entries_.reserve(Capacity);
        if (entries_.size() < Capacity)
            entries_.push_back(entry);
        else
            entries_[next_] = entry;
        next_ = (next_ + 1) % Capacity;
        ++total_;
    }
    // Makes the room for Capacity entries now, instead of at the first entry.
    void reserve() { entries_.reserve(Capacity); }
    // Entries kept, at most Capacity.
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Entries ever added, including those that dropped out.
    std::uint64_t total() const { return total_; }
    // i = 0 is the oldest entry kept.
    const T& operator[](std::size_t i) const {
        assert(i < entries_.size());
        return entries_.size() < Capacity ? entries_[i] : entries_[(next_ + i) % Capacity];
    }
    const T& back() const {
        assert(!entries_.empty());
        return (*this)[entries_.size() - 1];
    }
    void clear() {
        entries_.clear();
        next_ = 0;
        total_ = 0;
    }
    static constexpr std::size_t capacity() { return Capacity; }

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        iterator() = default;
        iterator(const recent_log* log, std::size_t i) : log_(log), i_(i) {}
        const T& operator*() const { return (*log_)[i_]; }
        const T* operator->() const { return &(*log_)[i_]; }
        iterator& operator++() {
            ++i_;
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++i_;
            return old;
        }
        bool operator==(const iterator& o) const { return i_ == o.i_; }

    private:
        const recent_log* log_ = nullptr;
        std::size_t i_ = 0;
    };
    iterator begin() const { return {this, 0}; }
    iterator end() const { return {this, entries_.size()}; }

private:
    std::vector<T> entries_;
    std::size_t next_ = 0; // slot the next entry overwrites once full
    std::uint64_t total_ = 0;
};

} // namespace engine
