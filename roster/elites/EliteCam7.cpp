/*
 * Composes a dash strike with a single guarded hit, using the shared builders for the event steps
 * and the clip.
 */
#include "roster/elites/EliteCam7.h"

#include "roster/elites/EliteSteps.h"
#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(EliteCam7, EliteCam7Kit())

const KitDefinition& EliteCam7Kit() {
    using namespace EliteSteps;
    static const KitDefinition kit = [] {
        KitDefinition k = Definition("EliteCam7", KitDefaults::kChargeTime);
        k.ultimateExit = {.arm = {RangeSlot::Skill2}};
        k.events.push_back({"DashEffect", Dash(0.2f)});
        k.events.push_back(
            {"DmgToTargetPush", Hit("EliteCam7_Skill2Effect", 1, true, std::nullopt, RangeSlot::Skill2)});
        // The box reaches the opponent where the dash leaves the elite, 1 short of it.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.0f, 2.0f}, {1.0f, 0}}};
        // A count of 1 gives no DmgToTarget at all, only the pushing hit at 0.4 s, 0.1 s after the
        // dash that began at 0.1 s has ended.
        k.clips = {StrikeClip("DashEffect", 0.4f, 1, false)};
        return k;
    }();
    return kit;
}
