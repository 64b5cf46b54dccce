#pragma once

// How the currency counters roll an amount: the digits from the highest place down, one
// step of the remaining amount's highest place at a time (320 -> 100, 100, 100, 10, 10).
// A fractional rest below 1 is one last step of its own, so every roll ends.
namespace CountSteps {

// The signed step to take off the remaining amount; the whole remaining amount when it
// is below 1 in size or not a finite number.
float Next(float remaining);

}  // namespace CountSteps
