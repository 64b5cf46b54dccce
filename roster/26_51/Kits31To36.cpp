/*
 * Lists fighter ids 42 to 50 with their kit functions and class pairs, returning a new vector on
 * each call. Ids and roster numbers drift apart here: 32 is id 43, but the three doubled numbers
 * push 36 to id 50.
 */
#include "roster/26_51/Kits31To36.h"

#include "roster/26_51/Corvane35.h"
#include "roster/26_51/Lioren33.h"
#include "roster/26_51/Marlo36.h"
#include "roster/26_51/Ombren34.h"
#include "roster/26_51/Ravik31.h"
#include "roster/26_51/Ravik32.h"

std::vector<std::pair<int, KitEntry>> Kits31To36() {
    // The kit functions are named, not called, so making this list builds no kit. Paired ids must
    // keep identical entries to behave as one kit.
    return {
        {42, {Ravik31Kit, AddKitClass<Player31Ravik, Npc31Ravik>, {}}},
        {43, {Ravik32Kit, AddKitClass<Player32Ravik, Npc32Ravik>, {}}},
        // Roster numbers 33 to 35, each kit on its normal and its form id.
        {44, {Lioren33Kit, AddKitClass<Player33Lioren, Npc33Lioren>, {}}},
        {45, {Lioren33Kit, AddKitClass<Player33Lioren, Npc33Lioren>, {}}},
        {46, {Ombren34Kit, AddKitClass<Player34Ombren, Npc34Ombren>, {}}},
        {47, {Ombren34Kit, AddKitClass<Player34Ombren, Npc34Ombren>, {}}},
        {48, {Corvane35Kit, AddKitClass<Player35Corvane, Npc35Corvane>, {}}},
        {49, {Corvane35Kit, AddKitClass<Player35Corvane, Npc35Corvane>, {}}},
        {50, {Marlo36Kit, AddKitClass<Player36Marlo, Npc36Marlo>, {}}},
    };
}
