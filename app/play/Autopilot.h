#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/play/FightSnapshot.h"

// Plays the player's side of a fight through the virtual input only, as a player's thumbs
// would. In its fighting style it walks at the opponent, combos in reach, shoots, guards
// some of the opponent's attacks, charges when low on energy and spends energy on the
// ultimate, the other skill, the dash and the transformation when it can. In its guarding
// style it keeps the guard up all the time: a held guard is never broken and takes a
// twentieth of every hit, so an opponent needs twenty times as long to knock the player
// out as in an open fight. In the first-run tutorial's guided part it does what the open
// step asks (walks up, strikes, guards, dashes, charges, fires the skill asked for, charging
// first when short of energy, transforms) and nothing between steps. Its draws come from a generator of its own, seeded
// from the run's seed, so the game's draws are the same with the autopilot on or off and a seed always plays the same
// fight.
class Autopilot {
public:
    enum class Style { Fight, Guard };

    // What the virtual input gets in one frame.
    struct Command {
        float horizontal = 0;
        float vertical = 0;
        std::string tap;   // a button down for this frame only
        std::string hold;  // a button kept down ("Defense", "PowerUp")
        bool operator==(const Command&) const = default;
    };

    explicit Autopilot(uint32_t seed);
    ~Autopilot();
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    // Off lets go of every control once and then leaves the virtual input alone.
    void SetEnabled(bool on);
    bool enabled() const { return enabled_; }
    void SetStyle(Style style) { style_ = style; }
    Style style() const { return style_; }

    // The next frame's command for this state of the fight, in the current style; no
    // fight, a fallen player or an ended match gives the empty command.
    Command Decide(const std::optional<FightSnapshot>& fight);

    // Makes the virtual input ask the autopilot for every frame's command while it lives.
    void Install();

private:
    Command DecideFight(const FightSnapshot& fight);
    Command DecideGuided(const FightSnapshot& fight);
    void Feed();
    void Apply(const Command& command);
    void StartHold(const char* button, int frames);
    uint64_t NextBits();
    bool Chance(float probability);
    int Between(int low, int high);  // both ends included

    uint64_t state_;
    bool enabled_ = false;
    Style style_ = Style::Fight;
    bool installed_ = false;
    bool releasePending_ = false;
    int cooldown_ = 0;
    int holdFrames_ = 0;
    std::string holdButton_;
    std::string held_;  // what the virtual input holds for us now
    float wobble_ = 0;
};
