/*
 * Registers the popup as THIS and turns each call into a line of text for its record.
 */
#include "economy/standins/PopupReward.h"

#include <string>

#include "engine/core/ResetHooks.h"
#include "modes/standins/StandInCalls.h"

engine::Ref<PopupReward> PopupReward::THIS;

ENGINE_RESET_HOOK(PopupReward_THIS, [] { PopupReward::THIS.reset(); });

void PopupReward::Awake() { THIS = this; }

void PopupReward::WatchedVideoReward() { RecordStandInCall(calls, name(), "WatchedVideoReward"); }

// Enumerations are written as numbers and each reward adds ",type:value"; an empty list leaves the
// popup type alone, as in "OpenPopup(2)". The unnamed flag is not recorded.
void PopupReward::OpenPopup(const std::vector<RewardElement>& listReward, TypeRewardPopup type, bool) {
    std::string call = "OpenPopup(";
    call.append(std::to_string(static_cast<int>(type)));
    for (const RewardElement& line : listReward) {
        call.append(",").append(std::to_string(static_cast<int>(line.typeReward)));
        call.append(":").append(std::to_string(line.valueReward));
    }
    call.append(")");
    RecordStandInCall(calls, name(), call);
}
