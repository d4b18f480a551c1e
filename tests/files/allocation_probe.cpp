// Replaces the global allocation functions of the test program to watch their sizes.
#include "tests/files/allocation_probe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Sends the program's ordinary, array and nothrow allocations through one function that keeps the
// largest size asked for since the last reset. A test resets the value, runs its code and reads
// the peak of a single request, not a total. The value is atomic because threads may allocate at
// the same time.
std::atomic<std::size_t> largest{0};

void* Allocate(std::size_t size) {
    std::size_t seen = largest.load();
    // A failed exchange reloads seen, so the loop ends once the size is stored or another thread
    // has stored one at least as large.
    while (size > seen && !largest.compare_exchange_weak(seen, size)) {
    }
    // malloc may return null for zero bytes, which would look like a failure, so one byte is
    // requested instead.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
// The memory came from malloc, so each form of delete has to hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace tessel::test {

void ResetLargestAllocation() { largest = 0; }
std::size_t LargestAllocation() { return largest; }

}  // namespace tessel::test
