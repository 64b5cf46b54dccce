#include <memory>
#include <string>
#include <vector>

#include "economy/customhero/CustomHeroLook.h"
#include "engine/anim/SkeletonAnimation.h"
#include "tests/roster/KitFixture.h"

// The custom heroes' dressing, from the real templates of each class's two ids: the player's
// side wears the player's own hero, the computer's side the generated opponent in a fight
// against a generated opponent and the player's own hero otherwise; a look never filled, or
// a generated look still loading, leaves the template's own look. The player's look is
// stored as the custom hero panel stores it (composed from the player record's numbers),
// the generated one by the PVP lobby's own draw.

namespace {

enum class Wears { PlayerLook, GeneratedLook, TemplateLook };
enum class Generated { Filled, NeverFilled, Loading };

struct DressCase {
    const char* name;
    bool playerSide;
    FightServices::Mode mode;
    bool playerLookFilled;
    Generated generated;
    Wears wears;
};

const std::vector<DressCase>& Cases() {
    using Mode = FightServices::Mode;
    static const std::vector<DressCase> cases = {
        {"player side in versus", true, Mode::VersusMode, true, Generated::Filled, Wears::PlayerLook},
        {"player side against a generated opponent", true, Mode::FakeAIReal, true, Generated::Filled,
         Wears::PlayerLook},
        {"computer side in versus", false, Mode::VersusMode, true, Generated::Filled, Wears::PlayerLook},
        {"computer side in a story fight", false, Mode::StoryMode, true, Generated::Filled, Wears::PlayerLook},
        {"computer side as the generated opponent", false, Mode::FakeAIReal, true, Generated::Filled,
         Wears::GeneratedLook},
        {"player side, no hero made yet", true, Mode::VersusMode, false, Generated::Filled, Wears::TemplateLook},
        {"computer side in versus, no hero made yet", false, Mode::VersusMode, false, Generated::Filled,
         Wears::TemplateLook},
        {"generated opponent never drawn", false, Mode::FakeAIReal, true, Generated::NeverFilled, Wears::TemplateLook},
        {"generated opponent still loading", false, Mode::FakeAIReal, true, Generated::Loading, Wears::TemplateLook},
    };
    return cases;
}

// Distinct numbers, none of them 1 (the class skeletons' set-up attachments are the first parts).
constexpr int kBody = 7;
constexpr int kHair = 12;
constexpr int kWeapon = 4;

const char* const kPrefixes[CustomHeroLook::kClasses] = {"warrior", "ninja", "pirate", "superhero", "god"};

class CustomHeroDressingTest : public KitTest, public ::testing::WithParamInterface<int> {
protected:
    // The player's hero of the class, as the custom hero panel stores it from the player record.
    void StorePlayerLook(int classIndex) {
        hub->UserEmpty.indexClass = classIndex;
        hub->UserEmpty.indexArmor = kBody;
        hub->UserEmpty.indexHair = kHair;
        hub->UserEmpty.indexWeapon = kWeapon;
        auto skeleton = engine::SkeletonData::Load("anim/CustomClass" + std::to_string(classIndex));
        ASSERT_NE(skeleton, nullptr);
        hub->skinCustomCharacter =
            CustomHeroLook::Compose(*skeleton, "Body/Body", hub->UserEmpty.indexArmor, "Hair/Hair",
                                    hub->UserEmpty.indexHair, "Weapon/Weapon", hub->UserEmpty.indexWeapon);
        hub->skeletonDataAssetPlayer = skeleton;
    }

    // The PVP lobby's draw of a generated opponent; its class, once its look is stored.
    int DrawGeneratedOpponent(bool waitForLoad) {
        hub->SetDataCustomInPvP();
        const int classIndex = (hub->idNpcChoose - CustomHeroLook::kFirstClassId) / 2;
        if (waitForLoad) {
            EXPECT_TRUE(StepUntil([this] { return hub->skinNpcCustom.has_value(); }, 20));
        }
        return classIndex;
    }

    const engine::Skeleton& Worn() const { return fighter->skeletonAnim->skeleton(); }
};

TEST_P(CustomHeroDressingTest, EachSideWearsTheLookOfItsModeOrItsTemplatesWhenTheLookIsMissing) {
    const int id = GetParam();
    for (const DressCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        Restart();
        FightServices::fightMode = [mode = c.mode] { return mode; };
        int generatedClass = -1;
        if (c.generated != Generated::NeverFilled)
            generatedClass = DrawGeneratedOpponent(c.generated == Generated::Filled);
        if (HasFailure()) return;
        // The player's class apart from the generated one, so that the two looks differ.
        const int playerClass = (generatedClass + 2) % CustomHeroLook::kClasses;
        if (c.playerLookFilled) StorePlayerLook(playerClass);
        if (HasFatalFailure()) return;

        enginetest::LogCapture log;
        ASSERT_NE(SpawnFight(c.playerSide, id, -3, 3), nullptr);
        ASSERT_NE(dynamic_cast<KitState*>(fighter), nullptr) << "the class's kit, not the stand-in";
        ASSERT_NE(fighter->skeletonAnim, nullptr);
        ASSERT_NE(Worn().data(), nullptr);
        switch (c.wears) {
            case Wears::PlayerLook:
                EXPECT_EQ(Worn().data(), hub->skeletonDataAssetPlayer.get());
                break;
            case Wears::GeneratedLook:
                EXPECT_EQ(Worn().data(), hub->skeletonDataNpcCustom.get());
                break;
            case Wears::TemplateLook:
                EXPECT_EQ(Worn().data()->source(), FighterTemplates::kSkeleton);
                EXPECT_EQ(Worn().skin(), nullptr);
                EXPECT_EQ(Worn().GetAttachment("body"), "body") << "the template's own attachment";
                EXPECT_TRUE(log.Contains("was never filled; it keeps its template's look")) << log.All();
                continue;
        }
        const engine::Skin& lookSkin = c.wears == Wears::PlayerLook ? *hub->skinCustomCharacter : *hub->skinNpcCustom;
        ASSERT_NE(Worn().skin(), nullptr);
        EXPECT_EQ(Worn().skin()->name(), CustomHeroLook::kComposedSkinName);
        EXPECT_EQ(Worn().skin()->attachments(), lookSkin.attachments());
        // Every slot shows the look's part: nothing of the class's set-up pose is left.
        const int classIndex = c.wears == Wears::PlayerLook ? playerClass : generatedClass;
        const std::string prefix = kPrefixes[classIndex];
        for (const char* slot : {"body", "hair", "weapon"}) {
            EXPECT_EQ(Worn().GetAttachment(slot), *lookSkin.GetAttachment(slot)) << slot;
            EXPECT_EQ(Worn().GetAttachment(slot).rfind(prefix + "-" + slot, 0), 0u) << slot;
        }
        if (c.wears == Wears::PlayerLook) {
            // Composed from the player record's three numbers.
            EXPECT_EQ(Worn().GetAttachment("body"), prefix + "-body" + std::to_string(kBody));
            EXPECT_EQ(Worn().GetAttachment("hair"), prefix + "-hair" + std::to_string(kHair));
            EXPECT_EQ(Worn().GetAttachment("weapon"), prefix + "-weapon" + std::to_string(kWeapon));
        }
    }
}

}  // namespace

// Ninja (191, 192) and God (197, 198).
INSTANTIATE_TEST_SUITE_P(GodAndNinja, CustomHeroDressingTest, ::testing::Values(191, 192, 197, 198));
