/*
 * Builds the names and parameter lists of analytics events and sends nothing itself. A match start
 * is routed by mode to a fixed name or to a builder that appends a level number or an enum
 * member's name. File-local helpers do that appending, so padding and unnamed members are handled
 * alike wherever they are used. The events with parameters are returned whole for the caller to
 * log.
 */
#include "services/AnalyticsEvents.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/json/EnumNames.h"

namespace {

// At least three digits, the sign in front, as the game's level numbers are written.
std::string ThreeDigits(int number) {
    // Widened before abs because the lowest int has no positive counterpart in int.
    std::string digits = std::to_string(std::abs(static_cast<long long>(number)));
    // Pads only short numbers: 5 becomes "005", while 1234 keeps its four digits. The sign is
    // added afterwards and so does not count as a digit: -5 gives "-005".
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return number < 0 ? "-" + digits : digits;
}

// A member the enum does not name is written as its number.
template <class Enum>
std::string Named(const char* prefix, Enum member) {
    // An empty name is the lookup's sign that the value has no member. The event is still sent,
    // under a name that ends in the number, and the error log tells which prefix was affected.
    const std::string_view name = engine::EnumNames<Enum>::Name(member);
    if (!name.empty()) return prefix + std::string(name);
    const std::string number = std::to_string(static_cast<int>(member));
    engine::Log::Error(std::string("Analytics: ") + prefix + " has no member " + number + "; its number is sent");
    return prefix + number;
}

constexpr double kMicrosPerUnit = 1'000'000.0;

}  // namespace

std::string AnalyticsEvents::MatchStart(FightMode mode, const MatchValues& values) {
    switch (mode) {
        case FightMode::StoryMode:
            return StoryPlayLevel(values.storyLevelIndex);
        case FightMode::VersusMode:
            return VersusPlayMode(values.versusMode);
        case FightMode::Tourament:
            return TournamentPlayMode(values.tournamentDifficulty);
        case FightMode::Training:
            return "TRAINING_PLAY";
        case FightMode::Tutorial:
            return "TUTORIAL_PLAY";
        case FightMode::FakeAIReal:
            return "PVP_PLAY";
        case FightMode::BossHun:
            return "BOSSHUNT_PLAY";
        case FightMode::Survival:
            return "SURVIVAL_PLAY";
        case FightMode::None:
            break;
    }
    // Reached for None and for a value outside the enum; the empty name is the caller's sign that
    // there is nothing to log.
    return {};
}

std::string AnalyticsEvents::StoryPlayLevel(int levelIndex) {
    return "STORY_PLAY_LEVEL_" + ThreeDigits(levelIndex + 1);
}

std::string AnalyticsEvents::VersusPlayMode(ModeNpc difficulty) { return Named("VERSUS_PLAY_MODE_", difficulty); }

std::string AnalyticsEvents::TournamentPlayMode(ModeNpc difficulty) {
    return Named("TOURNAMENT_PLAY_MODE_", difficulty);
}

std::string AnalyticsEvents::CharacterUnlocked(CharacterID fighter) { return Named("CHARACTER_UNLOCKED_ID_", fighter); }

std::string AnalyticsEvents::GoldChanged(float amount) { return amount < 0 ? "coin_spent" : "coin_earned"; }

std::string AnalyticsEvents::GemsChanged(float amount) { return amount < 0 ? "gem_spent" : "gem_earned"; }

engine::AnalyticsEvent AnalyticsEvents::PaidAdImpression(const engine::AdValue& value, std::string network) {
    // Converted to double before dividing, so the fraction survives: 1250000 micros are sent as
    // 1.25. The precision goes out as the enum's number, not its name.
    return {"paid_ad_impression",
            {{"value", static_cast<double>(value.valueMicros) / kMicrosPerUnit},
             {"currency", value.currencyCode},
             {"precision", static_cast<int>(value.precision)},
             {"network", std::move(network)}}};
}

engine::AnalyticsEvent AnalyticsEvents::PaidInapp(double localizedPrice, std::string isoCurrencyCode,
                                                  std::string productId) {
    // The price is passed on as given, already in whole currency units, unlike the ad value above.
    return {
        "paid_inapp",
        {{"value", localizedPrice}, {"currency", std::move(isoCurrencyCode)}, {"product_id", std::move(productId)}}};
}
