/*
 * Hands each call, with the panel object's name, to the shared recorder; classesConfirmed is not
 * touched.
 */
#include "economy/standins/CustomHeroPanel.h"

#include "engine/core/GameObject.h"
#include "modes/standins/StandInCalls.h"

void CustomHeroPanel::WatchedAdsUnlock() { RecordStandInCall(calls, gameObject->name, "WatchedAdsUnlock"); }

void CustomHeroPanel::UnlockNewClass() { RecordStandInCall(calls, gameObject->name, "UnlockNewClass"); }
