#include "roster/26_51/Kits43To46.h"

#include "roster/26_51/Cogram44.h"
#include "roster/26_51/Dunmere46.h"
#include "roster/26_51/Harvok45.h"
#include "roster/26_51/Wisla43.h"

std::vector<std::pair<int, KitEntry>> Kits43To46() {
    std::vector<std::pair<int, KitEntry>> kits;
    // A roster number's kit on its normal id and on its form id, the next one.
    auto onBothForms = [&kits](int normalId, const KitEntry& entry) {
        kits.push_back({normalId, entry});
        kits.push_back({normalId + 1, entry});
    };
    onBothForms(57, {Wisla43Kit, AddKitClass<Player43Wisla, Npc43Wisla>, {}});
    onBothForms(59, {Cogram44Kit, AddKitClass<Player44Cogram, Npc44Cogram>, {}});
    onBothForms(61, {Harvok45Kit, AddKitClass<Player45Harvok, Npc45Harvok>, {}});
    onBothForms(63, {Dunmere46Kit, AddKitClass<Player46Dunmere, Npc46Dunmere>, {}});
    return kits;
}
