#include "roster/01_25/RosterKits.h"

#include "roster/01_25/Drask6.h"
#include "roster/01_25/Drask8.h"
#include "roster/01_25/Drask9.h"
#include "roster/01_25/Pemmo10.h"
#include "roster/01_25/Talvo1.h"
#include "roster/01_25/Talvo3.h"
#include "roster/01_25/Talvo4.h"
#include "roster/01_25/Talvo5.h"

std::vector<std::pair<int, KitEntry>> RosterKits() {
    const auto talvo1 = AddKitClass<Player1Talvo, Npc1Talvo>;
    KitSettings talvo3Sounds;
    talvo3Sounds.audioSkill3 = "talvo3Skill3";
    KitSettings talvo4Sounds;
    talvo4Sounds.audioSkill2 = "talvo4Skill2";
    return {
        // Roster numbers 1 and 2 share kit 1, each with its own effects.
        {2, {Talvo1Kit, talvo1, {EffectEnum::Talvo1_Skill2, EffectEnum::Talvo1_Skill3, {}, {}}}},
        {3, {Talvo1Kit, talvo1, {EffectEnum::Talvo2_Skill2, EffectEnum::Talvo2_Skill3, {}, {}}}},
        {4, {Talvo3Kit, AddKitClass<Player3Talvo, Npc3Talvo>, talvo3Sounds}},
        {5, {Talvo4Kit, AddKitClass<Player4Talvo, Npc4Talvo>, talvo4Sounds}},
        {6, {Talvo5Kit, AddKitClass<Player5Talvo, Npc5Talvo>, {}}},
        {11, {Pemmo10Kit, AddKitClass<Player10Pemmo, Npc10Pemmo>, {}}},
        {12, {Pemmo10Kit, AddKitClass<Player10Pemmo, Npc10Pemmo>, {}}},

        // Roster numbers 6 and 7 share kit 6, each with its own beam; 8 and 9 have their own.
        {7,
         {Drask6Kit,
          AddKitClass<Player6Drask, Npc6Drask>,
          {EffectEnum::Drask6_Skill2, EffectEnum::Drask6_Skill3, {}, {}}}},
        {8,
         {Drask6Kit,
          AddKitClass<Player6Drask, Npc6Drask>,
          {EffectEnum::Drask6_Skill2, EffectEnum::Drask8_Skill3, {}, {}}}},
        {9, {Drask8Kit, AddKitClass<Player8Drask, Npc8Drask>, {}}},
        {10, {Drask9Kit, AddKitClass<Player9Drask, Npc9Drask>, {}}},
    };
}
