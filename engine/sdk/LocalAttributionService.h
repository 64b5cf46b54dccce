#pragma once

#include <mutex>
#include <vector>

#include "engine/sdk/AttributionService.h"

namespace engine {

// The attribution service's local stand-in: records events and ad revenue in order. An
// event whose token is not six lower-case letters and digits is refused with an error, as
// the real service refuses it, so a mistyped token setting shows at once.
class LocalAttributionService final : public AttributionService {
public:
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;

    std::vector<AttributionEvent> events() const;
    std::vector<AdRevenue> adRevenues() const;

    void Reset();

private:
    mutable std::mutex mutex_;
    std::vector<AttributionEvent> events_;
    std::vector<AdRevenue> adRevenues_;
};

}  // namespace engine
