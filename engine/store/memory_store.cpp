/*
 * Flushing here cannot fail: it touches just a counter and the dirty mark.
 */
#include "engine/store/memory_store.h"

namespace engine {

bool memory_store::flush() {
    ++flush_count_;
    table_.mark_clean();
    return true;
}

} // namespace engine
