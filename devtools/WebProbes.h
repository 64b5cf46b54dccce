#pragma once

#include <string>

#include "engine/core/Component.h"

// Developer probes of web requests and JSON replies. None is placed in the game's scenes.

// Asks the geo-IP service (setting "geoIpServiceUrl") which country the device is in.
class GeoCountry : public engine::Component {
public:
    static constexpr const char* kSetting = "geoIpServiceUrl";

    void Start() override;
};

class ConvertTest : public engine::Component {
    ENGINE_METHODS();

public:
    std::string str;  // a JSON object with an object "user"

    // Logs user.avatar of str.
    void ConvertJsonObject();
    // Times a request for the first leaderboard page of the game server.
    void IeWaitGetScore();
};
