#include "engine/core/BlockPool.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>  // its poisoning macros do nothing without AddressSanitizer
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#endif

namespace engine {
namespace {

// Each block starts with its size class; what it holds follows, aligned as operator new aligns.
constexpr std::size_t kHeader = alignof(std::max_align_t);
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // blocks of up to 4 KiB; larger ones come from the heap
constexpr uint32_t kFromHeap = UINT32_MAX;

// A class whose free list runs dry gets a slab of blocks at once (16 KiB of them, and never
// fewer than 8), and its list room for every block the class has, so that neither the
// next blocks nor a release allocate.
constexpr std::size_t kSlabBytes = 16 * 1024;
constexpr std::size_t kFewestBlocksPerSlab = 8;

struct Pool {
    std::mutex mutex;
    std::array<std::vector<void*>, kClasses> free;
    std::array<std::size_t, kClasses> made{};  // blocks of each class, free or in use
};

// Never destroyed: a routine held by a static object may free its frame during exit.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

std::size_t BlockBytes(uint32_t sizeClass) { return (sizeClass + 1) * kGranule; }

// Called with the pool locked and the class's list empty.
void AddSlab(Pool& pool, uint32_t sizeClass) {
    const std::size_t bytes = BlockBytes(sizeClass);
    const std::size_t blocks = std::max(kFewestBlocksPerSlab, kSlabBytes / bytes);
    auto* slab = static_cast<std::byte*>(::operator new(bytes* blocks));
    pool.made[sizeClass] += blocks;
    auto& list = pool.free[sizeClass];
    list.reserve(pool.made[sizeClass]);
    for (std::size_t i = blocks; i-- > 0;) {
        list.push_back(slab + i * bytes);
        ASAN_POISON_MEMORY_REGION(slab + i * bytes, bytes);
    }
}

}  // namespace

void* BlockPool::Allocate(std::size_t size) {
    const std::size_t total = size + kHeader;
    uint32_t sizeClass = kFromHeap;
    void* block = nullptr;
    if (const std::size_t wanted = (total - 1) / kGranule; wanted < kClasses) {
        sizeClass = static_cast<uint32_t>(wanted);
        Pool& pool = ThePool();
        std::lock_guard lock(pool.mutex);
        auto& list = pool.free[sizeClass];
        if (list.empty()) AddSlab(pool, sizeClass);
        block = list.back();
        list.pop_back();
        ASAN_UNPOISON_MEMORY_REGION(block, BlockBytes(sizeClass));
    }
    if (!block) block = ::operator new(total);
    *static_cast<uint32_t*>(block) = sizeClass;
    return static_cast<std::byte*>(block) + kHeader;
}

void BlockPool::Release(void* given) noexcept {
    if (!given) return;
    void* block = static_cast<std::byte*>(given) - kHeader;
    const uint32_t sizeClass = *static_cast<uint32_t*>(block);
    if (sizeClass == kFromHeap) {
        ::operator delete(block);
        return;
    }
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    pool.free[sizeClass].push_back(block);
    ASAN_POISON_MEMORY_REGION(block, BlockBytes(sizeClass));
}

}  // namespace engine
