#include "roster/01_25/RosterKits.h"

#include "roster/01_25/Pemmo10.h"
#include "roster/01_25/Talvo5.h"

std::vector<std::pair<int, KitEntry>> RosterKits() {
    const KitEntry talvo5{Talvo5Kit, AddKitClass<Player5Talvo, Npc5Talvo>, {}};
    const KitEntry pemmo10{Pemmo10Kit, AddKitClass<Player10Pemmo, Npc10Pemmo>, {}};
    return {
        {6, talvo5},
        {11, pemmo10},
        {12, pemmo10},
    };
}
