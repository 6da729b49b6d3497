#pragma once
// The store kept in memory only, for tests. flush() saves nothing: it counts the request and clears the dirty
// flag, so a test can check that the game asked for a save. end_of_frame() does nothing.
#include "engine/store/table_store.h"

namespace engine {

class memory_store final : public table_store {
public:
    memory_store() = default;

    [[nodiscard]] bool flush() override;
    void end_of_frame() override {}

    // Number of flush() calls so far.
    int flush_count() const { return flush_count_; }

private:
    int flush_count_ = 0;
};

} // namespace engine
