#pragma once
// A list of code callbacks: add returns a token, remove takes it, raise calls in subscription order.
// Raising is safe against the listeners themselves: a callback added during a raise is first called by the next
// raise; one removed during a raise is not called any more, not even later in the same raise.
// Copying a list gives an empty one: callbacks capture their subscriber, which a copied component is not.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class callback_list {
public:
    using token = std::uint32_t; // 0 is never a valid token
    using function = std::function<void(Args...)>;

    callback_list() = default;
    callback_list(const callback_list&) {}
    callback_list& operator=(const callback_list&) { return *this; }
    ~callback_list() = default;

    token add(function fn) {
        const token t = next_++;
        entries_.push_back(std::make_unique<entry>(entry{t, std::move(fn), false}));
        return t;
    }
    void remove(token t) {
        for (auto& e : entries_)
            if (e->id == t && !e->removed) {
                e->removed = true;
                ++removed_;
            }
        compact();
    }
    void clear() {
        for (auto& e : entries_) e->removed = true;
        removed_ = entries_.size();
        compact();
    }
    void raise(Args... args) {
        ++raising_;
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            // Entries live on the heap so that an add during the call cannot move the running callback.
            entry* e = entries_[i].get();
            if (!e->removed) e->fn(args...);
        }
        --raising_;
        compact();
    }
    void operator()(Args... args) { raise(args...); }
    std::size_t size() const { return entries_.size() - removed_; }
    bool empty() const { return size() == 0; }

private:
    struct entry {
        token id;
        function fn;
        bool removed;
    };
    void compact() {
        if (raising_ > 0 || removed_ == 0) return;
        std::erase_if(entries_, [](const std::unique_ptr<entry>& e) { return e->removed; });
        removed_ = 0;
    }
    std::vector<std::unique_ptr<entry>> entries_;
    std::size_t removed_ = 0;
    int raising_ = 0;
    token next_ = 1;
};

} // namespace engine
