// The default play-through's versus fight, stepped as the headless runner plays it: once
// the fight has settled (past its first 60 frames, controls unlocked, no outcome yet) a
// frame allocates nothing on the heap, hit frames and skills included.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/play/FightProbe.h"
#include "tests/support/TempFolder.h"
#include "tools/play_session/PlaySession.h"

namespace {

// A transformation builds the new form's fighter and retires the old one, as the fight's
// start builds both fighters: its frames, from the new form's arrival to the removal of the
// old one, are no steady frames.
class Transformations {
public:
    // Whether the frame just stepped was one of a transformation.
    bool Spanned(const std::optional<FightSnapshot>& fight) {
        bool spanned = !retiring_.empty();  // an old form was still there as the frame began
        std::erase_if(retiring_, [](const Identity& old) { return !old->alive; });
        if (!fight) return spanned;
        for (auto [seen, now] : {std::pair{&player_, fight->player.identity}, std::pair{&npc_, fight->npc.identity}}) {
            if (*seen && *seen != now) {
                if ((*seen)->alive) retiring_.push_back(*seen);
                spanned = true;
            }
            *seen = now;
        }
        return spanned;
    }

private:
    Identity player_;
    Identity npc_;
    std::vector<Identity> retiring_;
};

class SteadyFightFrameTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(SteadyFightFrameTest, NoSteadyFrameOfTheDefaultVersusFightAllocates) {
    enginetest::TempFolder folder;
    PlaySession session(folder / "profile", GetParam(), PlaySession::DefaultScript());
    constexpr size_t kShown = 10;
    std::vector<std::string> firstAllocating;
    Transformations transformations;
    int frame = 0, steady = 0, allocating = 0;
    while (!session.versusDecided()) {
        ASSERT_TRUE(session.Step()) << "the play-through ended before its versus fight did";
        ++frame;
        if (transformations.Spanned(FightProbe::Read()) || !session.last().steady) continue;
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
