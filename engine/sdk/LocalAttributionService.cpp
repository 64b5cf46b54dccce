/*
 * Keeps attribution events and ad revenue in two lists guarded by one mutex. Events pass a token
 * check first, while ad revenue is stored as given. Readers receive copies.
 */
#include "engine/sdk/LocalAttributionService.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

// "abc123" passes; "ABC123" and "abc12" do not. Explicit ranges keep the test independent of the
// locale.
bool IsEventToken(const std::string& token) {
    return token.size() == 6 && std::all_of(token.begin(), token.end(),
                                            [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

}  // namespace

void LocalAttributionService::TrackEvent(const AttributionEvent& event) {
    // Needs only the argument, so a refused event is logged without holding the lock.
    if (!IsEventToken(event.token)) {
        Log::Error("Attribution event refused: the token '" + event.token +
                   "' is not six lower-case letters and digits.");
        return;
    }
    std::lock_guard lock(mutex_);
    events_.push_back(event);
}

void LocalAttributionService::TrackAdRevenue(const AdRevenue& revenue) {
    std::lock_guard lock(mutex_);
    adRevenues_.push_back(revenue);
}

std::vector<AttributionEvent> LocalAttributionService::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<AdRevenue> LocalAttributionService::adRevenues() const {
    std::lock_guard lock(mutex_);
    return adRevenues_;
}

void LocalAttributionService::Reset() {
    std::lock_guard lock(mutex_);
    events_.clear();
    adRevenues_.clear();
}

}  // namespace engine
