// The templates of the fighter ids that have a kit: each side's kit class, its hit boxes
// (off, on the side's attack layer, each with its side's trigger), its template's effect
// choices and the shared controller with the kit's own release clips. An id without a kit
// is refused.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "fight/FightLayers.h"
#include "fight/FighterTemplates.h"
#include "fight/behaviours/RegisterFightBehaviours.h"
#include "roster/01_25/Pemmo10.h"
#include "roster/01_25/Talvo1.h"
#include "roster/01_25/Talvo3.h"
#include "roster/01_25/Talvo4.h"
#include "roster/01_25/Talvo5.h"
#include "roster/kit/KitHitTrigger.h"
#include "roster/kit/KitRegistry.h"
#include "tests/support/EngineHarness.h"

namespace {

// One hit box a fighter must carry, with the exact trigger class each side puts on it. The classes
// are held as pointers because std::type_info cannot be copied; what typeid returns lives until
// the program ends, so the pointers stay valid.
struct Box {
    RangeSlot slot;
    const std::type_info* playerTrigger;
    const std::type_info* npcTrigger;
};

// What one fighter id must produce on both sides. The two effects default to HitAtkFx, and a row
// that leaves them out still checks for that value. An empty box list is a check too: the fighter
// must then have no KitHitTrigger at all.
struct Case {
    int id;
    const std::type_info* player;
    const std::type_info* npc;
    std::vector<Box> boxes;
    EffectEnum skill2FX = EffectEnum::HitAtkFx;
    EffectEnum skill3FX = EffectEnum::HitAtkFx;
};

class KitTemplatesTest : public ::testing::Test {
protected:
    // The templates have to be registered before a test instantiates one by its key, such as
    // "Player/2".
    void SetUp() override {
        FightLayers::Setup();
        RegisterFightBehaviours();
        FighterTemplates::RegisterAll();
    }
    // As a member it is constructed before SetUp runs, so the engine is up when the layers,
    // behaviours and templates are registered. Each test gets a new one with its own fixture.
    enginetest::EngineHarness harness{3};
};

// Keeps the clip's order and any repeats, so comparing the result with a kit's list also catches
// an event that is moved, doubled or dropped.
std::vector<std::string> EventsOf(const engine::AnimatorClip& clip) {
    std::vector<std::string> events;
    for (const auto& event : clip.events) events.push_back(event.functionName);
    return events;
}

TEST_F(KitTemplatesTest, EachKitIdCarriesItsClassBoxesTriggersChoicesAndClipsOnBothSides) {
    const Box pemmoBox{RangeSlot::Skill3, &typeid(PPemmo10Skill3), &typeid(NPemmo10Skill3)};
    // Ids that share a kit are listed separately. 2 and 3 use the same classes and differ only in
    // their effect choices, while 11 and 12 must match in everything.
    const std::vector<Case> cases = {
        {2, &typeid(Player1Talvo), &typeid(Npc1Talvo), {}, EffectEnum::Talvo1_Skill2, EffectEnum::Talvo1_Skill3},
        {3, &typeid(Player1Talvo), &typeid(Npc1Talvo), {}, EffectEnum::Talvo2_Skill2, EffectEnum::Talvo2_Skill3},
        {4,
         &typeid(Player3Talvo),
         &typeid(Npc3Talvo),
         {{RangeSlot::Skill3, &typeid(PTalvo3Skill3), &typeid(NTalvoSkill3)}}},
        {5,
         &typeid(Player4Talvo),
         &typeid(Npc4Talvo),
         {{RangeSlot::Skill2, &typeid(PTalvo4Skill2), &typeid(NTalvo4Skill2)},
          {RangeSlot::Skill2_1, &typeid(PTalvo4Skill2_1), &typeid(NTalvo4Skill2_1)},
          {RangeSlot::Skill3, &typeid(PTalvo4Skill3), &typeid(NTalvo4Skill3)}}},
        {6, &typeid(Player5Talvo), &typeid(Npc5Talvo), {}},
        {11, &typeid(Player10Pemmo), &typeid(Npc10Pemmo), {pemmoBox}},
        {12, &typeid(Player10Pemmo), &typeid(Npc10Pemmo), {pemmoBox}},
    };
    for (const Case& c : cases) {
        for (bool isPlayer : {true, false}) {
            const std::string key = (isPlayer ? "Player/" : "Npc/") + std::to_string(c.id);
            SCOPED_TRACE(key);
            engine::GameObject* root = engine::Assets::Instantiate(key);
            // A failed ASSERT leaves the whole test, not just this row, so the ids after it go
            // unchecked; a failed EXPECT lets the loop go on.
            ASSERT_NE(root, nullptr);
            auto* fighter = root->GetComponent<BaseController>();
            ASSERT_NE(fighter, nullptr);
            // typeid on the dereferenced pointer gives the object's runtime class, so a class
            // derived from the expected one fails here, where a dynamic_cast would accept it.
            EXPECT_EQ(typeid(*fighter), isPlayer ? *c.player : *c.npc);
            EXPECT_EQ(fighter->isPlayer, isPlayer);
            // The fighter is found as a BaseController, and its kit is reached by a cast on its
            // runtime class. The result is null if that class has no KitState.
            auto* kit = dynamic_cast<KitState*>(fighter);
            ASSERT_NE(kit, nullptr);
            EXPECT_EQ(kit->playerSide(), isPlayer);
            EXPECT_EQ(kit->Effect(EffectChoice::Skill2FX), c.skill2FX);
            EXPECT_EQ(kit->Effect(EffectChoice::Skill3FX), c.skill3FX);

            const std::string& layer = isPlayer ? FightLayers::AttBoxPlayer : FightLayers::AttBoxEnemy;
            // The boxes start inactive, so the search must be told to include inactive objects or
            // it would count none. The count also catches a box the table does not list, which the
            // loop below would never look at.
            EXPECT_EQ(root->GetComponentsInChildren<KitHitTrigger>(true).size(), c.boxes.size());
            for (const Box& b : c.boxes) {
                engine::GameObject* box = kit->HitBox(b.slot);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->transform->parent(), root->transform);
                EXPECT_FALSE(box->activeSelf()) << "a box is armed only by its skill's charge exit";
                EXPECT_EQ(box->layer, FightLayers::Layer(layer));
                auto* collider = box->GetComponent<engine::BoxCollider2D>();
                ASSERT_NE(collider, nullptr);
                EXPECT_TRUE(collider->isTrigger);
                auto* trigger = box->GetComponent<KitHitTrigger>();
                ASSERT_NE(trigger, nullptr);
                EXPECT_EQ(typeid(*trigger), isPlayer ? *b.playerTrigger : *b.npcTrigger);
            }

            // The release clips carry the kit's events, and every event is the kit's to answer.
            const engine::AnimatorController* controller = root->GetComponent<engine::Animator>()->controller();
            ASSERT_NE(controller, nullptr);
            // Find is used without a null check because an id without a kit has no template, and
            // the test would have stopped when the root came back null.
            const KitDefinition& definition = KitRegistry::Find(c.id)->definition();
            for (const engine::AnimatorClipReplacement& replacement : definition.clips) {
                std::vector<std::string> expected;
                for (const auto& event : replacement.events) expected.push_back(event.function);
                bool found = false;
                // The loop does not stop at the first match, so if two clips in the controller
                // share the name, both must carry the kit's events.
                for (const engine::AnimatorClip& clip : controller->clips()) {
                    if (clip.name != replacement.name) continue;
                    found = true;
                    EXPECT_EQ(EventsOf(clip), expected) << replacement.name;
                    // Clip events reach the fighter by name. Looking each one up on this side's
                    // own class catches a name that only the other side answers.
                    for (const auto& event : clip.events) {
                        EXPECT_NE(fighter->Methods().Find(event.functionName), nullptr) << event.functionName;
                    }
                }
                // Without this, a replacement whose name matches no clip would pass unnoticed,
                // since the loop above would skip every clip.
                EXPECT_TRUE(found) << replacement.name;
            }
            // Removes the fighter before the other side or the next id is built, so fighters do
            // not pile up in the scene.
            engine::Destroy(root);
        }
    }
}

