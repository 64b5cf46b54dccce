#include "economy/standins/CustomHeroPanel.h"

#include "engine/core/GameObject.h"
#include "modes/standins/StandInCalls.h"

void CustomHeroPanel::WatchedAdsUnlock() { RecordStandInCall(calls, gameObject->name, "WatchedAdsUnlock"); }
