/*
 * Pins the calling thread through a one-CPU affinity mask; a failure is printed and the run
 * continues.
 */
#include "bench/figures/CpuPin.h"

#include <sched.h>

#include <cstdio>

int bench::PinToOneCpu() {
    cpu_set_t set;
    CPU_ZERO(&set);
    const int cpu = sched_getcpu();
    CPU_SET(cpu < 0 ? 0 : cpu, &set);
    if (sched_setaffinity(0, sizeof set, &set) != 0) std::perror("bench: sched_setaffinity");
    return cpu;
}
