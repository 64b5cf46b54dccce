/*
 * Keeps one shared list of calls, since WatchedVideo is static and has no instance to hold it; the
 * reset hook empties it, and calls() returns a live reference.
 */
#include "modes/standins/SurvivalBuffVideo.h"

#include "engine/core/ResetHooks.h"
#include "modes/standins/StandInCalls.h"

namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

ENGINE_RESET_HOOK(SurvivalBuffVideo_calls, [] { Calls().clear(); });

}  // namespace

void SurvivalBuffVideo::WatchedVideo(SurvivalData& /*data*/) {
    RecordStandInCall(Calls(), "SurvivalData", "WatchedVideo");
}

const std::vector<std::string>& SurvivalBuffVideo::calls() { return Calls(); }
