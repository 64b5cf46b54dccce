#include "roster/01_25/RosterKits.h"

#include "roster/01_25/Pemmo10.h"
#include "roster/01_25/Talvo1.h"
#include "roster/01_25/Talvo3.h"
#include "roster/01_25/Talvo4.h"
#include "roster/01_25/Talvo5.h"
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
        {11, {Pemmo10Kit, AddKitClass<Player10Pemmo, Npc10Pemmo>, {}}},
        {12, {Pemmo10Kit, AddKitClass<Player10Pemmo, Npc10Pemmo>, {}}},

        // Kits 15 and 16, each for its normal and form ids.
        {21, {Vershal15Kit, AddKitClass<Player15Vershal, Npc15Vershal>, {}}},
        {22, {Vershal15Kit, AddKitClass<Player15Vershal, Npc15Vershal>, {}}},
        {23, {Zyrax16Kit, AddKitClass<Player16Zyrax, Npc16Zyrax>, {}}},
        {24, {Zyrax16Kit, AddKitClass<Player16Zyrax, Npc16Zyrax>, {}}},
    };
}
