/*
 * Sorts components into buckets by typeid and answers type queries from a table of remembered
 * casts. A bucket's index is stored in its components and is also the column of its answers, so
 * buckets keep their index for good, even through clear(). verdict() fills the table on demand,
 * and matches() casts the component itself where the table has no answer.
 */
#include "engine/core/component_types.h"

#include "engine/core/component.h"

namespace engine {

std::size_t detail::next_query_key() {
    static std::size_t next = 0;
    return next++;
}

component_types::bucket::bucket(std::type_index t)
    : type(t), members([](component& c) -> std::uint32_t& { return c.type_slot_; }) {}

void component_types::add(component& c) {
    const std::type_index type(typeid(c));
    auto it = bucket_of_.find(type);
    if (it == bucket_of_.end()) {
        it = bucket_of_.emplace(type, static_cast<std::uint32_t>(buckets_.size())).first;
        buckets_.emplace_back(type);
    }
    c.type_bucket_ = it->second;
    buckets_[it->second].members.add(c, c.order_);
}

void component_types::forget(component& c) {
    if (c.type_bucket_ < buckets_.size()) buckets_[c.type_bucket_].members.forget(c);
}

std::int8_t component_types::verdict(std::uint32_t bucket_index, std::size_t query, cast_test test) const {
    if (query >= verdicts_.size()) verdicts_.resize(query + 1);
    auto& answers = verdicts_[query];
    // Types added since this query last ran start as unknown: with a third bucket, {1, 0} becomes
    // {1, 0, -1}.
    if (answers.size() < buckets_.size()) answers.resize(buckets_.size(), -1);
    std::int8_t& v = answers[bucket_index];
    if (v >= 0) return v;
    const list& members = buckets_[bucket_index].members;
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].item != nullptr) {
            v = test(*members[i].item) ? 1 : 0;
            return v;
        }
    // Nothing is stored for an emptied bucket, so the next call tries again.
    return -1;
}

bool component_types::matches(const component& c, std::size_t query, cast_test test) const {
    if (c.type_bucket_ >= buckets_.size()) return test(c);
    const std::int8_t v = verdict(c.type_bucket_, query, test);
    return v < 0 ? test(c) : v > 0;
}

void component_types::clear() {
    for (bucket& b : buckets_) b.members.clear();
}

} // namespace engine