// An id no kit serves has no template, and a fighter of it is not made: each is logged, and
// the root a caller hands in stays bare.
TEST_F(KitTemplatesTest, AnIdWithoutAKitIsRefusedAndLogged) {
    constexpr int kNoFighter = 150;  // between the roster and the custom classes
    // Guards the premise of the test: if a kit is ever given id 150, it fails here, and another
    // free id has to be chosen.
    ASSERT_EQ(KitRegistry::Find(kNoFighter), nullptr);
    for (bool isPlayer : {true, false}) {
        SCOPED_TRACE(isPlayer ? "player side" : "computer side");
        // A new capture for each side, so the message logged in the player's pass cannot satisfy
        // the check in the computer's pass.
        enginetest::LogCapture log;
        EXPECT_EQ(engine::Assets::Instantiate((isPlayer ? "Player/" : "Npc/") + std::to_string(kNoFighter)), nullptr);
        engine::GameObject* root = engine::GameObject::Create("Bare");
        // Calls the builder directly on an existing object, without going through the template
        // key, so the refusal is checked on this path as well.
        FighterTemplates::Build(*root, isPlayer, kNoFighter);
        EXPECT_TRUE(log.Contains("fighter 150 has no kit; it is not built")) << log.All();
        EXPECT_EQ(root->GetComponent<BaseController>(), nullptr);
        EXPECT_EQ(root->transform->childCount(), 0);
        engine::Destroy(root);
    }
}

}  // namespace

