/*
 * Lists the registry entries for fighter ids 83 to 92, adding a kit's two ids in one step.
 */
#include "roster/52_62/Kits58To62.h"

#include "roster/52_62/Avenor58.h"
#include "roster/52_62/Kastor59.h"
#include "roster/52_62/Quellin60.h"
#include "roster/52_62/Telvar61.h"
#include "roster/52_62/Virrow62.h"

std::vector<std::pair<int, KitEntry>> Kits58To62() {
    std::vector<std::pair<int, KitEntry>> kits;
    // A roster number's kit on its normal id and on its form id, the next one.
    auto onBothForms = [&kits](int normalId, const KitEntry& entry) {
        // One call takes two ids, 85 giving 85 and 86, so normal ids must stay 2 apart or entries
        // would share an id.
        kits.push_back({normalId, entry});
        kits.push_back({normalId + 1, entry});
    };
    onBothForms(83, {Avenor58Kit, AddKitClass<Player58Avenor, Npc58Avenor>, {}});
    // Kastor59 builds its own entry because it carries a sound setting.
    onBothForms(85, Kastor59Entry());
    onBothForms(87, {Quellin60Kit, AddKitClass<Player60Quellin, Npc60Quellin>, {}});
    onBothForms(89, {Telvar61Kit, AddKitClass<Player61Telvar, Npc61Telvar>, {}});
    onBothForms(91, {Virrow62Kit, AddKitClass<Player62Virrow, Npc62Virrow>, {}});
    return kits;
}
