#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "engine/core/Object.h"

class BaseController;

// The three skills a fighter kit fires: the normal shot, the ultimate and the other skill.
enum class SkillKind : int { Shot = 0, Ultimate = 1, OtherSkill = 2 };

// How many times a fighter fired each of its skills in the fight, and how many of those
// uses reached the opponent with at least one hit. Every use gets a number; its hits name
// it, so a use that lands many hits counts as landed once. The last 64 uses of a skill are
// told apart, far more than can still be flying at once.
class SkillTally {
public:
    struct Counts {
        int fired = 0;
        int landed = 0;
    };

    // A new use of the skill: counted as fired. Returns the use's number for its hits.
    int Fire(SkillKind kind) {
        const int i = Index(kind);
        const int use = ++counts_[i].fired;
        landedBits_[i] &= ~Bit(use);
        return use;
    }
    // A hit of the use reached the opponent: the use counts as landed, once.
    void Land(SkillKind kind, int use) {
        const int i = Index(kind);
        if (use <= 0 || use > counts_[i].fired || (landedBits_[i] & Bit(use)) != 0) return;
        landedBits_[i] |= Bit(use);
        ++counts_[i].landed;
    }
    const Counts& Of(SkillKind kind) const { return counts_[Index(kind)]; }

private:
    static int Index(SkillKind kind) { return static_cast<int>(kind); }
    static uint64_t Bit(int use) { return uint64_t{1} << (use % 64); }

    std::array<Counts, 3> counts_{};
    std::array<uint64_t, 3> landedBits_{};  // the recent uses that landed, by use % 64
};

// Carried by a launched shot, beam or burst: whose use of which skill it is. Its hits
// credit that use's landing to the fighter that fired it, while that fighter lives.
struct SkillCredit {
    engine::Ref<BaseController> owner;
    SkillKind kind = SkillKind::Shot;
    int use = 0;  // 0: nobody's (a launch no kit credited)

    SkillCredit() = default;
    SkillCredit(engine::Ref<BaseController> owner, SkillKind kind, int use)
        : owner(std::move(owner)), kind(kind), use(use) {}

    // Called by each launch: keeps a credit set for this launch and drops one left from an
    // earlier launch, so a pooled copy fired again by another fighter or by no kit credits
    // nobody it is not fired for.
    void Launch();
    void Land() const;

private:
    // The use the copy's last launch took. Every use has a number of its own, so a launch
    // that finds the same use again was given no credit of its own. (A use that fires more
    // copies than its key has comes back to one it launched: that launch is nobody's, and
    // the use lands through its other copies.)
    engine::Ref<BaseController> launchedOwner_;
    SkillKind launchedKind_ = SkillKind::Shot;
    int launchedUse_ = 0;
};
