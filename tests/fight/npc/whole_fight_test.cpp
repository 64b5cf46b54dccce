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
};

// One headless fight in its own engine: the player's fighter follows a seeded stream of
// joystick moves and button taps against the computer opponent until one falls.
class WholeFight : public NpcTest {
public:
    void TestBody() override {}

    FightResult Run(uint32_t seed) {
        SetUp();
        Level(0);
        // Short health bars keep the fight to a few seconds of play.
        player->maxHealth = player->currentHealth = 1500;
        npc->maxHealth = npc->currentHealth = 1500;
        std::mt19937 stream(seed);
        std::uniform_real_distribution<float> noise(-0.4f, 0.4f);
        std::uniform_int_distribution<int> choice(0, 9);
        FightResult result;
        const int maxFrames = 60 * 180;
        for (; result.frames < maxFrames && !player->isDead && !npc->isDead; ++result.frames) {
            if (result.frames % 6 == 0) {
                const engine::Vector3 toNpc = npc->transform->position() - player->transform->position();
                const float length = std::max(toNpc.magnitude(), 0.01f);
                engine::VirtualInput::SetJoystick(toNpc.x / length + noise(stream), toNpc.y / length + noise(stream));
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
        result.playerWon = npc->isDead;
        result.playerHealth = player->currentHealth;
        result.npcHealth = npc->currentHealth;
        TearDown();
        return result;
    }
};

FightResult RunFight(uint32_t seed) {
    WholeFight fight;
    return fight.Run(seed);
}

}  // namespace

TEST(NpcWholeFightTest, ASeededFightEndsInAKnockOutTheSameWayEveryTime) {
    const FightResult first = RunFight(2024);
    EXPECT_TRUE(first.playerHealth <= 0 || first.npcHealth <= 0) << first.frames << " frames";
    EXPECT_LT(first.frames, 60 * 180);
    const FightResult again = RunFight(2024);
    EXPECT_EQ(again.playerWon, first.playerWon);
    EXPECT_EQ(again.frames, first.frames);
    EXPECT_FLOAT_EQ(again.playerHealth, first.playerHealth);
    EXPECT_FLOAT_EQ(again.npcHealth, first.npcHealth);
}
