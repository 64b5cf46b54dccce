/*
 * Lists fighter ids 65 to 70 with their kit functions and class pairs; one roster number takes two
 * ids, so 48 is id 66 but 50 is id 69.
 */
#include "roster/26_51/Kits47To51.h"

#include "roster/26_51/Morrek49.h"
#include "roster/26_51/Tessaly50.h"
#include "roster/26_51/Tessaly51.h"
#include "roster/26_51/Urgath47.h"
#include "roster/26_51/Urgath48.h"

std::vector<std::pair<int, KitEntry>> Kits47To51() {
    // Named once so that ids 67 and 68 carry the same class pair.
    const auto morrek49 = AddKitClass<Player49Morrek, Npc49Morrek>;
    return {
        {65, {Urgath47Kit, AddKitClass<Player47Urgath, Npc47Urgath>, {}}},
        {66, {Urgath48Kit, AddKitClass<Player48Urgath, Npc48Urgath>, {}}},
        {67, {Morrek49Kit, morrek49, {}}},
        {68, {Morrek49Kit, morrek49, {}}},
        {69, {Tessaly50Kit, AddKitClass<Player50Tessaly, Npc50Tessaly>, {}}},
        {70, {Tessaly51Kit, AddKitClass<Player51Tessaly, Npc51Tessaly>, {}}},
    };
}
