#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

enum class AdFormat { Interstitial, Rewarded };

enum class AdapterState { NotReady, Ready };

// One mediation adapter's state after the ads service has started.
struct AdapterStatus {
    AdapterState state = AdapterState::NotReady;
    std::string description;
};

// Adapter name -> its state, as handed to the start-up's completion callback.
using AdapterStatusMap = std::map<std::string, AdapterStatus>;

struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
};

struct AdError {
    int code = 0;
    std::string message;
};

// How exact a paid impression's value is; the game reports it as an integer.
enum class AdValuePrecision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };

struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
    AdValuePrecision precision = AdValuePrecision::Unknown;
};

struct Reward {
    std::string type;
    double amount = 0;
};

}  // namespace engine
