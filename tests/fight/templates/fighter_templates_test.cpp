/*
 * Makes fighters from their templates in a running fight and checks class, kit, side and stats
 * against the game data. Some tests instantiate templates by key, "Player/" or "Npc/" plus the id,
 * and destroy each copy after its checks. Others set the hub's choices first and let StartMatch
 * build the fighters. What an opponent should be follows from its id: from kFirstCampaignId up it
 * is an elite if the registry has a kit for it and a creep if not, and below that it is a roster
 * fighter with a kit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Assets.h"
#include "fight/CreepNPC.h"
#include "fight/FighterTemplates.h"
#include "roster/elites/Elite.h"
#include "roster/kit/KitRegistry.h"
#include "tests/flow/match/MatchFixture.h"
#include "tests/support/TempFolder.h"

namespace {

// Fighters made from their templates in the fight scene. Inside a versus fight an opponent
// keeps the stats its template gives it.
class FighterTemplatesTest : public MatchTest {
protected:
    // The ids that the creep table, the story levels, the survival rounds and the hunted
    // bosses name.
    std::set<int> OpponentIds() const {
        // The sources overlap freely; the set keeps an id once however many of them name it, so
        // each template is made once per run.
        std::set<int> ids;
        for (const CreepInfor& creep : hub->creepData.listCreep) ids.insert(static_cast<int>(creep.creepEnum));
        for (const ElementStoryData& level : hub->storyDataConstance.elementStoryData) {
            ids.insert(static_cast<int>(level.characterStoryData.name));
        }
        const SurvivalData& survival = hub->survivalData;
        for (const auto* pool : {&survival.listRdCreep, &survival.listRdElite, &survival.listRdCharacter}) {
            ids.insert(pool->begin(), pool->end());
        }
        for (const BossWithDay& day : hub->bossData.listBossInWeakend) {
            for (const CharacterPrivateData& boss : day.listPrivateBossData) ids.insert(static_cast<int>(boss.name));
        }
        return ids;
    }
    std::set<int> CustomClassIds() const {
        std::set<int> ids;
        for (const CharacterPrivateData& stats : hub->dataCharacter.listDataCustom) {
            ids.insert(static_cast<int>(stats.name));
        }
        return ids;
    }

    // Made from the template, activated at the opponent's start, and checked before it goes.
    template <class Check>
    void Instantiate(const std::string& key, Check check) {
        // The copy is placed before it is switched on, so it starts at the opponent's spot. A
        // failed ASSERT inside check leaves only that callable: the copy is still destroyed and
        // the caller's loop goes on to the next id, with the trace naming the key that failed.
        SCOPED_TRACE(key);
        engine::GameObject* root = engine::Assets::Instantiate(key);
        ASSERT_NE(root, nullptr);
        root->transform->SetPosition(manager->startTranformNpc->position());
        root->SetActive(true);
        auto* fighter = root->GetComponent<BaseController>();
        ASSERT_NE(fighter, nullptr);
        check(*fighter);
        engine::Destroy(root);
        harness.Step();
    }

    // A missing record stops the comparison before the optional is read. The check on maxHp keeps
    // a blank record from matching a fighter whose stats were never filled in.
    static void ExpectStats(const BaseController& fighter, const std::optional<CharacterPrivateData>& expected) {
        ASSERT_TRUE(expected.has_value());
        EXPECT_GT(expected->maxHp, 0);
        EXPECT_FLOAT_EQ(fighter.privateData.atk, expected->atk);
        EXPECT_FLOAT_EQ(fighter.privateData.maxHp, expected->maxHp);
        EXPECT_FLOAT_EQ(fighter.privateData.maxPower, expected->maxPower);
        EXPECT_FLOAT_EQ(fighter.privateData.crit, expected->crit);
    }
};

TEST_F(FighterTemplatesTest, EveryOpponentTheDataNamesIsMadeWithItsKitAndStats) {
    StartMatch(FightMode::VersusMode);
    const std::set<int> ids = OpponentIds();
    // The set is ordered, so its last element is the largest id. If that one lay below the
    // campaign range, neither campaign branch in the loop would ever run.
    ASSERT_GE(*ids.rbegin(), FighterTemplates::kFirstCampaignId) << "the data names campaign enemies";
    for (int id : ids) {
        Instantiate("Npc/" + std::to_string(id), [&](BaseController& fighter) {
            EXPECT_EQ(static_cast<int>(fighter.CharacterID), id);
            EXPECT_FALSE(fighter.isPlayer);
            auto* npc = dynamic_cast<NPCController*>(&fighter);
            ASSERT_NE(npc, nullptr);
            // A campaign enemy takes its stats from the story data whether or not it has a kit;
            // the kit only decides between Elite and CreepNPC.
            if (id >= FighterTemplates::kFirstCampaignId && KitRegistry::Find(id)) {
                EXPECT_NE(dynamic_cast<Elite*>(npc), nullptr) << "a campaign elite fights with its kit";
                EXPECT_FALSE(npc->CanAnotherSkill());
                ExpectStats(fighter, hub->storyDataConstance.GetPrivateData(id));
            } else if (id >= FighterTemplates::kFirstCampaignId) {
                EXPECT_NE(dynamic_cast<CreepNPC*>(npc), nullptr) << "a campaign creep fights as a creep";
                EXPECT_FALSE(npc->CanUltilmate());
                ExpectStats(fighter, hub->storyDataConstance.GetPrivateData(id));
            } else {
                const KitEntry* kit = KitRegistry::Find(id);
                ASSERT_NE(kit, nullptr) << "every fighter the data names has a kit";
                const auto* fighting = dynamic_cast<KitState*>(npc);
                ASSERT_NE(fighting, nullptr) << "it fights with its kit";
                // Compares addresses: the fighter must use the registry's own definition object,
                // and an equal copy would not do.
                EXPECT_EQ(&fighting->definition(), &kit->definition());
            }
            // Health has to come from the stats the template gave, and the fighter starts with it
            // full.
            EXPECT_FLOAT_EQ(npc->maxHealth, npc->privateData.maxHp);
            EXPECT_FLOAT_EQ(npc->currentHealth, npc->maxHealth);
        });
    }
}

// Each of the ten custom class ids is made on either side with its class's kit and its stats.
TEST_F(FighterTemplatesTest, EveryCustomHeroClassIsMadeOnBothSidesWithItsKit) {
    StartMatch(FightMode::VersusMode);
    const std::set<int> ids = CustomClassIds();
    // Guards the loop below, which would pass without testing anything if the list were empty.
    ASSERT_EQ(ids.size(), 10u);
    for (int id : ids) {
        const KitEntry* kit = KitRegistry::Find(id);
        ASSERT_NE(kit, nullptr) << id;
        // Shared by both sides. The kit's own idea of its side must agree with the fighter's
        // isPlayer flag, so a kit built for the wrong side fails even when its definition is
        // right.
        auto expectKit = [&](BaseController& fighter) {
            const auto* fighting = dynamic_cast<KitState*>(&fighter);
            ASSERT_NE(fighting, nullptr);
            EXPECT_EQ(&fighting->definition(), &kit->definition());
            EXPECT_EQ(fighting->playerSide(), fighter.isPlayer);
            ExpectStats(fighter, hub->dataCharacter.GetPrivateData(id));
        };
        // The same id is made once under each prefix, and the controller class has to follow the
        // prefix: PlayerController here, NPCController below.
        Instantiate("Player/" + std::to_string(id), [&](BaseController& fighter) {
            EXPECT_TRUE(fighter.isPlayer);
            EXPECT_EQ(static_cast<int>(fighter.CharacterID), id);
            EXPECT_NE(dynamic_cast<PlayerController*>(&fighter), nullptr);
            expectKit(fighter);
            EXPECT_FLOAT_EQ(fighter.maxHealth, fighter.privateData.maxHp);
        });
        Instantiate("Npc/" + std::to_string(id), [&](BaseController& fighter) {
            EXPECT_FALSE(fighter.isPlayer);
            EXPECT_NE(dynamic_cast<NPCController*>(&fighter), nullptr);
            expectKit(fighter);
        });
    }
}

TEST_F(FighterTemplatesTest, AStoryLevelAgainstACampaignEnemyStartsWithTheLevelsCreep) {
    const auto& levels = hub->storyDataConstance.elementStoryData;
    // Takes the first level whose enemy has a campaign id, without asking about a kit. The test
    // therefore relies on that first level belonging to a creep.
    const auto level = std::find_if(levels.begin(), levels.end(), [](const ElementStoryData& l) {
        return static_cast<int>(l.characterStoryData.name) >= FighterTemplates::kFirstCampaignId;
    });
    ASSERT_NE(level, levels.end());
    // The open map is an index into the level list, so the distance from the first element is what
    // the hub needs. Both it and the chosen opponent are set before StartMatch, which builds the
    // fight from them.
    hub->storyData.currentMapOpen = static_cast<int>(level - levels.begin());
    hub->idNpcChoose = static_cast<int>(level->characterStoryData.name);
    StartMatch(FightMode::StoryMode);
    ASSERT_NE(dynamic_cast<CreepNPC*>(Npc()), nullptr);
    EXPECT_EQ(static_cast<int>(Npc()->CharacterID), hub->idNpcChoose);
    ExpectStats(*Npc(), level->characterStoryData);
}

TEST_F(FighterTemplatesTest, AStoryLevelAgainstACampaignEliteStartsWithTheElitesKit) {
    const auto& levels = hub->storyDataConstance.elementStoryData;
    const auto level = std::find_if(levels.begin(), levels.end(), [](const ElementStoryData& l) {
        const int id = static_cast<int>(l.characterStoryData.name);
        // Find gives a pointer, null for an id without a kit, so this passes over creep levels and
        // stops at the first elite.
        return id >= FighterTemplates::kFirstCampaignId && KitRegistry::Find(id);
    });
    ASSERT_NE(level, levels.end());
    hub->storyData.currentMapOpen = static_cast<int>(level - levels.begin());
    hub->idNpcChoose = static_cast<int>(level->characterStoryData.name);
    StartMatch(FightMode::StoryMode);
    ASSERT_NE(dynamic_cast<Elite*>(Npc()), nullptr);
    EXPECT_EQ(static_cast<int>(Npc()->CharacterID), hub->idNpcChoose);
    ExpectStats(*Npc(), level->characterStoryData);
}

// The scene switch turns a custom hero pick into its class's form id; the fight is made
// from the class's normal form.
TEST_F(FighterTemplatesTest, ACustomHeroPickFightsAsItsClass) {
    constexpr int kNinjaForm = 192;
    constexpr int kNinja = 191;
    // Both sides pick the form id 192, and both must come out as 191, the id under which the
    // expected stats are looked up as well.
    hub->idPlayerChoose = kNinjaForm;
    hub->idNpcChoose = kNinjaForm;
    StartMatch(FightMode::VersusMode);
    EXPECT_EQ(static_cast<int>(Player()->CharacterID), kNinja);
    EXPECT_EQ(static_cast<int>(Npc()->CharacterID), kNinja);
    ExpectStats(*Player(), hub->dataCharacter.GetPrivateData(kNinja));
}

TEST_F(FighterTemplatesTest, ACreepTableEntryBelowTheCampaignIdsGetsNoTemplate) {
    // The match is started on the real data first; the replacement table below is read only by the
    // second RegisterAll. Instantiate also needs the running match for the opponent's start
    // position.
    StartMatch(FightMode::VersusMode);
    enginetest::TempAssets assets;
    // One entry on each side of the limit: 12 is refused with a log line, while 400 gets a
    // template.
    assets.WriteJson(FighterTemplates::kCreepTable,
                     R"({"listCreep":[{"creepEnum":12,"creepName":"Stray","sprCreep":""},)"
                     R"({"creepEnum":400,"creepName":"Newcomer","sprCreep":""}]})");
    // Opened before the registration so that it catches the refusal of entry 12, and kept open for
    // the missing stats told when Npc/400 is made.
    enginetest::LogCapture log;
    FighterTemplates::RegisterAll();
    EXPECT_TRUE(log.Contains("creep table entry 12 is no campaign id"));
    EXPECT_TRUE(engine::Assets::HasTemplate("Npc/400"));
    // The roster template of that id stays the roster fighter.
    Instantiate("Npc/12", [](BaseController& fighter) { EXPECT_EQ(dynamic_cast<CreepNPC*>(&fighter), nullptr); });
    // A campaign enemy without a story record is made, with its missing stats told.
    Instantiate("Npc/400", [](BaseController& fighter) { EXPECT_NE(dynamic_cast<CreepNPC*>(&fighter), nullptr); });
    EXPECT_TRUE(log.Contains("no stats record for id 400")) << log.All();
}

}  // namespace
