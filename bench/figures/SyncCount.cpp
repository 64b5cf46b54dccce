// fsync and fdatasync of the program, ahead of the C library's in the symbol lookup of
// every shared library (SQLite's included), counting each call before making it.
#include "bench/figures/SyncCount.h"

#include <dlfcn.h>

#include <atomic>

namespace {

std::atomic<int64_t> syncs{0};

using SyncCall = int (*)(int);

SyncCall Next(const char* name) { return reinterpret_cast<SyncCall>(dlsym(RTLD_NEXT, name)); }

}  // namespace

int64_t bench::Syncs() { return syncs.load(); }

extern "C" int fsync(int fd) {
    static const SyncCall next = Next("fsync");
    ++syncs;
    return next(fd);
}

extern "C" int fdatasync(int fd) {
    static const SyncCall next = Next("fdatasync");
    ++syncs;
    return next(fd);
}
