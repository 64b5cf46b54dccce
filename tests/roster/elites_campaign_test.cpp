// Every campaign opponent that the story levels, the survival rounds or the hunted bosses
// name is made from its template with its campaign's kit, an elite with its campaign's elite
// class and a creep with the creep class, and comes through a round in which the computer
// asks for its shot, its other skill and its ultimate: the shot flies, the other skill never
// starts nor is paid for, the elite's ultimate plays (a creep's never does), and it takes
// from the effect pool only what the pool is filled with for it.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>

#include "fight/CreepNPC.h"
#include "roster/elites/EliteCam1.h"
#include "roster/elites/EliteCam10.h"
#include "roster/elites/EliteCam2.h"
#include "roster/elites/EliteCam3.h"
#include "roster/elites/EliteCam4.h"
#include "roster/elites/EliteCam5.h"
#include "roster/elites/EliteCam6.h"
#include "roster/elites/EliteCam7.h"
#include "roster/elites/EliteCam8.h"
#include "roster/elites/EliteCam9.h"
#include "tests/roster/KitFixture.h"

namespace {

constexpr int kFirstCampaignId = 199;
constexpr int kLastCampaignId = 358;
constexpr int kBlock = 16;

template <class Elite>
bool Is(BaseController* fighter) {
    return dynamic_cast<Elite*>(fighter) != nullptr;
}

// The elite class of each campaign, 1 to 10.
const std::array<std::function<bool(BaseController*)>, 10> kEliteOf{
    Is<EliteCam1>, Is<EliteCam2>, Is<EliteCam3>, Is<EliteCam4>, Is<EliteCam5>,
    Is<EliteCam6>, Is<EliteCam7>, Is<EliteCam8>, Is<EliteCam9>, Is<EliteCam10>};

// In each block of sixteen, the third, sixth, eleventh and fourteenth are the elites.
bool IsElite(int id) {
    const int place = (id - kFirstCampaignId) % kBlock;
    return place == 2 || place == 5 || place == 10 || place == 13;
}

class CampaignRoundTest : public KitTest, public ::testing::WithParamInterface<int> {
protected:
    int Campaign() const { return GetParam(); }

    // The campaign opponents the modes' data names.
    std::set<int> NamedOpponents() const {
        std::set<int> ids;
        for (const ElementStoryData& level : hub->storyDataConstance.elementStoryData) {
            ids.insert(static_cast<int>(level.characterStoryData.name));
        }
        for (const auto* pool :
             {&hub->survivalData.listRdCreep, &hub->survivalData.listRdElite, &hub->survivalData.listRdCharacter}) {
            ids.insert(pool->begin(), pool->end());
        }
        for (const BossWithDay& day : hub->bossData.listBossInWeakend) {
            for (const CharacterPrivateData& boss : day.listPrivateBossData) ids.insert(static_cast<int>(boss.name));
        }
        std::erase_if(ids, [](int id) { return id < kFirstCampaignId; });
        return ids;
    }

    NPCController* Npc() const { return dynamic_cast<NPCController*>(fighter); }
    // The computer's own request of a state, as its decision names it.
    void Ask(NPCState state) {
        Npc()->nextNpcState = state;
        Npc()->CompleteState();
    }
    bool BackInStance() {
        return StepUntil([this] { return State() == "Idle" && !fighter->isUsingSkill; }, 600);
    }

    // What the pool holds for the opponent in a fight: its story record's keys and the shared ones.
    std::set<std::string> PooledFor(int id) const {
        std::set<std::string> keys;
        for (EffectEnum member : hub->effectPoolTable.listEffectForAll) keys.insert(Name(member));
        const std::optional<CharacterPrivateData> stats = hub->storyDataConstance.GetPrivateData(id);
        EXPECT_TRUE(stats) << "opponent " << id << " has a story record";
        if (stats) {
            for (EffectEnum member : stats->listTagEffect) keys.insert(Name(member));
        }
        return keys;
    }
    static std::string Name(EffectEnum member) { return std::string(engine::EnumNames<EffectEnum>::Name(member)); }

