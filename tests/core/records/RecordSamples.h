/*
 * Builds ready-made records for tests to write, read back and compare. Each function takes no
 * argument and returns a new value, so a test can change its copy without touching another test's.
 * Stats() is a shared building block: Story() puts it in a level and Boss() in a boss entry, so a
 * change there reaches both. Some builders assign fields by name; others use a brace list that
 * follows the declared field order, where reordering the record's fields shifts the values without
 * a compile error as long as the types still fit.
 */
#pragma once

// Filled records of every kind, each field holding a value other than its default, so
// that a field lost on the way through JSON shows in a comparison.

#include "core/records/BossData.h"
#include "core/records/CharacterPrivateData.h"
#include "core/records/CreepData.h"
#include "core/records/DailyRewardData.h"
#include "core/records/DataCell.h"
#include "core/records/DataPVPOnline.h"
#include "core/records/DataQuestAchievement.h"
#include "core/records/ElementDataCharacter.h"
#include "core/records/ElementScore.h"
#include "core/records/IAPDataSave.h"
#include "core/records/MissionStoryMap.h"
#include "core/records/StoryData.h"
#include "core/records/StoryDataSave.h"
#include "core/records/SurvivalData.h"
#include "core/records/TouramentData.h"
#include "core/records/TouramentReward.h"
#include "core/records/UserEmpty.h"
#include "core/records/VersusReward.h"

