#pragma once
// Components by dynamic type, each type's components in add order, so that a look-up by type visits only the
// components of the types that match. Whether a type matches a queried type is learnt once (a cast of one of its
// components) and kept.
#include <cstddef>
#include <cstdint>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ordered_list.h"

namespace engine {

class component;

namespace detail {
std::size_t next_query_key();
}
// A small number per queried type, for the table of answers.
template <class T>
std::size_t query_key() {
    static const std::size_t key = detail::next_query_key();
    return key;
}

class component_types {
public:
    using cast_test = bool (*)(const component&);
    using list = ordered_list<component>;

    void add(component& c);
    // Before the component's memory goes.
    void forget(component& c);
    // Whether c is of the queried type (test casts a component of c's type, once per type).
    bool matches(const component& c, std::size_t query, cast_test test) const;
    // Calls f(list) for each type's list that matches the query.
    template <class F>
    void for_each_match(std::size_t query, cast_test test, F f) const {
        for (std::uint32_t b = 0; b < buckets_.size(); ++b)
            if (verdict(b, query, test) > 0) f(buckets_[b].members);
    }
    void clear();

private:
    struct bucket {
        explicit bucket(std::type_index t);
        std::type_index type;
        list members;
    };
    // 1: matches, 0: does not, -1: not known yet (no component to cast).
    std::int8_t verdict(std::uint32_t bucket_index, std::size_t query, cast_test test) const;

    std::unordered_map<std::type_index, std::uint32_t> bucket_of_;
    std::vector<bucket> buckets_;
    mutable std::vector<std::vector<std::int8_t>> verdicts_; // [query][bucket]
};

} // namespace engine
