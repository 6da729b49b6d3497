#pragma once
// A designer-bound event list: calls bound in scene data (a target component and a method name, with a fixed
// argument or the event's own; an enumeration reaches a bound method as its number) plus code listeners. Raising is
// safe against listeners that add, remove or switch objects off during the raise. Bound calls on destroyed targets are
// skipped; a bound call reaches a switched-off target as it would from scene data. Copies (instantiation) keep the
// bound calls, redirected into the copy; code listeners are not copied.
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"

namespace engine {

template <class... Args>
class event_list {
public:
    using token = typename callback_list<Args...>::token;

    event_list() = default;
    // A copy made while the original is being raised (instantiation from a listener) is not being raised itself:
    // bindings waiting for the raise to end are its own at once.
    event_list(const event_list& other) : bound_(other.bound_), listeners_(other.listeners_) {
        bound_.insert(bound_.end(), other.pending_.begin(), other.pending_.end());
    }
    event_list& operator=(const event_list& other) {
        if (this == &other) return *this;
        bound_ = other.bound_;
        bound_.insert(bound_.end(), other.pending_.begin(), other.pending_.end());
        pending_.clear();
        listeners_ = other.listeners_;
        return *this;
    }

    // Scene data: call target.method with a fixed argument (or none).
    void bind(component& target, std::string method, call_arg fixed = {}) {
        add_bound({handle<component>(target), std::move(method), std::move(fixed), false});
    }
    // Scene data: call target.method with the event's argument.
    void bind_dynamic(component& target, std::string method) {
        add_bound({handle<component>(target), std::move(method), {}, true});
    }
    token add_listener(typename callback_list<Args...>::function fn) { return listeners_.add(std::move(fn)); }
    void remove_listener(token t) { listeners_.remove(t); }
    void remove_all_listeners() { listeners_.clear(); }
    std::size_t bound_count() const { return bound_.size(); }
    std::size_t listener_count() const { return listeners_.size(); }

    void invoke(Args... args) {
        ++raising_;
        for (const bound_call& b : bound_) {
            component* target = b.target.get();
            if (target == nullptr) continue;
            if (b.dynamic)
                target->call(b.method, to_arg(args...));
            else
                target->call(b.method, b.fixed);
        }
        --raising_;
        // Bindings made during the raise join afterwards, so bound_ never moves while it is walked.
        if (raising_ == 0 && !pending_.empty()) {
            for (auto& p : pending_) bound_.push_back(std::move(p));
            pending_.clear();
        }
        listeners_.raise(args...);
    }
    void operator()(Args... args) { invoke(args...); }

private:
    struct bound_call {
        handle<component> target;
        std::string method;
        call_arg fixed;
        bool dynamic;
    };
    static call_arg to_arg() { return {}; }
    template <class A>
    static call_arg to_arg(const A& a) {
        if constexpr (std::is_enum_v<A>)
            return call_arg(static_cast<int>(a)); // a bound method takes an enumeration by its number
        else if constexpr (std::is_constructible_v<call_arg, A>)
            return call_arg(a);
        else
            return {};
    }
    void add_bound(bound_call b) {
        if (raising_ > 0)
            pending_.push_back(std::move(b));
        else
            bound_.push_back(std::move(b));
    }
    std::vector<bound_call> bound_;
    std::vector<bound_call> pending_;
    int raising_ = 0;
    callback_list<Args...> listeners_;
};

} // namespace engine
