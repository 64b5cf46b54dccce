/*
 * Turns a snapshot of the fight into joystick and button input once per frame. The virtual input
 * calls the installed feeder, which reads the fight, decides on a command and applies it.
 * Decisions carry over between frames through a hold countdown and a cooldown, both counted in
 * calls, so Decide must run once per frame to keep its timing. Random draws share one generator
 * state, which makes their order part of the behaviour.
 */
#include "app/play/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "app/play/FightProbe.h"
#include "engine/input/VirtualInput.h"

namespace {

using Input = engine::VirtualInput;

// Reach used before the tuning is known.
constexpr float kDefaultReach = 1.5f;
// Frames between two taps of a tutorial step's button, so that a combo or a skill started
// by the first has begun before the next.
constexpr int kGuidedTapFrames = 20;

// The buttons the autopilot presses.
constexpr const char* kDefense = "Defense";
constexpr const char* kPowerUp = "PowerUp";
constexpr const char* kTransform = "TranformMode";
constexpr const char* kUltimate = "Ultimate";
constexpr const char* kOtherSkill = "AnotherSkill";
constexpr const char* kAttack = "Att";
constexpr const char* kShoot = "Shoot";
constexpr const char* kDash = "Dash";
constexpr const char* kMove = "Move";  // the tutorial's walking step
constexpr const char* kButtons[] = {kDefense, kPowerUp, kTransform, kUltimate, kOtherSkill, kAttack, kShoot, kDash};

// Where the opponent stands from the player, and the reach of the player's combo.
struct Gap {
    float dx = 0;
    float dy = 0;
    float distance = 0;
    float reach = 0;
};

Gap GapOf(const FightSnapshot& fight) {
    Gap gap;
    // Reach stays above 0 even without tuning, so a distance greater than a share of it is never 0
    // and can be divided by.
    gap.reach = fight.comboRange > 0 ? fight.comboRange : kDefaultReach;
    gap.dx = fight.npc.position.x - fight.player.position.x;
    gap.dy = fight.npc.position.y - fight.player.position.y;
    gap.distance = std::sqrt(gap.dx * gap.dx + gap.dy * gap.dy);
    return gap;
}

}  // namespace

Autopilot::Autopilot(uint32_t seed) : state_(0x9E3779B97F4A7C15ull ^ (static_cast<uint64_t>(seed) << 1)) {}

Autopilot::~Autopilot() {
    // The feeder captures this object, so it must be removed before the object goes; one that was
    // never installed leaves the current feeder alone.
    if (installed_) Input::SetFeeder(nullptr);
}

void Autopilot::Install() {
    installed_ = true;
    // Known to the virtual input from the start, so that the first press of a button in a
    // fight adds nothing to it.
    for (const char* button : kButtons) Input::Release(button);
    Input::SetFeeder([this] { Feed(); });
}

void Autopilot::SetEnabled(bool on) {
    // Only a change from on to off asks for a release; switching off twice does not send a second
    // one.
    if (enabled_ && !on) releasePending_ = true;
    enabled_ = on;
}

void Autopilot::Feed() {
    if (enabled_) {
        Apply(Decide(FightProbe::Read()));
    } else if (releasePending_) {
        Apply(Command{});
        releasePending_ = false;
    }
}

void Autopilot::Apply(const Command& command) {
    Input::SetJoystick(command.horizontal, command.vertical);
    // Press and release are sent only when the held button changes, the old one let go before the
    // new one goes down. An empty hold therefore just releases.
    if (command.hold != held_) {
        if (!held_.empty()) Input::Release(held_);
        if (!command.hold.empty()) Input::Press(command.hold);
        held_ = command.hold;
    }
    if (!command.tap.empty()) Input::Tap(command.tap);
}

// splitmix64: small, fast and the same on every platform, unlike the standard
// library's distributions.
uint64_t Autopilot::NextBits() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

bool Autopilot::Chance(float probability) {
    // The shift keeps the top 24 bits, which a float holds exactly, so the quotient runs from 0 to
    // just under 1: probability 0 never succeeds and 1 always does.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>(1ull << 24) < probability;
}

int Autopilot::Between(int low, int high) {
    // Needs high >= low. Between(6, 14) takes the remainder by 9, 0 to 8, and so gives 6 to 14.
    return low + static_cast<int>(NextBits() % static_cast<uint64_t>(high - low + 1));
}

void Autopilot::StartHold(const char* button, int frames) {
    holdButton_ = button;
    holdFrames_ = frames;
}

Autopilot::Command Autopilot::Decide(const std::optional<FightSnapshot>& fight) {
    const bool playing = fight && !fight->player.dead && !fight->endgame;
    if (playing && fight->guided) return DecideGuided(*fight);
    if (playing && style_ == Style::Fight) return DecideFight(*fight);
    // Timers are cleared so that a hold begun in one fight cannot run on into the next.
    holdFrames_ = cooldown_ = 0;
    Command command;
    if (playing) command.hold = kDefense;  // the guarding style
    return command;
}

