#pragma once

namespace bench {

// Keeps this process on the CPU it runs on now, so that timings do not move between CPUs
// of different speeds; returns that CPU.
int PinToOneCpu();

}  // namespace bench
