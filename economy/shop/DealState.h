#pragma once

// The state a daily deal slot shows.
enum class DealState { CanClaim = 0, Claimed = 1, CanNotClaim = 2 };