Autopilot::Command Autopilot::DecideFight(const FightSnapshot& fight) {
    Command command;
    const FighterView& me = fight.player;
    const FighterView& foe = fight.npc;
    const auto [dx, dy, distance, reach] = GapOf(fight);

    if (holdFrames_ > 0) {
        // Charging ends early at 90% energy: with a maximum of 100, at 90. The same frame then
        // goes on to choose something else, while a guard runs its full count.
        const bool charged = holdButton_ == kPowerUp && me.maxMana > 0 && me.mana >= me.maxMana * 0.9f;
        if (!charged) {
            --holdFrames_;
            command.hold = holdButton_;
            return command;
        }
        holdFrames_ = 0;
    }

    if (distance > reach * 0.8f) {
        command.horizontal = std::clamp(dx / distance, -1.0f, 1.0f);
        command.vertical = std::clamp(dy / distance + wobble_, -1.0f, 1.0f);
    }
    // The cooldown delays only the choice of an action; the walk set above still goes out. It does
    // not count down during a hold, which returns earlier.
    if (cooldown_ > 0) {
        --cooldown_;
        return command;
    }
    if (me.busy) {
        cooldown_ = 2;
        return command;
    }
    cooldown_ = Between(6, 14);
    // A draw of 0 to 20 becomes a vertical drift of -0.3 to 0.3, kept until the next choice so
    // that the walk does not jitter each frame.
    wobble_ = (static_cast<float>(Between(0, 20)) - 10.0f) * 0.03f;

    const bool lowOnEnergy = me.maxMana > 0 && me.mana < me.maxMana * 0.25f;
    // The first branch that passes wins. Chance comes last in each test, so a draw is spent only
    // when the rest holds; reordering the tests changes every later draw of the same seed.
    if (foe.attacking && distance < reach * 1.5f && Chance(0.4f)) {
        StartHold(kDefense, Between(18, 36));
        // Drops the walk set above, so the fighter stands still while holding. This frame holds
        // too: a count of 18 gives 19 frames in all.
        command = Command{};
        command.hold = holdButton_;
    } else if (lowOnEnergy && distance > reach * 2.0f && Chance(0.6f)) {
        StartHold(kPowerUp, Between(30, 90));
        command = Command{};
        command.hold = holdButton_;
    } else if (me.canTransform && Chance(0.5f)) {
        command.tap = kTransform;
    } else if (me.canUltimate && Chance(0.35f)) {
        command.tap = kUltimate;
    } else if (me.canOtherSkill && Chance(0.35f)) {
        command.tap = kOtherSkill;
    } else if (distance <= reach) {
        command.tap = kAttack;
    } else if (me.canShoot && Chance(0.35f)) {
        command.tap = kShoot;
    } else if (me.canDash && distance > reach * 3.0f && Chance(0.2f)) {
        command.tap = kDash;
    }
    return command;
}

Autopilot::Command Autopilot::DecideGuided(const FightSnapshot& fight) {
    // Ends any hold left from free fighting, since the tutorial's step alone decides the buttons
    // here.
    holdFrames_ = 0;
    Command command;
    const std::string_view ask = fight.tutorialAsks;
    if (ask.empty()) {
        cooldown_ = 0;
        return command;
    }
    const FighterView& me = fight.player;
    const auto [dx, dy, distance, reach] = GapOf(fight);
    const auto walk = [&] {
        // Fighters on the same spot have no direction, and the division below would be by zero.
        if (distance <= 0) return;
        command.horizontal = std::clamp(dx / distance, -1.0f, 1.0f);
        command.vertical = std::clamp(dy / distance, -1.0f, 1.0f);
    };
    // Walking stops a little inside reach: with a reach of 1.5, strikes begin at a distance of
    // 1.2.
    if (ask == kMove || (ask == kAttack && distance > reach * 0.8f)) {
        walk();
        return command;
    }
    if (ask == kDefense || ask == kPowerUp) {
        command.hold = std::string(ask);
        return command;
    }
    // Tapping a skill that cannot fire would not advance the step, so power-up is held until the
    // fighter reports it ready.
    const bool shortOfEnergy = (ask == kShoot && !me.canShoot) || (ask == kUltimate && !me.canUltimate) ||
                               (ask == kOtherSkill && !me.canOtherSkill);
    if (shortOfEnergy) {
        command.hold = kPowerUp;
        return command;
    }
    if (cooldown_ > 0) {
        --cooldown_;
        return command;
    }
    // The cooldown is not started while busy, so the tap goes out on the first free frame.
    if (me.busy) return command;
    cooldown_ = kGuidedTapFrames;
    command.tap = std::string(ask);
    return command;
}
