/*
 * Loads the gift-code lists and answers lookups on them. PositionOf turns a code into an index,
 * and GoldAt and GemAt read their own lists at that index through one bounds-checked helper. The
 * three lists therefore have to keep the same order.
 */
#include "economy/gift/GiftCodeData.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace {

// With three amounts, position 2 reads the last one, while position 3 or -1 logs an error and
// gives 0.
int AmountAt(const std::vector<int>& amounts, int position, const char* what) {
    if (position >= 0 && static_cast<size_t>(position) < amounts.size()) return amounts[static_cast<size_t>(position)];
    engine::Log::Error(std::string("Gift codes: no ") + what + " amount at position " + std::to_string(position) +
                       "; none is given");
    return 0;
}

}  // namespace

// The match is case-sensitive, so callers pass the code in upper case.
std::optional<int> GiftCodeData::PositionOf(const std::string& code) const {
    const auto found = std::find(listGiftCode.begin(), listGiftCode.end(), code);
    if (found == listGiftCode.end()) return std::nullopt;
    return static_cast<int>(found - listGiftCode.begin());
}

int GiftCodeData::GoldAt(int position) const { return AmountAt(listGoldReward, position, "gold"); }

int GiftCodeData::GemAt(int position) const { return AmountAt(listGemReward, position, "gem"); }

GiftCodeData GiftCodeData::Load() {
    const std::optional<std::string> text = engine::Assets::LoadText(kAsset);
    if (!text) {
        engine::Log::Error("Gift codes: no \"" + kAsset + "\"; every code is refused");
        return {};
    }
    auto read = engine::Json::Read<GiftCodeData>(*text);
    if (!read) {
        engine::Log::Error("Gift codes: \"" + kAsset + "\" is unreadable (" + read.error() +
                           "); every code is refused");
        return {};
    }
    return std::move(read.value());
}
