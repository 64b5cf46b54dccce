#include "services/AnalyticsEvents.h"

#include <cstdlib>

namespace {

// At least three digits, the sign in front, as the game's level numbers are written.
std::string ThreeDigits(int number) {
    std::string digits = std::to_string(std::abs(static_cast<long long>(number)));
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return number < 0 ? "-" + digits : digits;
}

constexpr double kMicrosPerUnit = 1'000'000.0;

}  // namespace

std::string AnalyticsEvents::StoryPlayLevel(int levelIndex) {
    return "STORY_PLAY_LEVEL_" + ThreeDigits(levelIndex + 1);
}

std::string AnalyticsEvents::VersusPlayMode(std::string_view difficultyName) {
    return "VERSUS_PLAY_MODE_" + std::string(difficultyName);
}

std::string AnalyticsEvents::TournamentPlayMode(std::string_view difficultyName) {
    return "TOURNAMENT_PLAY_MODE_" + std::string(difficultyName);
}

std::string AnalyticsEvents::CharacterUnlocked(int characterId) {
    return "CHARACTER_UNLOCKED_ID_" + std::to_string(characterId);
}

engine::AnalyticsEvent AnalyticsEvents::PaidAdImpression(const engine::AdValue& value, std::string network) {
    return {"paid_ad_impression",
            {{"value", static_cast<double>(value.valueMicros) / kMicrosPerUnit},
             {"currency", value.currencyCode},
             {"precision", static_cast<int>(value.precision)},
             {"network", std::move(network)}}};
}

engine::AnalyticsEvent AnalyticsEvents::PaidInapp(double localizedPrice, std::string isoCurrencyCode,
                                                  std::string productId) {
    return {
        "paid_inapp",
        {{"value", localizedPrice}, {"currency", std::move(isoCurrencyCode)}, {"product_id", std::move(productId)}}};
}
