#include "engine/core/RoutineFramePool.h"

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

// Each block starts with its size class; the frame follows, aligned as operator new aligns.
constexpr std::size_t kHeader = alignof(std::max_align_t);
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // blocks of up to 4 KiB; larger frames come from the heap
constexpr uint32_t kFromHeap = UINT32_MAX;

struct Pool {
    std::mutex mutex;
    std::array<std::vector<void*>, kClasses> free;
};

// Never destroyed: a routine held by a static object may free its frame during exit.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

std::size_t BlockBytes(uint32_t sizeClass) { return (sizeClass + 1) * kGranule; }

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    const std::size_t total = size + kHeader;
    uint32_t sizeClass = kFromHeap;
    void* block = nullptr;
    if (const std::size_t wanted = (total - 1) / kGranule; wanted < kClasses) {
        sizeClass = static_cast<uint32_t>(wanted);
        Pool& pool = ThePool();
        std::lock_guard lock(pool.mutex);
        auto& list = pool.free[sizeClass];
        if (!list.empty()) {
            block = list.back();
            list.pop_back();
            ASAN_UNPOISON_MEMORY_REGION(block, BlockBytes(sizeClass));
        }
    }
    if (!block) block = ::operator new(sizeClass == kFromHeap ? total : BlockBytes(sizeClass));
    *static_cast<uint32_t*>(block) = sizeClass;
    return static_cast<std::byte*>(block) + kHeader;
}

void RoutineFramePool::Release(void* frame) noexcept {
    if (!frame) return;
    void* block = static_cast<std::byte*>(frame) - kHeader;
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
