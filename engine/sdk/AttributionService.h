#pragma once

#include <optional>
#include <string>

namespace engine {

// An event of the attribution service, named by its token (six lower-case letters and
// digits, from the settings).
struct AttributionEvent {
    std::string token;
    std::optional<double> revenue;
    std::string currency;
};

struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

// The attribution service as the game sees it. Any thread.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace engine
