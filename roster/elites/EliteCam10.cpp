/*
 * Assembles a dash strike from the shared steps: the charge's exit arms the box, the clip then
 * starts the dash, and the hits that follow are guarded by the box's flag.
 */
#include "roster/elites/EliteCam10.h"

#include "roster/elites/EliteSteps.h"

KIT_DEFINE_METHODS(EliteCam10, EliteCam10Kit())

const KitDefinition& EliteCam10Kit() {
    using namespace EliteSteps;
    static const KitDefinition kit = [] {
        KitDefinition k = Definition("EliteCam10", 1.1f);
        k.ultimateExit = {.arm = {RangeSlot::Skill2}};
        k.events.push_back({"DashEffect", Dash(0.5f)});
        k.events.push_back(
            {"DmgToTarget", Hit("EliteCam10_Skill2_1Effect", 1.0f / 10, false, kScatter, RangeSlot::Skill2)});
        k.events.push_back(
            {"DmgToTargetPush", Hit("EliteCam10_Skill2_2Effect", 1.0f / 10, true, kScatter, RangeSlot::Skill2)});
        // The box reaches the opponent where the dash leaves the elite, 1 short of it.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.0f, 2.0f}, {1.0f, 0}}};
        // DashEffect at 0.1 s plus 0.5 s of dash ends at 0.6 s, ahead of the first hit at 0.7 s.
        // Nine plain hits run to 1.1 s, the pushing one comes at 1.15 s and the clip ends at 1.3
        // s.
        k.clips = {StrikeClip("DashEffect", 0.7f, 10, false)};
        return k;
    }();
    return kit;
}