// The keys the pool must hold for a kit: its fixed keys, the normal shot's, the blinks' of
// a teleport that blinks, and the template's choices of the id.
TEST(KitRegistryTest, AnIdsEffectKeysAreItsKitsOwnWithItsTemplatesChoices) {
    using Keys = std::set<std::string>;
    // Neighbouring ids can share part of their keys: 8 takes its second skill's effect from the
    // same key as 7 and its third from the same key as 9. Id 400 must give an empty list. The
    // registry is asked without any engine or template set up, as this test has no fixture.
    const std::map<int, Keys> expected = {
        {2, {"ShootKiBlast", "Talvo1_Skill2", "Talvo1_Skill3"}},
        {3, {"ShootKiBlast", "Talvo2_Skill2", "Talvo2_Skill3"}},
        {4, {"ShootKiBlast", "BlinkEffect", "Talvo3_Skill2", "Talvo3_Skill3Effect"}},
        {5, {"ShootKiBlast", "BlinkEffect", "HitAtkFx", "Talvo4_Skill2Effect", "Talvo4_Skill3"}},
        {6, {"ShootKiBlast", "BlinkEffect", "HitAtkFx", "Talvo5_Skill2", "Talvo5_Skill3"}},
        {11, {"ShootKiBlast", "BlinkEffect", "Pemmo10_Skill2", "Pemmo10_Skill3Effect1", "Pemmo10_Skill3Effect2"}},
        {12, {"ShootKiBlast", "BlinkEffect", "Pemmo10_Skill2", "Pemmo10_Skill3Effect1", "Pemmo10_Skill3Effect2"}},
        {7, {"ShootKiBlast", "Drask6_Skill2", "Drask6_Skill3"}},
        {8, {"ShootKiBlast", "Drask6_Skill2", "Drask8_Skill3"}},
        {9, {"ShootKiBlast", "Drask8_Skill2", "Drask8_Skill3"}},
        {10, {"ShootKiBlast", "BlinkEffect", "Drask9_Skill2_1Effect", "Drask9_Skill2_2Effect", "Drask9_Skill3"}},
        {189,
         {"ShootKiBlast", "BlinkEffect", "CustomWarriors_Skill2", "CustomWarriors_Skill3",
          "CustomWarriors_Skill3HitAttack"}},
        {400, {}},
    };
    for (const auto& [id, keys] : expected) {
        // The keys are compared as sets, so their order does not matter. A set folds repeats, so
        // the sizes are compared as well: a list naming ShootKiBlast twice beside Talvo1_Skill2
        // and Talvo1_Skill3 would equal the expected set of 3 but have size 4.
        const std::vector<std::string> named = KitRegistry::EffectKeys(id);
        EXPECT_EQ(Keys(named.begin(), named.end()), keys) << "id " << id;
        EXPECT_EQ(named.size(), keys.size()) << "id " << id << " names a key twice";
    }
}
