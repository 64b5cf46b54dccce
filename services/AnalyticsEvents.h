#pragma once

#include <string>
#include <string_view>

#include "core/records/CharacterID.h"
#include "core/records/FightMode.h"
#include "core/records/ModeNpc.h"
#include "engine/sdk/AdTypes.h"
#include "engine/sdk/AnalyticsService.h"

// Every analytics event name the game logs, and the events with parameters, so that every
// caller spells them the same way.
class AnalyticsEvents {
public:
    // What a match start names: the story level index (from 0), the versus difficulty and
    // the tournament difficulty.
    struct MatchValues {
        int storyLevelIndex = 0;
        ModeNpc versusMode = ModeNpc::Easy;
        ModeNpc tournamentDifficulty = ModeNpc::Easy;
    };

    // The event a match of this kind logs when it starts; empty for a match without a mode.
    static std::string MatchStart(FightMode mode, const MatchValues& values);
    // The level index counts from 0; the name carries the level number in three digits
    // (index 4 is "STORY_PLAY_LEVEL_005").
    static std::string StoryPlayLevel(int levelIndex);
    // The difficulty by its member name, as in "VERSUS_PLAY_MODE_Hard".
    static std::string VersusPlayMode(ModeNpc difficulty);
    static std::string TournamentPlayMode(ModeNpc difficulty);
    // The fighter by its member name, as in "CHARACTER_UNLOCKED_ID_CustomNinjaForm".
    static std::string CharacterUnlocked(CharacterID fighter);
    // A change of the player's gold or gems: earned for an amount of 0 or more, else spent.
    static std::string GoldChanged(float amount);
    static std::string GemsChanged(float amount);

    // Sent by the ads controller for every paid interstitial or rewarded impression; the
    // network is the mediation adapter that filled the ad shown.
    static engine::AnalyticsEvent PaidAdImpression(const engine::AdValue& value, std::string network);
    // Sent by the store after a completed purchase that is not a restore; the product id is
    // the name of the product's catalogue member ("StarterPack").
    static engine::AnalyticsEvent PaidInapp(double localizedPrice, std::string isoCurrencyCode, std::string productId);
};