namespace samples {

inline UserEmpty User() {
    UserEmpty u;
    u.golds = 200;
    u.gems = 12.5f;
    // Seven fraction digits and the offsets +07:00, +00:00 and, further down, -03:30 would be
    // altered by a date type with coarser precision or whole-hour offsets.
    u.dateTimeTrial = "2024-03-05T14:07:09.1234567+07:00";
    u.dateTimeFreeSpin = "2024-03-06T00:00:00.0000000+00:00";
    u.characterSelect = CharacterID::C_10PemmoNormal;
    u.versusMode = ModeNpc::Hard;
    // 0.1f has no exact binary form, so it survives only if the written digits lead back to the
    // same float; 12.5f above is exact.
    u.scoreVersus = 0.1f;
    u.isGetRotateSpin = true;
    u.removeAds = true;
    u.numberShowRate = 2;
    u.indexCollectGoldDeals = 1;
    u.indexCollectGemDeals = 3;
    u.isUnlockAllCharacter = true;
    u.indexClass = 4;
    u.indexHair = 15;
    u.indexWeapon = 10;
    u.indexArmor = 7;
    u.strCustomName = "Kai";
    u.indexBossWeak = 6;
    u.indexBossHunting = 5;
    u.yourTicket = 9;
    u.dateTimeEndHunting = "2024-03-05T15:07:09.0000000+07:00";
    u.dateTimeFreeTicket = "2024-03-05T13:00:00.5000000-03:30";
    u.percentHpBossHunting = 0.75f;
    u.indexRewardBossRecieve = -1;
    u.characterIdBossHun = CharacterID::CustomGodForm;
    u.characterIdSurvival = CharacterID::Custom;
    u.valueIncreaseAttack = 0.15f;
    u.valueIncreaseMaxHP = 0.25f;
    u.valueIncreaseCrit = 8;
    u.valueIncreaseMaxMP = 0.1f;
    u.valueLifeSteal = 0.05f;
    u.valueNumberTheFury = 1;
    u.roundSurvival = 11;
    u.isFirstPurchaseConvernient = true;
    u.isFirstPurchaseGold = true;
    u.isFirstPurchaseGem = true;
    u.totalFinishVersusMatch = 7;
    u.wonMatchVersus = 3;
    u.totalFinishTournament = 4;
    u.totalChampionTournament = 1;
    u.totalBossDefeated = 12;
    u.totalBossSkip = 2;
    // The zeros sit between real times, so dropping them would move 95 and 300 from indexes 2 and
    // 5 to earlier places.
    u.listTimeShoterFightBoss = {61, 0, 95, 0, 0, 300};
    u.bestScoreSurvival = 14;
    u.bestGoldCollectSurvival = 2267;
    u.bestGemCollectSurvival = 45;
    return u;
}

// The first two values are both character ids and could be swapped without a compile error. They
// differ on purpose, 12 for the form and 11 for the normal fighter, so a mix-up shows in a
// comparison.
inline ElementDataCharacter Collected() {
    return {CharacterID::C_10PemmoForm,
            CharacterID::C_10PemmoNormal,
            TranformState::TranformNewMode,
            UnlockType::UnlockAds,
            5,
            2,
            1,
            true};
}

// 5000000000 is above 4294967295, the largest unsigned 32-bit number, so it survives only if
// LPoint stays 64 bits wide. The other counts all differ (40 fights, 22 wins, rank 8), which
// exposes swapped fields.
inline DataPVPOnline Pvp() { return {5000000000, true, 3, 40, 22, 8, "Mira", 12, 4}; }

inline ElementScore Score() { return {1520, "a81", "Mira", 12, "mira_k", 4, 1}; }

// Cam3E2 has the value 236, the same number that ends "Idle/236"; change the two together.
inline CharacterPrivateData Stats() {
    return {
        CharacterID::Cam3E2, "Boss", "Idle/236", 120.5f, 4000, 350, 45, {EffectEnum::DeadFX, EffectEnum::BlinkEffect}};
}

inline StoryData Story() {
    ElementStoryData level;
    level.characterStoryData = Stats();
    level.modeNPC = ModeNpc::Extreme;
    level.rewardGoldStory = 300;
    level.rewardGemsStory = 5;
    level.rewardGoldStorySecond = 100;
    level.rewardGemsStorySecond = 1;
    // The start talk has both speakers, so its order matters, while the win and lose talks differ
    // in speaker and key and can't stand in for each other.
    level.listConversationStart = {{IdCharacterTold::PlayerTold, "STORY_1_A"}, {IdCharacterTold::NpcTold, "STORY_1_B"}};
    level.listConversationEndWin = {{IdCharacterTold::NpcTold, "STORY_1_WIN"}};
    level.listConversationEndLose = {{IdCharacterTold::PlayerTold, "STORY_1_LOSE"}};
    StoryData data;
    data.elementStoryData = {level};
    return data;
}

inline StoryDataSave StoryProgress() {
    RewardCollectionStarInStoryMode chapter;
    chapter.totalStarsCollected = 19;
    // The three lists have one entry per step, so index 0 pairs the 500 gold with true in both
    // flag lists. A step added here needs a flag in each.
    chapter.rewardSteps = {{RewardType::Gold, 500}, {RewardType::Gem, 20}, {RewardType::Character, 27}};
    chapter.isClaimeds = {true, false, false};
    chapter.isCanClaims = {true, false, false};
    StoryDataSave save;
    save.characterSelect = CharacterID::C_1Talvo;
    save.maxIndexOpen = 7;
    save.currentMapOpen = 6;
    save.listStars = {3, 2, 0};
    save.isFirstWins = {true, true, false};
    save.listRewardCollectionStarInStoryMode = {chapter};
    return save;
}

// The outer braces are the record, the next pair its list, and the inner pairs the four rows.
inline VersusReward Versus() { return {{{100, 1}, {200, 2}, {300, 3}, {400, 5}}}; }

inline TouramentData Tourament() {
    TouramentData t;
    t.wave = 2;
    t.currentDifficult = ModeNpc::Normal;
    t.characterSelect = CharacterID::C_5Talvo;
    // Neighbours meet in each round: 6 beats 9 and 13 beats 11, then 6 beats 13, and so on. Every
    // round's winners and losers together make up the previous round's winners, 16 to 8 to 4 to 2.
    // With 37 losing the last match, 6 is the one entrant in no losers' list. The lists run to the
    // end although wave is 2, so none of them is left empty.
    t.listCharacterWave1_16 = {6, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37};
    t.listWinCharacterWave2_8 = {6, 13, 15, 21, 23, 27, 31, 37};
    t.listLoseCharacterWave2_8 = {9, 11, 17, 19, 25, 29, 33, 35};
    t.listWinCharacterWave3_4 = {6, 21, 27, 37};
    t.listLoseCharacterWave3_4 = {13, 15, 23, 31};
    t.listWinCharacterWave4_2 = {6, 37};
    t.listLoseCharacterWave4_2 = {21, 27};
    t.listLoseCharacterWave5_1 = {37};
    t.isWaveWin = {true, true, false, false, false};
    t.isRecieveReward = {false, true, false, false, false};
    t.isFirtClickGoTourament = true;
    t.isStateTourament = 1;
    return t;
}

// Four levels of braces: the record, its list, one entry, and that entry's list of modes, which
// share the 1000 and 10.
inline TouramentReward TouramentRewards() { return {{{{ModeNpc::Easy, ModeNpc::Normal}, 1000, 10}}}; }

inline SurvivalData Survival() {
    SurvivalData s;
    // These lists take plain numbers, not enum members, so the compiler can't tie them to
    // CharacterID: 199 is Cam1C1, 201 is Cam1E1, 2 is C_1Talvo and 11 is C_10PemmoNormal.
    s.listRdCreep = {199, 200};
    s.listRdElite = {201};
    s.listRdCharacter = {2, 11};
    s.listItemSkill = {{EnumItemSkill::HugeLifeSteal, "SKILL_LIFESTEAL_HUGE", "Skill/LifeSteal"},
                       {EnumItemSkill::TheFury, "SKILL_FURY", "Skill/Fury"}};
    s.listGetItemSkill = {{EnumItemSkill::TheFury, "SKILL_FURY", "Skill/Fury"}};
    return s;
}

inline BossData Boss() {
    BossData b;
    // One entry in each list is enough here; the nested braces wrap a list holding Stats() and a
    // list holding 30.
    b.listBossInWeakend = {{{Stats()}, {30}}};
    b.listRewardBossIndexOfDay = {{{{{{RewardType::Gold, 100}, {RewardType::Gem, 2}, {RewardType::Ticket, 0}}}}}};
    b.listNumberTicketSkip = {2};
    b.totalRewardGold = {400};
    b.totalRewardGem = {8};
    b.totalRewardTicket = {1};
    return b;
}

inline CreepData Creeps() { return {{{CharacterID::Cam1C1, "Grunt", "Creep/199"}}}; }

inline IAPDataSave Iap() {
    IapElement pack;
    pack.iapEnum = IapEnum::DreadPack;
    pack.productType = 1;
    pack.strNamePack = "Dread";
    pack.strDescription = "Two fighters";
    // Each text in the pack is different, down to "$2.99" against "2.99$", so two price fields
    // that trade places still fail a comparison.
    pack.strSale = "-50%";
    pack.strIdIapInStore = "pack.dread";
    pack.strIdIapBoughtFake = "fake.5.99";
    pack.strLocalPriceOnlineReal = "$2.99";
    pack.strLocalPriceOnlineFake = "$5.99";
    pack.strPriceOffReal = "2.99$";
    pack.strPriceOffFake = "5.99$";
    pack.listRewardIap = {{RewardType::Character, 29, 0}, {RewardType::Gold, 1000, 200}};
    pack.isBought = true;
    IAPDataSave save;
    save.isFirstPurchaseConvenientPack = true;
    save.isFirstPurchaseCoinPack = true;
    save.isFirstPurchaseGemPack = true;
    save.listIapElement = {pack};
    return save;
}

inline DailyRewardData Daily() {
    DailyRewardData d;
    // A day read without a state gets UNCLAIMED_UNAVAILABLE, so neither state used here could come
    // from the default.
    d.listDay = {{1, {RewardType::Gold, 500}, DailyRewardState::CLAIMED},
                 {2, {RewardType::Gem, 5}, DailyRewardState::UNCLAIMED_AVAILABLE}};
    d.dayCurrent = 1;
    d.dayLast = "2024-03-05T08:00:00.0000000+07:00";
    return d;
}

inline DataQuestAchievement Quests() {
    QuestAchievementElement quest;
    quest.questAchievementEnum = QuestAchievementEnum::AchieSpend10000Gold;
    quest.missionState = MissionState::CanClaim;
    quest.strContent = "ACHIE_SPEND_GOLD";
    quest.targetMission = 10000;
    // Progress may run past the target, here 25000.5 against 10000, and the half shows a field
    // that was cut to a whole number.
    quest.numberMissionComplete = 25000.5f;
    quest.numberRewardReceived = 1;
    quest.listReward = {{RewardType::Gem, 20}, {RewardType::Gold, 0.5f}};
    DataQuestAchievement data;
    data.listQuestAchievementElement = {quest};
    return data;
}

}  // namespace samples
