// The global operator new and delete, counting the calls and the bytes they hold.
#include "tools/counting_heap/CountingHeap.h"

#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Both counters are initialised at compile time, so they are ready for allocations made by the
// constructors of other globals.
std::atomic<int64_t> liveBytes{0};
std::atomic<int64_t> allocations{0};

void* Allocate(std::size_t size, std::size_t alignment) {
    // operator new must give a non-null pointer even for zero bytes, while malloc(0) may return
    // null, which would be taken for a failure.
    if (size == 0) size = 1;
    // Counted before the attempt, so failed calls are included.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc expects: 100 bytes
    // at 64 become 128.
    void* block = alignment > alignof(std::max_align_t)
                      ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                      : std::malloc(size);
    // Adds the usable size, which can exceed the size asked for; Release subtracts the same
    // measure.
    if (block != nullptr) liveBytes += static_cast<int64_t>(malloc_usable_size(block));
    return block;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    void* block = Allocate(size, alignment);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

void Release(void* block) noexcept {
    if (block == nullptr) return;
    // Must be read before the free, after which the block can no longer be asked its size.
    liveBytes -= static_cast<int64_t>(malloc_usable_size(block));
    std::free(block);
}

constexpr std::size_t kPlain = alignof(std::max_align_t);

}  // namespace

int64_t heapcount::LiveBytes() { return liveBytes.load(); }
int64_t heapcount::Allocations() { return allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) { return AllocateOrThrow(size, kPlain); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, kPlain); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
// The nothrow forms pass the null on to the caller instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, kPlain); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, kPlain); }
// Every form of delete ends in Release, since free takes blocks from both malloc and
// aligned_alloc. The size and alignment arguments are not needed.
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
