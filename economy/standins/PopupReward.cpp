#include "economy/standins/PopupReward.h"

#include "engine/core/ResetHooks.h"
#include "modes/standins/StandInCalls.h"

engine::Ref<PopupReward> PopupReward::THIS;

ENGINE_RESET_HOOK(PopupReward_THIS, [] { PopupReward::THIS.reset(); });

void PopupReward::Awake() { THIS = this; }

void PopupReward::WatchedVideoReward() { RecordStandInCall(calls, name(), "WatchedVideoReward"); }
