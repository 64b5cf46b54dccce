#pragma once

#include <cstddef>

namespace engine {

// Where routines' coroutine frames live: blocks in size classes, handed back to free lists
// kept for the whole process, so a routine started once the game has warmed up allocates
// nothing. Any thread may make or free a frame (a worker's continuation can build one).
// Under AddressSanitizer a free block is poisoned until it is handed out again.
class RoutineFramePool {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* frame) noexcept;
};

}  // namespace engine
