#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/records/CharacterID.h"
#include "core/records/ModeNpc.h"
#include "engine/json/Record.h"

// The player's main record. The type sets nothing: every field starts 0, false or null;
// a new player's values come from the data hub. Dates are round-trip date texts.
class UserEmpty {
public:
    float golds = 0;
    float gems = 0;
    std::optional<std::string> dateTimeTrial;
    std::optional<std::string> dateTimeFreeSpin;
    CharacterID characterSelect = CharacterID::None;
    ModeNpc versusMode = ModeNpc::Easy;
    float scoreVersus = 0;
    bool isGetRotateSpin = false;
    bool removeAds = false;
    int numberShowRate = 0;
    int indexCollectGoldDeals = 0;
    int indexCollectGemDeals = 0;
    bool isUnlockAllCharacter = false;
    int indexClass = 0;
    int indexHair = 0;
    int indexWeapon = 0;
    int indexArmor = 0;
    std::optional<std::string> strCustomName;
    int indexBossWeak = 0;
    int indexBossHunting = 0;
    int yourTicket = 0;
    std::optional<std::string> dateTimeEndHunting;
    std::optional<std::string> dateTimeFreeTicket;
    float percentHpBossHunting = 0;
    int indexRewardBossRecieve = 0;
    CharacterID characterIdBossHun = CharacterID::None;
    CharacterID characterIdSurvival = CharacterID::None;
    float valueIncreaseAttack = 0;
    float valueIncreaseMaxHP = 0;
    float valueIncreaseCrit = 0;
    float valueIncreaseMaxMP = 0;
    float valueLifeSteal = 0;
    int valueNumberTheFury = 0;
    int roundSurvival = 0;
    bool isFirstPurchaseConvernient = false;
    bool isFirstPurchaseGold = false;
    bool isFirstPurchaseGem = false;
    int totalFinishVersusMatch = 0;
    int wonMatchVersus = 0;
    int totalFinishTournament = 0;
    int totalChampionTournament = 0;
    int totalBossDefeated = 0;
    int totalBossSkip = 0;
    std::vector<int> listTimeShoterFightBoss;
    int bestScoreSurvival = 0;
    int bestGoldCollectSurvival = 0;
    int bestGemCollectSurvival = 0;

    ENGINE_RECORD(golds, gems, dateTimeTrial, dateTimeFreeSpin, characterSelect, versusMode, scoreVersus,
                  isGetRotateSpin, removeAds, numberShowRate, indexCollectGoldDeals, indexCollectGemDeals,
                  isUnlockAllCharacter, indexClass, indexHair, indexWeapon, indexArmor, strCustomName, indexBossWeak,
                  indexBossHunting, yourTicket, dateTimeEndHunting, dateTimeFreeTicket, percentHpBossHunting,
                  indexRewardBossRecieve, characterIdBossHun, characterIdSurvival, valueIncreaseAttack,
                  valueIncreaseMaxHP, valueIncreaseCrit, valueIncreaseMaxMP, valueLifeSteal, valueNumberTheFury,
                  roundSurvival, isFirstPurchaseConvernient, isFirstPurchaseGold, isFirstPurchaseGem,
                  totalFinishVersusMatch, wonMatchVersus, totalFinishTournament, totalChampionTournament,
                  totalBossDefeated, totalBossSkip, listTimeShoterFightBoss, bestScoreSurvival, bestGoldCollectSurvival,
                  bestGemCollectSurvival);

    // The record's own operations save through the data hub, which sets this handler
    // when it takes over the player record.
    using SaveHandler = std::function<void(UserEmpty&)>;
    static void SetSaveHandler(SaveHandler handler);

    // A versus trial may start again 899 s after the last one began.
    bool IsCanTrial();
    // The free lucky spin comes back 900 s after the last one.
    bool IsCanFreeSpin();
    // A negative value spends; the balance has no lower bound.
    void AddGold(float value);
    void AddGem(float value);
    // Clears the survival run's buffs and round; the bests stay. Does not save.
    void ResetSurvival();

private:
    // Seconds from the stored date to now; an unreadable date is first repaired to
    // now minus one day and saved.
    double SecondsSinceStored(std::optional<std::string>& dateText, bool logParsed);
    void Save();
};
