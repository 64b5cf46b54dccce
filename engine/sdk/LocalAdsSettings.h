#pragma once

namespace engine {

// Steers the local ads service from the setting "localAds", so a headless session or a
// script's settings can choose fill or no fill, the delays and whether the player watches a
// rewarded ad to its end:
//
//   "localAds": {
//     "startFrames": 20,
//     "interstitial": {"fill": true, "loadFrames": [30, 90], "showFrames": [60, 180]},
//     "rewarded": {"fill": true, "loadFrames": [30, 90], "showFrames": [60, 180], "watchedToEnd": true}
//   }
//
// A frame range is [min, max] or one number for a fixed delay, which draws nothing from the
// game's generator. A missing key keeps the service's default; a value of the wrong shape
// is logged and the default kept.
void ApplyLocalAdsSettings();

}  // namespace engine
