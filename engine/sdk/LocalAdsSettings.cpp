/*
 * Reads the "localAds" setting and passes each valid entry to the matching setter of the local ads
 * service. Frames and Delay turn JSON into checked frame counts, with an empty optional meaning a
 * wrong shape, and Refuse logs the path of the entry. Entries are handled one by one, so a bad one
 * leaves its neighbours in force.
 */
#include "engine/sdk/LocalAdsSettings.h"

#include <limits>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/sdk/Services.h"
#include "engine/settings/Settings.h"

namespace engine {
namespace {

using Json = Settings::Json;

constexpr const char* kSetting = "localAds";

void Refuse(const std::string& where, const char* expected) {
    Log::Error(std::string("Settings: \"") + kSetting + "/" + where + "\" is not " + expected +
               "; the ads stand-in keeps its default");
}

std::optional<int> Frames(const Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    // Checked as 64 bits before narrowing, so a count above int's range is refused instead of
    // being cut to another number.
    const int64_t frames = value.get<int64_t>();
    if (frames < 0 || frames > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(frames);
}

// 20 gives {20, 20} and [30, 90] gives {30, 90}; [90, 30], [30] and [-1, 5] are refused.
std::optional<FrameDelay> Delay(const Json& value) {
    if (const auto fixed = Frames(value)) return FrameDelay{*fixed, *fixed};
    if (!value.is_array() || value.size() != 2) return std::nullopt;
    const auto low = Frames(value[0]);
    const auto high = Frames(value[1]);
    if (!low || !high || *low > *high) return std::nullopt;
    return FrameDelay{*low, *high};
}

void ApplyFormat(LocalAdsService& ads, AdFormat format, const Json& entry, const std::string& name) {
    // The caller passes null for a missing format, so this is the quiet way out, not an error.
    if (entry.is_null()) return;
    if (!entry.is_object()) {
        Refuse(name, "an object");
        return;
    }
    if (auto it = entry.find("fill"); it != entry.end()) {
        if (it->is_boolean()) {
            ads.SetFill(format, it->get<bool>());
        } else {
            Refuse(name + "/fill", "true or false");
        }
    }
    // Both keys take the same shape and differ only in the setter. A refused "loadFrames" does not
    // stop "showFrames" from being applied.
    for (const char* key : {"loadFrames", "showFrames"}) {
        auto it = entry.find(key);
        if (it == entry.end()) continue;
        const auto delay = Delay(*it);
        if (!delay) {
            // The logged path joins the parts, for example "localAds/rewarded/loadFrames".
            Refuse(name + "/" + key, "a frame count or a range [min, max] of frame counts");
        } else if (std::string(key) == "loadFrames") {
            ads.SetLoadDelay(format, *delay);
        } else {
            ads.SetShowDuration(format, *delay);
        }
    }
    // The switch below is service-wide and concerns rewarded ads alone; under "interstitial" the
    // key is ignored without a message.
    if (format != AdFormat::Rewarded) return;
    if (auto it = entry.find("watchedToEnd"); it != entry.end()) {
        if (it->is_boolean()) {
            ads.SetWatchedToEnd(it->get<bool>());
        } else {
            Refuse(name + "/watchedToEnd", "true or false");
        }
    }
}

}  // namespace

void ApplyLocalAdsSettings() {
    const Json setting = Settings::GetJson(kSetting);
    // A null setting changes nothing and logs nothing, unlike one of the wrong type.
    if (setting.is_null()) return;
    if (!setting.is_object()) {
        Log::Error(std::string("Settings: \"") + kSetting + "\" is not an object; the ads stand-in keeps its defaults");
        return;
    }
    LocalAdsService& ads = Services::LocalAds();
    if (auto it = setting.find("startFrames"); it != setting.end()) {
        if (const auto delay = Delay(*it)) {
            ads.SetInitializeDelay(*delay);
        } else {
            Refuse("startFrames", "a frame count or a range [min, max] of frame counts");
        }
    }
    // The null default stands in for a missing key, which ApplyFormat then skips.
    ApplyFormat(ads, AdFormat::Interstitial, setting.value("interstitial", Json()), "interstitial");
    ApplyFormat(ads, AdFormat::Rewarded, setting.value("rewarded", Json()), "rewarded");
}

}  // namespace engine
