/*
 * Combines the shared teleport strike with guarded hits and the box that opens their guard.
 */
#include "roster/elites/EliteCam8.h"

#include "roster/elites/EliteSteps.h"
#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(EliteCam8, EliteCam8Kit())

const KitDefinition& EliteCam8Kit() {
    using namespace EliteSteps;
    static const KitDefinition kit = [] {
        KitDefinition k = Definition("EliteCam8", KitDefaults::kChargeTime);
        // Arming clears the flag and shows the box before the clip's StartTele at 0.1 s, so a
        // contact from an earlier ultimate cannot let these hits land.
        k.ultimateExit = {.arm = {RangeSlot::Skill2}};
        AddTeleportStrike(k, 1.5f);
        k.events.push_back(
            {"DmgToTarget", Hit("EliteCam8_Skill2_1Effect", 1.0f / 12, false, kScatter, RangeSlot::Skill2)});
        k.events.push_back(
            {"DmgToTargetPush", Hit("EliteCam8_Skill2_2Effect", 1.0f / 12, true, kScatter, RangeSlot::Skill2)});
        // The box reaches the opponent where the teleport lands, 1.5 short of it.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.6f, 2.0f}, {1.3f, 0}}};
        // Twelve hits of a twelfth each, the last at 0.95 s; StopTele follows at 1.05 s.
        k.clips = {StrikeClip("StartTele", 0.4f, 12, true)};
        return k;
    }();
    return kit;
}
