#pragma once

#include <memory>
#include <string_view>

#include "core/records/CharacterID.h"
#include "core/records/FightMode.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "fight/SkillTally.h"

// Identities are the objects' liveness blocks: held by the report, a block is never
// reused for a later object, as an address can be.
using Identity = std::shared_ptr<const engine::LifeBlock>;

// How many times a fighter fired each of its skills, and how many of those uses landed.
struct SkillCounts {
    SkillTally::Counts shot;
    SkillTally::Counts ultimate;
    SkillTally::Counts otherSkill;

    SkillCounts& operator+=(const SkillCounts& more) {
        Add(shot, more.shot);
        Add(ultimate, more.ultimate);
        Add(otherSkill, more.otherSkill);
        return *this;
    }
    friend SkillCounts operator+(SkillCounts a, const SkillCounts& b) { return a += b; }
    // What was counted since the earlier counts were read.
    friend SkillCounts operator-(SkillCounts later, const SkillCounts& earlier) {
        Take(later.shot, earlier.shot);
        Take(later.ultimate, earlier.ultimate);
        Take(later.otherSkill, earlier.otherSkill);
        return later;
    }

private:
    static void Add(SkillTally::Counts& to, const SkillTally::Counts& more) {
        to.fired += more.fired;
        to.landed += more.landed;
    }
    static void Take(SkillTally::Counts& from, const SkillTally::Counts& less) {
        from.fired -= less.fired;
        from.landed -= less.landed;
    }
};

// One fighter as the runner's autopilot and report see it in a frame. `identity` tells a
// fighter object from the one that replaces it (a transformation swaps the object).
struct FighterView {
    Identity identity;
    CharacterID id = CharacterID::None;
    engine::Vector3 position;
    float health = 0;
    float maxHealth = 0;
    float mana = 0;
    float maxMana = 0;
    bool dead = false;
    bool busy = false;  // in a skill, a hit reaction or locked: new commands are ignored
    bool attacking = false;
    bool defending = false;
    bool poweringUp = false;
    bool canShoot = false;
    bool canDash = false;
    bool canUltimate = false;
    bool canOtherSkill = false;
    bool canTransform = false;
    SkillCounts skills;  // of this fighter object only
};

// A running fight: both fighters exist in the fight scene under a match controller.
struct FightSnapshot {
    Identity match;  // the match controller's: a new one is a new fight
    FightMode mode = FightMode::None;
    FighterView player;
    FighterView npc;
    bool endgame = false;
    int survivalRound = -1;  // the survival round being fought, from 0; -1 outside survival
    float comboRange = 0;    // the longest lunge of a combo hit: the player's melee reach
    // The first-run tutorial's guided part runs, and what its open step asks for: "Move"
    // (walk up to the opponent) or the name of an input button; empty between steps.
    bool guided = false;
    std::string_view tutorialAsks;
};
