#include "engine/core/Assets.h"
#include "tests/flow/loading/LoadingFixture.h"

namespace loadingtest {
namespace {

// The PVP lobby's draw of a generated custom opponent stores its look once the class
// skeleton has loaded; a fight against that opponent is built only after that, so that the
// opponent wakes in its look. Other modes do not wait for it.
class GeneratedLookTest : public LoadingTest {
protected:
    static constexpr int kSlowLoadFrames = 30;  // far beyond the scene switch's own frames

    bool lookStoredAtFightBuild = false;

    void SetUp() override {
        Boot();
        engine::SceneManager::Register("GamePlay", [this] {
            ++fightBuilds;
            lookStoredAtFightBuild = hub->skinNpcCustom.has_value() && hub->skeletonDataNpcCustom != nullptr;
            engine::GameObject::Create("Fight");
        });
        engine::Assets::SetAsyncFrames(kSlowLoadFrames);
    }
    void TearDown() override { engine::Assets::SetAsyncFrames(1); }
};

TEST_F(GeneratedLookTest, OnlyAFightAgainstTheGeneratedOpponentWaitsForItsLook) {
    struct Case {
        const char* name;
        FightMode mode;
        bool waits;
    };
    for (const Case& c : {Case{"against the generated opponent", FightMode::FakeAIReal, true},
                          Case{"a versus fight with the same opponent", FightMode::VersusMode, false}}) {
        SCOPED_TRACE(c.name);
        for (SkeletonDataReference& skeleton : hub->listSkeletonClass) skeleton.ReleaseAsset();
        hub->skinNpcCustom.reset();
        hub->skeletonDataNpcCustom.reset();
        hub->SetDataCustomInPvP();
        const int opponent = hub->idNpcChoose;
        ASSERT_FALSE(hub->skinNpcCustom.has_value()) << "the class skeleton is still loading";
        const int builds = fightBuilds;
        Switch(LoadingScene::kGamePlay, c.mode);
        if (HasFatalFailure()) return;
        EXPECT_EQ(fightBuilds, builds + 1);
        EXPECT_EQ(hub->idNpcChoose, opponent);
        EXPECT_EQ(lookStoredAtFightBuild, c.waits);
        ASSERT_TRUE(harness.StepUntil([this] { return hub->skinNpcCustom.has_value(); }, 2 * kSlowLoadFrames));
    }
}

}  // namespace
}  // namespace loadingtest
