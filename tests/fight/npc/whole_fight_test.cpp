/*
 * Plays complete fights without a screen, each case twice from the same seed, and expects the same
 * winner, length, number of new forms and final health both times. Run drives the fixture by hand:
 * it sets the engine up, feeds input to the player's fighter, steps frame by frame and tears the
 * engine down again. Its findings travel back as plain values in a FightResult, which stays
 * readable once the fighters are gone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "tests/fight/npc/NpcFixture.h"

namespace {

struct FightResult {
    bool playerWon = false;
    int frames = 0;
    float playerHealth = 0;
    float npcHealth = 0;
    int opponentForms = 0;  // new forms the opponent took by transforming
};

// One headless fight in its own engine: the player's fighter follows a seeded stream of
// joystick moves and button taps against the computer opponent until one falls. The
// fighters are read through the match controller every frame, as a transformation may
// replace either of them with a new form.
class WholeFight : public NpcTest {
public:
    WholeFight(Mode fightMode, bool opponentStartsFull) : fightMode_(fightMode), startsFull_(opponentStartsFull) {}
    // The fixture is created directly instead of by the test runner, so the pure virtual TestBody
    // needs a body, though an empty one, for the class to be instantiable.
    void TestBody() override {}

    FightResult Run(uint32_t seed) {
        SetUp();
        Level(0);
        // Short health bars keep the fight to a few seconds of play.
        player->maxHealth = player->currentHealth = 1500;
        npc->maxHealth = npc->currentHealth = 1500;
        // A full bar: this opponent's first answer is to transform into its new form's object.
        if (startsFull_) npc->currentMana = npc->privateData.maxPower;
        // Both distributions draw from this one stream, so the number and order of draws are part
        // of the script: one extra draw changes the moves after it. The standard fixes the
        // generator's output but not the distributions', so a seed repeats a fight within one
        // build, not necessarily across standard libraries.
        std::mt19937 stream(seed);
        std::uniform_real_distribution<float> noise(-0.4f, 0.4f);
        std::uniform_int_distribution<int> choice(0, 9);
        FightResult result;
        // 10800 frames, three minutes at 60 frames a second; a fight that reaches this limit fails
        // the test.
        const int maxFrames = 60 * 180;
        engine::Ref<NPCController> seen = Opponent();
        for (; result.frames < maxFrames; ++result.frames) {
            PlayerController* fighter = Fighter();
            NPCController* opponent = Opponent();
            // Checked before the step, so frames counts the steps actually played. A missing
            // fighter ends the fight as a dead one does.
            if (!fighter || !opponent || fighter->isDead || opponent->isDead) break;
            if (opponent != seen.get()) {
                ++result.opponentForms;
                seen = opponent;
            }
            if (result.frames % 6 == 0) {
                const engine::Vector3 toNpc = opponent->transform->position() - fighter->transform->position();
                // The floor avoids a division by zero when both fighters stand on the same point.
                // With the opponent 3 to the right and 4 up, the length is 5 and the direction 0.6
                // and 0.8, so the noise puts x between 0.2 and 1.0 and y between 0.4 and 1.2.
                const float length = std::max(toNpc.magnitude(), 0.01f);
                engine::VirtualInput::SetJoystick(toNpc.x / length + noise(stream), toNpc.y / length + noise(stream));
                // Of the ten equally likely values, 0 to 3 attack, 4 shoots, 5 dashes and 6 to 9
                // press nothing.
                switch (choice(stream)) {
                    case 0:
                    case 1:
                    case 2:
                    case 3:
                        Tap("Att");
                        break;
                    case 4:
                        Tap("Shoot");
                        break;
                    case 5:
                        Tap("Dash");
                        break;
                    default:
                        break;
                }
            }
            harness.Step();
        }
        // Looked up afresh, because the last step may have replaced a form since the loop read
        // them.
        PlayerController* fighter = Fighter();
        NPCController* opponent = Opponent();
        // False when the frame limit ran out, and true if both fell in the same frame, as the
        // opponent's death alone decides.
        result.playerWon = opponent && opponent->isDead;
        result.playerHealth = fighter ? fighter->currentHealth : 0;
        result.npcHealth = opponent ? opponent->currentHealth : 0;
        TearDown();
        return result;
    }

private:
    Mode FightMode() const override { return fightMode_; }
    PlayerController* Fighter() const {
        return manager->objPlayer ? manager->objPlayer->GetComponent<PlayerController>() : nullptr;
    }
    NPCController* Opponent() const {
        return manager->objNPC ? manager->objNPC->GetComponent<NPCController>() : nullptr;
    }

    Mode fightMode_;
    bool startsFull_;
};

FightResult RunFight(FightServices::Mode mode, bool opponentStartsFull, uint32_t seed) {
    WholeFight fight(mode, opponentStartsFull);
    return fight.Run(seed);
}

}  // namespace

TEST(NpcWholeFightTest, ASeededFightEndsInAKnockOutTheSameWayEveryTime) {
    struct Case {
        const char* what;
        FightServices::Mode mode;
        bool opponentStartsFull;
        int opponentForms;
    };
    const Case cases[] = {
        {"versus", FightServices::Mode::VersusMode, false, 0},
        {"PVP, the opponent transforming at once", FightServices::Mode::FakeAIReal, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FightResult first = RunFight(c.mode, c.opponentStartsFull, 2024);
        EXPECT_TRUE(first.playerHealth <= 0 || first.npcHealth <= 0) << first.frames << " frames";
        // Shows that the loop was left by its break and did not run out of frames.
        EXPECT_LT(first.frames, 60 * 180);
        EXPECT_EQ(first.opponentForms, c.opponentForms);
        const FightResult again = RunFight(c.mode, c.opponentStartsFull, 2024);
        EXPECT_EQ(again.playerWon, first.playerWon);
        EXPECT_EQ(again.frames, first.frames);
        EXPECT_EQ(again.opponentForms, first.opponentForms);
        EXPECT_FLOAT_EQ(again.playerHealth, first.playerHealth);
        EXPECT_FLOAT_EQ(again.npcHealth, first.npcHealth);
    }
}
