#pragma once

#include <string>

#include "core/records/TypeInterstitial.h"

// The steps the story screens take out of the current scene, and their analytics.
namespace StoryFlow {

void LogEvent(const std::string& name);
// Loads the scene through the loading overlay at once, with no interstitial.
void LoadNow(const std::string& sceneName);
// With showAd false, straight to the destination's scene; otherwise through the interstitial.
void GoOn(TypeInterstitial destination, bool showAd);
void PlayClick();

}  // namespace StoryFlow
