/*
 * Plays boss fights on the real fight scene up to their end and checks the result screen together
 * with what is saved. StartBossFight fills the hub and starts the match, BossAt sets the boss's
 * remaining health, and the match manager then ends the fight as a win or a loss. The labels are
 * read by path, the kept health share from the record store. A story match checks the opposite
 * case, where the boss result controller must not be present.
 */
#include <string>
#include <vector>

#include "core/hub/RecordStore.h"
#include "core/records/StaticValue.h"
#include "engine/json/DateTime.h"
#include "engine/os/OS.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "modes/bosshunt/BossHuntDay.h"
#include "modes/bosshunt/WinLoseBossHunController.h"
#include "tests/flow/match/MatchFixture.h"

namespace {

// A boss fight on the fight scene the game builds: the day's boss number `number` of
// Monday 2026-12-28, with the health share the hunt kept.
class BossResultTest : public MatchTest {
protected:
    WinLoseBossHunController* result = nullptr;

    // The hub must hold the boss, its share and the opponent id before StartMatch, because the
    // fight is built from them. It returns void since ASSERT macros require that.
    void StartBossFight(float share) {
        const engine::DateTime monday = *engine::DateTime::FromParts(2026, 12, 28, 10, 0, 0, 0);
        // With a zero offset, local time equals UTC, so 10:00 stays on the Monday wherever the
        // test runs.
        engine::OS::SetTimeZoneOffset(0);
        engine::OS::FollowEngineClock((monday.UtcTicks() - engine::DateTime::UnixEpochTicks) / 10);
        hub->UserEmpty.indexBossWeak = 0;
        hub->UserEmpty.indexBossHunting = 1;
        hub->UserEmpty.percentHpBossHunting = share;
        hub->idNpcChoose = static_cast<int>(hub->bossData.listBossInWeakend[0].listPrivateBossData[1].name);
        StartMatch(FightMode::BossHun);
        result = GameManager::WinLoseBossHun.get();
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(StepToFight());
    }
    // The boss's health brought to a share of its maximum, as the fight's hits leave it.
    void BossAt(float share) { Npc()->currentHealth = share * Npc()->maxHealth; }

    // An unreadable record gives -1, which no real share can equal, so the comparison in the
    // caller fails too.
    static float StoredShare() {
        auto stored = RecordStore::Read<UserEmpty>(StaticValue::UserEmpty);
        EXPECT_TRUE(stored);
        return stored ? stored->percentHpBossHunting : -1.0f;
    }
    // A wrong path comes back as readable text and shows up in the failed comparison.
    static std::string Value(const std::string& path) {
        engine::GameObject* object = engine::UiDriver::Find(path);
        auto* label = object ? object->GetComponent<engine::LocalizationParamsManager>() : nullptr;
        return label ? label->GetParameterValue("value") : "<no label at " + path + ">";
    }
};

TEST_F(BossResultTest, TheFightsEndKeepsTheBossHealthInWholePercent) {
    struct Case {
        float start;
        float end;
        bool win;
        const char* damage;
        const char* left;
        float kept;
    };
    // Damage is the start share minus the end share: 60 - 35 = 25. In the second case 0.4 percent
    // is left, which is shown and kept as 1 so that a living boss never reaches zero, while the
    // damage of 59.6 shows as 60. Only the win keeps 0.
    const Case cases[] = {
        {0.6f, 0.35f, false, "25", "35", 0.35f},
        {0.6f, 0.004f, false, "60", "1", 0.01f},
        {0.2f, 0.0f, true, "20", "0", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.end));
        StartBossFight(c.start);
        // Starting from 40 shows that the fight's seconds are added to the stored value and do not
        // replace it.
        engine::PlayerPrefs::SetInt(BossHuntDay::kTimeBestKey, 40);
        harness.StepSeconds(5);
        // Set just before the end, so hits landed during the five seconds do not affect the
        // result.
        BossAt(c.end);
        c.win ? manager->GameWin() : manager->GameLose();
        const std::string view = c.win ? "WinLoseBossHun/Win" : "WinLoseBossHun/Lose";
        EXPECT_TRUE(engine::UiDriver::IsShown(view));
        EXPECT_FALSE(engine::UiDriver::IsShown(c.win ? "WinLoseBossHun/Lose" : "WinLoseBossHun/Win"));
        EXPECT_EQ(Value(view + "/Damage"), c.damage);
        EXPECT_EQ(Value(view + "/HealthLeft"), c.left);
        // Saved as the fight ends, before the player confirms.
        EXPECT_EQ(StoredShare(), c.kept);
        // The scene's seconds so far: the intro and the five of the fight.
        const int seconds = engine::PlayerPrefs::GetInt(BossHuntDay::kTimeBestKey) - 40;
        // Five seconds come from the step above; the upper bound leaves up to three for the intro.
        EXPECT_GE(seconds, 5);
        EXPECT_LE(seconds, 8);

        ASSERT_TRUE(engine::UiDriver::Click(view + "/BtnConfirm"));
        EXPECT_TRUE(holder->isBossHunLoadPanel);
        EXPECT_EQ(hub->UserEmpty.percentHpBossHunting, c.kept);
        EXPECT_EQ(adstest::Destinations(*ads).back(), TypeInterstitial::Claim);
        // Cleared so that the next case has to set the flag again.
        holder->isBossHunLoadPanel = false;
    }
}

TEST_F(BossResultTest, OutsideABossFightTheScreenStandsDown) {
    // Levels already won play no dialogue, so the story match starts directly.
    hub->storyData.isFirstWins.assign(10, true);
    StartMatch(FightMode::StoryMode);
    EXPECT_EQ(GameManager::WinLoseBossHun.get(), nullptr);
    // The screen object still exists in the scene and is only inactive.
    EXPECT_FALSE(engine::UiDriver::Find("WinLoseBossHun")->activeSelf());
}

}  // namespace
