/*
 * Points THIS at the panel as it awakes and notes each reward call in that panel's own list.
 */
#include "economy/standins/PanelGift.h"

#include "engine/core/GameObject.h"
#include "engine/core/ResetHooks.h"
#include "modes/standins/StandInCalls.h"

engine::Ref<PanelGift> PanelGift::THIS;

// The static reference is not tied to one panel's lifetime, so the hook clears it.
ENGINE_RESET_HOOK(PanelGift_THIS, [] { PanelGift::THIS.reset(); });

void PanelGift::OnAwake() { THIS = this; }

void PanelGift::RewardGift() { RecordStandInCall(calls, gameObject->name, "RewardGift"); }

void PanelGift::RewardAdsGolds() { RecordStandInCall(calls, gameObject->name, "RewardAdsGolds"); }

void PanelGift::RewardAdsGems() { RecordStandInCall(calls, gameObject->name, "RewardAdsGems"); }
