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
#include "engine/input/VirtualInput.h"
#include "fight/EffectPool.h"
#include "fight/FightServices.h"
#include "fight/effects/SkillParticle.h"
#include "fight/projectiles/ProjectileTemplates.h"
#include "tests/flow/match/MatchFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/counting_heap/CountingHeap.h"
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

// Kit 6's ultimate sends a burst of sparks at the opponent, each spark meeting it on its
// own: the frames of the burst, its sparks' contacts included, allocate nothing either.
class BurstFrameTest : public MatchTest {
protected:
    // How often the burst's sparks have met the opponent since its launch.
    static int Strikes(engine::GameObject* burst) {
        const auto* sparks = burst ? burst->GetComponent<SkillParticle>() : nullptr;
        return sparks ? sparks->currentCollison : 0;
    }
};

TEST_F(BurstFrameTest, NoFrameOfASparkBurstMeetingTheOpponentAllocates) {
    constexpr int kBurstId = 7;  // kit 6: its ultimate's burst is "Drask6_Skill2"
    constexpr const char* kBurstKey = "Drask6_Skill2";
    constexpr int kOpponentId = 3;
    Own(kBurstId);
    hub->idPlayerChoose = kBurstId;
    hub->idNpcChoose = kOpponentId;
    // As the loader does before the fight scene: the shared effects and both fighters'.
    ProjectileTemplates::RegisterAll();
    hub->effectPool->CreateEffectForAll();
    hub->effectPool->CreatePoolingWithId(kBurstId);
    hub->effectPool->CreatePoolingWithId(kOpponentId);
    harness.Step(30);
    StartMatch(FightMode::VersusMode);
    ASSERT_TRUE(StepToFight());
    engine::Ref<engine::GameObject> burst;
    FightServices::getPooledObject = [&burst, kBurstKey](const std::string& key) {
        engine::GameObject* copy = ObjectPooling::THIS->GetPooledObject(key);
        if (key == kBurstKey) burst = copy;
        return copy;
    };
    harness.StepSeconds(1);
    PlayerController* player = Player();
    player->currentMana = player->maxPower;
    engine::VirtualInput::Tap("Ultimate");

    int burstFrames = 0, meetings = 0;
    std::vector<std::string> allocating;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        const bool bursting = burst && burst->activeSelf();
        const int strikes = Strikes(burst.get());
        const int64_t before = heapcount::Allocations();
        harness.Step();
        const int64_t allocations = heapcount::Allocations() - before;
        // The frames the burst spans from start to end: the launch's own frame is the skill's.
        if (!bursting || !burst || !burst->activeSelf()) continue;
        ++burstFrames;
        if (Strikes(burst.get()) > strikes) ++meetings;
        if (allocations > 0) {
            allocating.push_back("frame " + std::to_string(frame) + ": " + std::to_string(allocations));
        }
    }
    ASSERT_TRUE(burst) << "the ultimate took its burst from the pool";
    EXPECT_GE(meetings, 1) << "sparks met the opponent in " << meetings << " of " << burstFrames << " frames";
    EXPECT_TRUE(allocating.empty()) << "of " << burstFrames
                                    << " frames of the burst: " << ::testing::PrintToString(allocating);
}

}  // namespace
