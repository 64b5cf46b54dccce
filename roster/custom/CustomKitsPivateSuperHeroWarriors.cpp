/*
 * Pairs six fighter ids with three kits, two ids to each, and with the builder for that kit's
 * classes.
 */
#include "roster/custom/CustomKitsPivateSuperHeroWarriors.h"

#include "roster/custom/CustomPivate.h"
#include "roster/custom/CustomSuperHero.h"
#include "roster/custom/CustomWarriors.h"

std::vector<std::pair<int, KitEntry>> CustomKitsPivateSuperHeroWarriors() {
    // Each builder names the player's class first and the computer's second; the kit functions
    // below are passed uncalled.
    const auto warriors = AddKitClass<PlayerCustomWarrios, NpcCustomWarriors>;
    const auto pivate = AddKitClass<PlayerCustomPivate, NpcCustomPivate>;
    const auto superHero = AddKitClass<PlayerCustomSuperHero, NpcCustomSuperHero>;
    return {
        {189, {CustomWarriorsKit, warriors, {}}},   {190, {CustomWarriorsKit, warriors, {}}},
        {193, {CustomPivateKit, pivate, {}}},       {194, {CustomPivateKit, pivate, {}}},
        {195, {CustomSuperHeroKit, superHero, {}}}, {196, {CustomSuperHeroKit, superHero, {}}},
    };
}
