/*
 * Pairs fighter ids with a kit function and a class builder; both ids of a class share them, and
 * nothing is built or called here.
 */
#include "roster/custom/CustomKitsGodNinja.h"

#include "roster/custom/CustomGod.h"
#include "roster/custom/CustomNinja.h"

std::vector<std::pair<int, KitEntry>> CustomKitsGodNinja() {
    const auto ninja = AddKitClass<PlayerCustomNinja, NpcCustomNinja>;
    const auto god = AddKitClass<PlayerCustomGod, NpcCustomGod>;
    return {
        {191, {CustomNinjaKit, ninja, {}}},
        {192, {CustomNinjaKit, ninja, {}}},
        {197, {CustomGodKit, god, {}}},
        {198, {CustomGodKit, god, {}}},
    };
}
