/*
 * Publishes the latest popup to wake as THIS and keeps the calls made on it; the engine's reset
 * hook empties THIS again.
 */
#include "modes/standins/PopupRewardTourament.h"

#include "engine/core/ResetHooks.h"
#include "modes/standins/StandInCalls.h"

engine::Ref<PopupRewardTourament> PopupRewardTourament::THIS;

ENGINE_RESET_HOOK(PopupRewardTourament_THIS, [] { PopupRewardTourament::THIS.reset(); });

void PopupRewardTourament::Awake() { THIS = this; }

void PopupRewardTourament::WatchAdsGetResource() { RecordStandInCall(calls, name(), "WatchAdsGetResource"); }