    void PlayRound(int id) {
        SCOPED_TRACE("opponent " + std::to_string(id));
        Restart();
        ASSERT_NE(SpawnFight(false, id, -2, 2), nullptr);
        EXPECT_EQ(static_cast<int>(fighter->CharacterID), id);
        const bool elite = IsElite(id);
        if (elite) {
            EXPECT_TRUE(kEliteOf[static_cast<size_t>(Campaign() - 1)](fighter)) << "the campaign's elite class";
        } else {
            EXPECT_NE(dynamic_cast<CreepNPC*>(fighter), nullptr) << "a creep";
        }
        engine::Ref<BaseController> alive(fighter);
        StepSeconds(1);

        fighter->currentMana = fighter->privateData.maxPower;
        Ask(NPCState::Shoot);
        EXPECT_TRUE(StepUntil([this] { return State() != "Idle"; }, 10)) << "the shot starts";
        EXPECT_TRUE(BackInStance());
        EXPECT_GE(Taken("ShootKiBlast"), 1);

        fighter->currentMana = fighter->privateData.maxPower;
        Ask(NPCState::OtherSkill);
        Step(30);
        EXPECT_EQ(Int("AnotherSkill"), 0) << "never asked of the state machine";
        EXPECT_FLOAT_EQ(fighter->currentMana, fighter->privateData.maxPower) << "never paid";
        EXPECT_EQ(State(), "Idle");
        EXPECT_EQ(fighter->skillTally.Of(SkillKind::OtherSkill).fired, 0);

        Ask(NPCState::Ultimate);
        if (elite) {
            EXPECT_TRUE(StepToState("InitUltimate", 3)) << "an elite's ultimate starts";
            EXPECT_LT(fighter->currentMana, fighter->privateData.maxPower) << "and is paid";
            EXPECT_TRUE(BackInStance());
        } else {
            Step(30);
            EXPECT_EQ(Int("Ultimate"), 0) << "a creep has no ultimate";
            EXPECT_FLOAT_EQ(fighter->currentMana, fighter->privateData.maxPower);
        }
        EXPECT_EQ(fighter->skillTally.Of(SkillKind::Ultimate).fired, elite ? 1 : 0);
        StepSeconds(3);  // what is still flying lands or fades

        ASSERT_TRUE(alive) << "the opponent is still there";
        EXPECT_FALSE(fighter->isDead);
        EXPECT_EQ(State(), "Idle");
        const std::set<std::string> pooled = PooledFor(id);
        for (const std::string& key : TakenKeys()) {
            EXPECT_TRUE(pooled.count(key)) << key << " is taken but the opponent's record does not list it";
        }
    }
};

// Each campaign's opponents the data names, creeps and elites, one round each.
TEST_P(CampaignRoundTest, EveryOpponentTheModesNameFightsARoundWithItsKit) {
    const std::set<int> named = NamedOpponents();
    const int first = kFirstCampaignId + kBlock * (Campaign() - 1);
    int elites = 0;
    for (int id = first; id < first + kBlock; ++id) {
        if (!named.count(id)) continue;
        elites += IsElite(id) ? 1 : 0;
        PlayRound(id);
    }
    EXPECT_EQ(elites, 4) << "the data names the campaign's four elites";
}

INSTANTIATE_TEST_SUITE_P(Campaigns, CampaignRoundTest, ::testing::Range(1, 11),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Campaign" + std::to_string(info.param);
                         });

using CampaignDataTest = KitTest;

// No campaign opponent the data names lies beyond the ten campaigns' blocks, and survival's
// elite rounds draw elites, its creep rounds creeps.
TEST_F(CampaignDataTest, TheModesNameNoCampaignOpponentBeyondTheTenCampaigns) {
    std::set<int> ids;
    for (const ElementStoryData& level : hub->storyDataConstance.elementStoryData) {
        ids.insert(static_cast<int>(level.characterStoryData.name));
    }
    ids.insert(hub->survivalData.listRdCreep.begin(), hub->survivalData.listRdCreep.end());
    ids.insert(hub->survivalData.listRdElite.begin(), hub->survivalData.listRdElite.end());
    ASSERT_FALSE(ids.empty());
    EXPECT_LE(*ids.rbegin(), kLastCampaignId);
    for (int id : hub->survivalData.listRdElite) EXPECT_TRUE(IsElite(id)) << "survival elite " << id;
    for (int id : hub->survivalData.listRdCreep) EXPECT_FALSE(IsElite(id)) << "survival creep " << id;
}

}  // namespace
