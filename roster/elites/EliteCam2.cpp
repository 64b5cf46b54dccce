/*
 * Makes the ultimate from the shared teleport strike and two unguarded hit events, so the kit
 * neither defines nor arms a hit box.
 */
#include "roster/elites/EliteCam2.h"

#include "roster/elites/EliteSteps.h"
#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(EliteCam2, EliteCam2Kit())

const KitDefinition& EliteCam2Kit() {
    using namespace EliteSteps;
    static const KitDefinition kit = [] {
        KitDefinition k = Definition("EliteCam2", KitDefaults::kChargeTime);
        AddTeleportStrike(k, 1);
        // No box: both land wherever the opponent stands, the pushing one exactly on it.
        k.events.push_back({"DmgToTarget", Hit("EliteCam2_Skill2Effect1", 1.0f / 12, false, kScatter, std::nullopt)});
        k.events.push_back(
            {"DmgToTargetPush", Hit("EliteCam2_Skill2Effect2", 1.0f / 12, true, std::nullopt, std::nullopt)});
        // The count of 12 pairs with the 1/12 shares above: eleven plain hits from 0.4 s to 0.9 s
        // and the pushing one at 0.95 s add up to the whole damage.
        k.clips = {StrikeClip("StartTele", 0.4f, 12, true)};
        return k;
    }();
    return kit;
}
