#pragma once
// Methods a component lets scene data, animation events, buttons and delayed calls name. One static table per
// class, chained to its base class's table, built from member pointers so that copies of a component share it.
//
//   const engine::call_table* calls() const override {
//       static const engine::call_table table{base::calls(), {
//           engine::bind_call("successFunction", &UiManagerBike::successFunction)}};
//       return &table;
//   }
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/call_arg.h"

namespace engine {

class component;

struct call_entry {
    std::string name;
    // Returns false when the argument does not fit the method.
    std::function<bool(component&, const call_arg&)> invoke;
};

class call_table {
public:
    // The names are interned for the scheduler at once, so that scheduling one of them allocates nothing.
    call_table(const call_table* parent, std::initializer_list<call_entry> entries);
    const call_entry* find(std::string_view name) const;

private:
    const call_table* parent_;
    std::vector<call_entry> entries_;
};

namespace detail {
template <class A>
bool arg_as(const call_arg& arg, A& out) {
    if constexpr (std::is_same_v<A, float>) {
        if (auto* f = std::get_if<float>(&arg)) {
            out = *f;
            return true;
        }
        if (auto* i = std::get_if<int>(&arg)) {
            out = static_cast<float>(*i);
            return true;
        }
        return false;
    } else {
        if (auto* v = std::get_if<A>(&arg)) {
            out = *v;
            return true;
        }
        return false;
    }
}
} // namespace detail

template <class C>
call_entry bind_call(std::string name, void (C::*method)()) {
    return {std::move(name), [method](component& c, const call_arg&) {
                (static_cast<C&>(c).*method)();
                return true;
            }};
}

template <class C, class A>
call_entry bind_call(std::string name, void (C::*method)(A)) {
    using plain = std::remove_cvref_t<A>;
    return {std::move(name), [method](component& c, const call_arg& arg) {
                plain value{};
                if (!detail::arg_as<plain>(arg, value)) return false;
                (static_cast<C&>(c).*method)(value);
                return true;
            }};
}

} // namespace engine
