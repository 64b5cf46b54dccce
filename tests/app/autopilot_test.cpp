/*
 * Feeds hand-built fight snapshots to an Autopilot, one per frame, and checks the commands that
 * come back. Fight makes the snapshot, Play gives it to a pilot for a number of frames, and Tapped
 * and LongestHold boil the resulting list down to a fact a test can check. The pilot keeps its
 * state between calls, so the order of calls on one pilot matters, and several tests rely on that
 * to check a change of situation. Seeds are fixed, which makes the pilot's choices repeatable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/play/Autopilot.h"

namespace {

using Command = Autopilot::Command;

// The player at the origin and the opponent at (x, 0); reach 1.5.
FightSnapshot Fight(float opponentX, float mana = 500, float maxMana = 1000) {
    // Half a bar of energy by default, and none of the can... flags is set here, so a test that
    // wants a skill on offer must set its flag itself.
    FightSnapshot fight;
    // Each call makes new match and fighter objects. Play reuses one snapshot, so its frames all
    // carry the same ones.
    fight.match = std::make_shared<engine::LifeBlock>();
    fight.mode = FightMode::VersusMode;
    fight.comboRange = 1.5f;
    fight.player.identity = std::make_shared<engine::LifeBlock>();
    fight.player.health = fight.player.maxHealth = 1000;
    fight.player.mana = mana;
    fight.player.maxMana = maxMana;
    fight.npc.identity = std::make_shared<engine::LifeBlock>();
    fight.npc.position = {opponentX, 0, 0};
    fight.npc.health = fight.npc.maxHealth = 1000;
    return fight;
}

// The situation stands still for all the frames, so any change along the list comes from the
// pilot's own state. The pilot is taken by reference, and a second call goes on where the first
// stopped.
std::vector<Command> Play(Autopilot& pilot, const FightSnapshot& fight, int frames) {
    std::vector<Command> commands;
    for (int i = 0; i < frames; ++i) commands.push_back(pilot.Decide(fight));
    return commands;
}

// One frame with exactly this button is enough.
bool Tapped(const std::vector<Command>& commands, const std::string& button) {
    for (const auto& c : commands) {
        if (c.tap == button) return true;
    }
    return false;
}

// Counts frames in a row, not in total: held, held, free, held gives 2. A button that is never
// held gives 0.
int LongestHold(const std::vector<Command>& commands, const std::string& button) {
    int longest = 0;
    int run = 0;
    for (const auto& c : commands) {
        run = c.hold == button ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// A fight that moves on its own, whatever the autopilot does: the opponent comes and
// goes, energy rises and is spent, the opponent attacks now and then.
std::vector<Command> PlayScriptedFight(uint32_t seed) {
    Autopilot pilot(seed);
    std::vector<Command> commands;
    for (int frame = 0; frame < 1200; ++frame) {
        // The sine takes the opponent from 6 on one side to 6 on the other and back in about 565
        // frames, so it passes through the reach of 1.5 several times. Energy gains 4 a frame, is
        // full from frame 250 of each 300, and then drops to 0.
        FightSnapshot fight = Fight(6.0f * std::sin(frame / 90.0f), std::min(1000.0f, (frame % 300) * 4.0f));
        fight.npc.attacking = frame % 50 < 15;
        fight.player.busy = frame % 200 < 20;
        // The limits are staggered so that skills open one after another in each 300 frames:
        // shooting from frame 26 (energy 104), the transformation only from frame 248 (energy
        // 992).
        fight.player.canShoot = fight.player.mana > 100;
        fight.player.canDash = fight.player.mana > 200;
        fight.player.canOtherSkill = fight.player.mana > 600;
        fight.player.canUltimate = fight.player.mana > 800;
        fight.player.canTransform = fight.player.mana > 990;
        commands.push_back(pilot.Decide(fight));
    }
    return commands;
}

TEST(AutopilotTest, ASeedAlwaysPlaysTheSameFightAndAnotherSeedPlaysItDifferently) {
    const auto first = PlayScriptedFight(42);
    // Whole command lists are compared, so a single differing frame in 1200 fails this.
    EXPECT_EQ(PlayScriptedFight(42), first);
    EXPECT_NE(PlayScriptedFight(43), first);
    // The same run must also be varied: a pilot that did nothing would repeat itself perfectly.
    // Names are matched exactly, so the spelling TranformMode has to stay in step with what the
    // pilot returns.
    for (const char* button : {"Att", "Shoot", "Dash", "Ultimate", "AnotherSkill", "TranformMode"}) {
        EXPECT_TRUE(Tapped(first, button)) << button;
    }
    EXPECT_GT(LongestHold(first, "Defense"), 0);
    EXPECT_GT(LongestHold(first, "PowerUp"), 0);
}

TEST(AutopilotTest, GivesNoCommandWithoutARunningFightOrOnceThePlayerIsDown) {
    // The guarding style is included because it otherwise holds a button on every frame; here it
    // must let go as well.
    for (const Autopilot::Style style : {Autopilot::Style::Fight, Autopilot::Style::Guard}) {
        SCOPED_TRACE(static_cast<int>(style));
        Autopilot pilot(1);
        pilot.SetStyle(style);
        EXPECT_EQ(pilot.Decide(std::nullopt), Command{});
        FightSnapshot fallen = Fight(1);
        fallen.player.dead = true;
        EXPECT_EQ(pilot.Decide(fallen), Command{});
        FightSnapshot ended = Fight(1);
        ended.endgame = true;
        EXPECT_EQ(pilot.Decide(ended), Command{});
    }
}

TEST(AutopilotTest, TheGuardingStyleHoldsTheGuardWhateverTheFightOffers) {
    struct Case {
        const char* name;
        FightSnapshot fight;
    };
    FightSnapshot attacked = Fight(1);
    attacked.npc.attacking = true;
    FightSnapshot everythingReady = Fight(1, 1000);
    // Full energy and open skills at arm's length give the pilot the strongest reasons to drop its
    // guard.
    everythingReady.player.canUltimate = everythingReady.player.canTransform = everythingReady.player.canShoot = true;
    FightSnapshot busy = Fight(1);
    busy.player.busy = true;
    const Case cases[] = {
        {"an opponent in reach", Fight(1)}, {"an opponent far away", Fight(8)},     {"an opponent attacking", attacked},
        {"out of energy", Fight(6, 0)},     {"every skill ready", everythingReady}, {"in a hit reaction", busy},
    };
    // One pilot goes through all the cases in turn, so the guard must also survive the jump from
    // one situation to the next.
    Autopilot pilot(3);
    pilot.SetStyle(Autopilot::Style::Guard);
    // The whole command is compared: besides the hold there may be no tap and no walking.
    Command guard;
    guard.hold = "Defense";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Command& command : Play(pilot, c.fight, 90)) EXPECT_EQ(command, guard);
    }
    // The same pilot changes style in mid-life, so nothing left from guarding may keep it from
    // attacking.
    pilot.SetStyle(Autopilot::Style::Fight);
    EXPECT_TRUE(Tapped(Play(pilot, Fight(1), 60), "Att")) << "back to fighting";
}

TEST(AutopilotTest, WalksAtAFarOpponentAndCombosOneInReach) {
    // Both sides are played because the walking direction must take the sign of the opponent's
    // position.
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        Autopilot pilot(9);
        const auto far = Play(pilot, Fight(6 * side), 120);
        for (const auto& c : far) EXPECT_FLOAT_EQ(c.horizontal, side);
        EXPECT_FALSE(Tapped(far, "Att"));
        // The pilot that has just walked for 120 frames must stand still from the first frame in
        // reach.
        const auto near = Play(pilot, Fight(1 * side), 60);
        EXPECT_TRUE(Tapped(near, "Att"));
        for (const auto& c : near) EXPECT_FLOAT_EQ(c.horizontal, 0) << "close enough: it stands and hits";
    }
}

TEST(AutopilotTest, ChargesWhenLowOnEnergyUntilNearlyFull) {
    Autopilot pilot(4);
    // 100 of 1000 is a tenth of the bar, and it never rises here, so the charge has no reason to
    // end early. One unbroken hold of 30 frames is asked for, not charging throughout.
    const auto low = Play(pilot, Fight(6, 100), 240);
    EXPECT_GE(LongestHold(low, "PowerUp"), 30);
    // The same pilot goes on at 950 of 1000. A single frame is played, so a charge still under way
    // must end at once.
    const auto full = Play(pilot, Fight(6, 950), 1);
    EXPECT_NE(full[0].hold, "PowerUp") << "a charge stops at nine tenths of the bar";
}

TEST(AutopilotTest, GuardsSomeAttacksAndPressesNothingWhileBusy) {
    Autopilot pilot(8);
    FightSnapshot attacked = Fight(1);
    attacked.npc.attacking = true;
    // The attack lasts all 300 frames, but only one unbroken guard of 18 frames is required, which
    // leaves the pilot free to let other attacks through.
    EXPECT_GE(LongestHold(Play(pilot, attacked, 300), "Defense"), 18);

    // A new pilot, so that no guard begun above carries over into the busy frames.
    Autopilot idle(8);
    FightSnapshot busy = Fight(1);
    busy.player.busy = true;
    // An open skill makes the check meaningful: being busy must outweigh it.
    busy.player.canUltimate = true;
    for (const auto& c : Play(idle, busy, 120)) {
        EXPECT_TRUE(c.tap.empty() && c.hold.empty()) << c.tap << c.hold;
    }
}

}  // namespace

namespace {

// The tutorial's guided part: the autopilot does what the open step asks and nothing else.
TEST(AutopilotGuidedTest, DoesWhatTheTutorialsOpenStepAsksAndNothingBetweenSteps) {
    struct Case {
        const char* ask;
        float opponentX;
        float mana;
        const char* tap;   // tapped within the frames played, or null
        const char* hold;  // held on the first frame, or empty
        bool walks;
    };
    // Rows for the same request differ in distance or energy. An attack asked for at distance 6
    // means walking without a tap, at distance 1 a tap without walking.
    const Case cases[] = {
        {"", 1, 500, nullptr, "", false},
        {"Move", 6, 500, nullptr, "", true},
        {"Att", 6, 500, nullptr, "", true},
        {"Att", 1, 500, "Att", "", false},
        {"Defense", 1, 500, nullptr, "Defense", false},
        {"PowerUp", 6, 999, nullptr, "PowerUp", false},
        {"Dash", 6, 500, "Dash", "", false},
        {"Ultimate", 6, 500, "Ultimate", "", false},
        // Short of energy for the skill asked for: it charges, even up to a full bar.
        {"Ultimate", 6, 100, nullptr, "PowerUp", false},
        {"TranformMode", 6, 1000, "TranformMode", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ask) + " mana " + std::to_string(c.mana));
        // A new pilot for each row keeps one step's state out of the next.
        Autopilot pilot(3);
        FightSnapshot fight = Fight(c.opponentX, c.mana);
        fight.mode = FightMode::Tutorial;
        fight.guided = true;
        fight.tutorialAsks = c.ask;
        // With these limits 500 energy opens the ultimate and 100 does not, while the
        // transformation needs the full 1000.
        fight.player.canUltimate = c.mana >= 400;
        fight.player.canTransform = c.mana >= 1000;
        const std::vector<Command> commands = Play(pilot, fight, 30);
        EXPECT_EQ(commands.front().hold, c.hold);
        // The opponent stands at a positive x in each row, so walking towards it is a positive
        // value.
        EXPECT_EQ(commands.front().horizontal > 0, c.walks);
        for (const char* other : {"Att", "Dash", "Shoot", "Ultimate", "AnotherSkill", "TranformMode"}) {
            // Checks both ways: the requested button must be tapped, and no other one may be. A
            // null tap means that none of the six may appear.
            EXPECT_EQ(Tapped(commands, other), c.tap && std::string(c.tap) == other) << other;
        }
    }
}

}  // namespace
