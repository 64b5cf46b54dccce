#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

// Where small objects made and freed during play live (routines' coroutine frames, the
// shared state of asynchronous loads): blocks in size classes, handed back to free lists
// kept for the whole process, so that what starts once the game has warmed up allocates
// nothing. Any thread may take or free a block (a worker's continuation can build a
// routine). Under AddressSanitizer a free block is poisoned until it is handed out again.
class BlockPool {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* block) noexcept;
};

// An allocator over the pool, for std::allocate_shared and the containers.
template <class T>
struct BlockPoolAllocator {
    using value_type = T;
    BlockPoolAllocator() = default;
    template <class U>
    BlockPoolAllocator(const BlockPoolAllocator<U>&) noexcept {}  // NOLINT: rebinding converts
    T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t) noexcept { BlockPool::Release(p); }
    template <class U>
    bool operator==(const BlockPoolAllocator<U>&) const noexcept {
        return true;
    }
};

// std::make_shared, with the object and its count in one pooled block.
template <class T, class... Args>
std::shared_ptr<T> MakePooledShared(Args&&... args) {
    return std::allocate_shared<T>(BlockPoolAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace engine
