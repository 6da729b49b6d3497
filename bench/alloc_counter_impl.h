#pragma once
// Include once per benchmark program: replaces the global allocation functions with counting ones.
#include <cstdlib>
#include <new>

#include "alloc_counter.h"

namespace bench {
inline void* counted_malloc(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
} // namespace bench

void* operator new(std::size_t n) { return bench::counted_malloc(n); }
void* operator new[](std::size_t n) { return bench::counted_malloc(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The no-throw forms too (the standard library's temporary buffers use them): otherwise they would come from another
// allocator and be freed here.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n == 0 ? 1 : n);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
