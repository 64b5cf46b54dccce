#include "roster/01_25/RosterKits.h"

#include "roster/01_25/Bolgar17.h"
#include "roster/01_25/Drask6.h"
#include "roster/01_25/Drask8.h"
#include "roster/01_25/Drask9.h"
#include "roster/01_25/Grubbin25.h"
#include "roster/01_25/Mekron16.h"
#include "roster/01_25/Mekron17.h"
#include "roster/01_25/Mekron18.h"
#include "roster/01_25/Mekron21.h"
#include "roster/01_25/Pemmo10.h"
#include "roster/01_25/Pockle24.h"
#include "roster/01_25/Quorrik22.h"
#include "roster/01_25/Sevrin18.h"
#include "roster/01_25/Talvo1.h"
#include "roster/01_25/Talvo3.h"
#include "roster/01_25/Talvo4.h"
#include "roster/01_25/Talvo5.h"
#include "roster/01_25/Tamrel20.h"
#include "roster/01_25/Vershal15.h"
#include "roster/01_25/Zyrax16.h"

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
        {11, {Pemmo10Kit, AddKitClass<Player10Pemmo, Npc10Pemmo>, {}}},
        {12, {Pemmo10Kit, AddKitClass<Player10Pemmo, Npc10Pemmo>, {}}},
        // Roster numbers 11 to 14, each kit on its normal and its form id.
        {13, {Mekron16Kit, AddKitClass<Player11Mekron16, Npc11Mekron16>, {}}},
        {14, {Mekron16Kit, AddKitClass<Player11Mekron16, Npc11Mekron16>, {}}},
        {15, {Mekron17Kit, AddKitClass<Player12Mekron17, Npc12Mekron17>, {}}},
        {16, {Mekron17Kit, AddKitClass<Player12Mekron17, Npc12Mekron17>, {}}},
        {17, {Mekron18Kit, AddKitClass<Player13Mekron18, Npc13Mekron18>, {}}},
        {18, {Mekron18Kit, AddKitClass<Player13Mekron18, Npc13Mekron18>, {}}},
        {19, {Mekron21Kit, AddKitClass<Player14Mekron21, Npc14Mekron21>, {}}},
        {20, {Mekron21Kit, AddKitClass<Player14Mekron21, Npc14Mekron21>, {}}},
        // Kits 15 and 16, each for its normal and form ids.
        {21, {Vershal15Kit, AddKitClass<Player15Vershal, Npc15Vershal>, {}}},
        {22, {Vershal15Kit, AddKitClass<Player15Vershal, Npc15Vershal>, {}}},
        {23, {Zyrax16Kit, AddKitClass<Player16Zyrax, Npc16Zyrax>, {}}},
        {24, {Zyrax16Kit, AddKitClass<Player16Zyrax, Npc16Zyrax>, {}}},
        // Roster number 17.
        {25, {Bolgar17Kit, AddKitClass<Player17Bolgar, Npc17Bolgar>, {}}},
        {26, {Bolgar17Kit, AddKitClass<Player17Bolgar, Npc17Bolgar>, {}}},
        // Roster numbers 18 and 19 share kit 18, each with its own hit effect.
        {27, Sevrin18Entry(EffectEnum::Sevrin18_Skill2Effect)},
        {28, Sevrin18Entry(EffectEnum::Sevrin19_Skill2Effect)},
        // Roster numbers 21 and 23 carry the kits of 20 and 22, their families, with their own
        // templates (neither kit has a template choice to differ in); 24 and 25 each serve
        // their normal and form ids.
        {29, {Tamrel20Kit, AddKitClass<Player20Tamrel, Npc20Tamrel>, {}}},
        {30, {Tamrel20Kit, AddKitClass<Player20Tamrel, Npc20Tamrel>, {}}},
        {31, {Quorrik22Kit, AddKitClass<Player22Quorrik, Npc22Quorrik>, {}}},
        {32, {Quorrik22Kit, AddKitClass<Player22Quorrik, Npc22Quorrik>, {}}},
        {33, {Pockle24Kit, AddKitClass<Player24Pockle, Npc24Pockle>, {}}},
        {34, {Pockle24Kit, AddKitClass<Player24Pockle, Npc24Pockle>, {}}},
        {35, {Grubbin25Kit, AddKitClass<Player25Grubbin, Npc25Grubbin>, {}}},
        {36, {Grubbin25Kit, AddKitClass<Player25Grubbin, Npc25Grubbin>, {}}},
    };
}
