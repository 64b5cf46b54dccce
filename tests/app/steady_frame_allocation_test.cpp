// The default play-through's versus fight, stepped as the headless runner plays it: once
// the fight has settled (past its first 60 frames, controls unlocked, no outcome yet) a
// frame allocates nothing on the heap, hit frames included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tools/play_session/PlaySession.h"

namespace {

class SteadyFightFrameTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(SteadyFightFrameTest, NoSteadyFrameOfTheDefaultVersusFightAllocates) {
    enginetest::TempFolder folder;
    PlaySession session(folder / "profile", GetParam(), PlaySession::DefaultScript());
    constexpr size_t kShown = 10;
    std::vector<std::string> firstAllocating;
    int frame = 0, steady = 0, allocating = 0;
    while (!session.versusDecided()) {
        ASSERT_TRUE(session.Step()) << "the play-through ended before its versus fight did";
        ++frame;
        if (!session.last().steady) continue;
        ++steady;
        if (session.last().allocations == 0) continue;
        ++allocating;
        if (firstAllocating.size() < kShown) {
            firstAllocating.push_back("frame " + std::to_string(frame) + ": " +
                                      std::to_string(session.last().allocations) + " allocations");
        }
    }
    EXPECT_GT(steady, 300) << "the versus fight settled for too few frames to tell";
    EXPECT_EQ(allocating, 0) << "of " << steady
                             << " steady frames; the first: " << ::testing::PrintToString(firstAllocating);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SteadyFightFrameTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
