#include "roster/01_25/RosterKits.h"

#include "roster/01_25/Mekron16.h"
#include "roster/01_25/Mekron17.h"
#include "roster/01_25/Mekron18.h"
#include "roster/01_25/Mekron21.h"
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
        // Roster numbers 11 to 14, each kit on its normal and its form id.
        {13, {Mekron16Kit, AddKitClass<Player11Mekron16, Npc11Mekron16>, {}}},
        {14, {Mekron16Kit, AddKitClass<Player11Mekron16, Npc11Mekron16>, {}}},
        {15, {Mekron17Kit, AddKitClass<Player12Mekron17, Npc12Mekron17>, {}}},
        {16, {Mekron17Kit, AddKitClass<Player12Mekron17, Npc12Mekron17>, {}}},
        {17, {Mekron18Kit, AddKitClass<Player13Mekron18, Npc13Mekron18>, {}}},
        {18, {Mekron18Kit, AddKitClass<Player13Mekron18, Npc13Mekron18>, {}}},
        {19, {Mekron21Kit, AddKitClass<Player14Mekron21, Npc14Mekron21>, {}}},
        {20, {Mekron21Kit, AddKitClass<Player14Mekron21, Npc14Mekron21>, {}}},
    };
}
