#include "roster/26_51/Kits37To42.h"

#include "roster/26_51/Belloc41.h"
#include "roster/26_51/Marlo37.h"
#include "roster/26_51/Marlo38.h"
#include "roster/26_51/Tesken39.h"
#include "roster/26_51/Tesken40.h"

std::vector<std::pair<int, KitEntry>> Kits37To42() {
    return {
        {51, {Marlo37Kit, AddKitClass<Player37Marlo, Npc37Marlo>, {}}},
        {52, {Marlo38Kit, AddKitClass<Player38Marlo, Npc38Marlo>, {}}},
        {53, {Tesken39Kit, AddKitClass<Player39Tesken, Npc39Tesken>, {}}},
        {54, {Tesken40Kit, AddKitClass<Player40Tesken, Npc40Tesken>, {}}},
        // Roster 41's template sets the flag of the whole ultimate damage; roster 42's leaves it clear.
        {55, Belloc41Entry(true)},
        {56, Belloc41Entry(false)},
    };
}
