#pragma once

#include <string>
#include <string_view>

#include "engine/sdk/AdTypes.h"
#include "engine/sdk/AnalyticsService.h"

// The analytics events whose names or parameters are built from game values, so that every
// caller spells them the same way.
class AnalyticsEvents {
public:
    // The level index counts from 0; the name carries the level number in three digits
    // (index 4 is "STORY_PLAY_LEVEL_005").
    static std::string StoryPlayLevel(int levelIndex);
    // The name of the opponent's difficulty, as in "VERSUS_PLAY_MODE_Hard".
    static std::string VersusPlayMode(std::string_view difficultyName);
    static std::string TournamentPlayMode(std::string_view difficultyName);
    static std::string CharacterUnlocked(int characterId);

    // Sent by the ads controller for every paid interstitial or rewarded impression; the
    // network is the mediation adapter of the current rewarded ad's response.
    static engine::AnalyticsEvent PaidAdImpression(const engine::AdValue& value, std::string network);
    // Sent by the store after a completed purchase that is not a restore; the product id is
    // the name of the product's catalogue member ("StarterPack").
    static engine::AnalyticsEvent PaidInapp(double localizedPrice, std::string isoCurrencyCode, std::string productId);
};
