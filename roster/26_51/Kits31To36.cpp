#include "roster/26_51/Kits31To36.h"

#include "roster/26_51/Ravik31.h"
#include "roster/26_51/Ravik32.h"

std::vector<std::pair<int, KitEntry>> Kits31To36() {
    return {
        {42, {Ravik31Kit, AddKitClass<Player31Ravik, Npc31Ravik>, {}}},
        {43, {Ravik32Kit, AddKitClass<Player32Ravik, Npc32Ravik>, {}}},
    };
}
