#pragma once

#include <cstring>

namespace engine {

// Whether two values hold the same bytes: for caches that must tell a changed float from
// an equal one (a signed zero, a NaN) exactly as a recomputation would see it.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine
