/*
 * Pairs each fighter id with the function that builds its kit and with its player and NPC classes.
 * In this range the id is the roster number plus 11, so 26 gives 37.
 */
#include "roster/26_51/Kits26To30.h"

#include "roster/26_51/Keshin26.h"
#include "roster/26_51/Keshin27.h"
#include "roster/26_51/Keshin28.h"
#include "roster/26_51/Keshin29.h"
#include "roster/26_51/Ravik30.h"

std::vector<std::pair<int, KitEntry>> Kits26To30() {
    return {
        {37, {Keshin26Kit, AddKitClass<Player26Keshin, Npc26Keshin>, {}}},
        {38, {Keshin27Kit, AddKitClass<Player27Keshin, Npc27Keshin>, {}}},
        {39, {Keshin28Kit, AddKitClass<Player28Keshin, Npc28Keshin>, {}}},
        {40, {Keshin29Kit, AddKitClass<Player29Keshin, Npc29Keshin>, {}}},
        {41, {Ravik30Kit, AddKitClass<Player30Ravik, Npc30Ravik>, {}}},
    };
}
