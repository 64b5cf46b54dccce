/*
 * Lists the registry entries for fighter ids 71 to 82. Two consecutive ids share a kit, the odd
 * one being the normal form: number 52 + n has ids 71 + 2n and 72 + 2n, so number 56 (n = 4) gets
 * 79 and 80.
 */
#include "roster/52_62/Kits52To57.h"

#include "roster/52_62/Arkel52.h"
#include "roster/52_62/Brannoc54.h"
#include "roster/52_62/Caldor53.h"
#include "roster/52_62/Gromm57.h"
#include "roster/52_62/Halvard56.h"
#include "roster/52_62/Slivver55.h"

std::vector<std::pair<int, KitEntry>> Kits52To57() {
    const auto arkel52 = AddKitClass<Player52Arkel, Npc52Arkel>;
    const auto caldor53 = AddKitClass<Player53Caldor, Npc53Caldor>;
    const auto brannoc54 = AddKitClass<Player54Brannoc, Npc54Brannoc>;
    const auto slivver55 = AddKitClass<Player55Slivver, Npc55Slivver>;
    const auto halvard56 = AddKitClass<Player56Halvard, Npc56Halvard>;
    const auto gromm57 = AddKitClass<Player57Gromm, Npc57Gromm>;
    // Halvard56::DashEffect plays audioSkill2 if it is not empty, so this kit needs a sound name
    // where the others pass empty settings.
    KitSettings halvardSounds;
    halvardSounds.audioSkill2 = "halvardSkill2";
    return {
        {71, {Arkel52Kit, arkel52, {}}},
        {72, {Arkel52Kit, arkel52, {}}},
        {73, {Caldor53Kit, caldor53, {}}},
        {74, {Caldor53Kit, caldor53, {}}},
        {75, {Brannoc54Kit, brannoc54, {}}},
        {76, {Brannoc54Kit, brannoc54, {}}},
        {77, {Slivver55Kit, slivver55, {}}},
        {78, {Slivver55Kit, slivver55, {}}},
        {79, {Halvard56Kit, halvard56, halvardSounds}},
        {80, {Halvard56Kit, halvard56, halvardSounds}},
        {81, {Gromm57Kit, gromm57, {}}},
        {82, {Gromm57Kit, gromm57, {}}},
    };
}
