/*
 * Sends requests to addresses built from settings and logs the replies, and separately picks one
 * value out of a JSON text. The reply handlers capture no component, so a reply that arrives after
 * its component is destroyed touches nothing of it. A failed request, or JSON without the wanted
 * field, is logged as an error and ends the work there.
 */
#include "devtools/WebProbes.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/FloatText.h"
#include "engine/json/Json.h"
#include "engine/net/WebClient.h"
#include "engine/settings/Settings.h"

namespace {

// Callers append a path or a port, which must not follow a slash: "host//" becomes "host". Text
// made only of slashes becomes empty, which GeoCountry treats as a missing address.
std::string WithoutTrailingSlash(std::string address) {
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address;
}

}  // namespace

void GeoCountry::Start() {
    const std::string service = WithoutTrailingSlash(engine::Settings::GetString(kSetting));
    if (service.empty()) {
        engine::Log::Error(std::string("GeoCountry: no geo-IP service address (setting \"") + kSetting + "\")");
        return;
    }
    engine::WebClient::Get(service + "/json/", [](const engine::WebReply& reply) {
        if (!reply.IsSuccess()) {
            engine::Log::Error("GeoCountry: " + reply.ErrorText());
            return;
        }
        engine::Log::Info(reply.body);
        const auto parsed = engine::Json::Parse(reply.body);
        // The tests run left to right, so the value is read only after a successful parse and the
        // field only when it is present. The pointer reaches into parsed and is valid only as long
        // as parsed is.
        const auto* country = parsed && parsed.value().is_object() && parsed.value().contains("country_name")
                                  ? &parsed.value()["country_name"]
                                  : nullptr;
        if (!country || !country->is_string()) {
            engine::Log::Error("GeoCountry: the reply has no country_name");
            return;
        }
        engine::Log::Error(country->get<std::string>());
    });
}

ENGINE_DEFINE_METHODS(ConvertTest, engine::Component,
                      engine::Method("ConvertJsonObject", &ConvertTest::ConvertJsonObject),
                      engine::Method("IeWaitGetScore", &ConvertTest::IeWaitGetScore))

void ConvertTest::ConvertJsonObject() {
    const auto parsed = engine::Json::Parse(str);
    if (!parsed) {
        engine::Log::Error("ConvertTest: str is not JSON: " + parsed.error());
        return;
    }
    const auto& root = parsed.value();
    // Each test guards the one after it: a field is looked up only in something already known to
    // be an object.
    if (!root.is_object() || !root.contains("user") || !root["user"].is_object() || !root["user"].contains("avatar")) {
        engine::Log::Error("ConvertTest: str has no user.avatar");
        return;
    }
    // The avatar may be of any JSON type, since it is written back as JSON text and not read as a
    // string.
    engine::Log::Info(engine::Json::Dump(root["user"]["avatar"]));
}

void ConvertTest::IeWaitGetScore() {
    // The port is placed between the base address and the path, so the base setting must carry
    // neither. "host/" with port 6692 gives "host:6692/score/top".
    const std::string url = WithoutTrailingSlash(engine::Settings::GetString("gameServerBaseUrl")) + ":" +
                            std::to_string(engine::Settings::GetInt("gameServerPort", 6692)) + "/score/top";
    // The handler keeps its own copy of the start time, as this local is gone once the method
    // returns. Real time is used so that the time scale does not distort the measurement.
    const float sent = engine::Time::realtimeSinceStartup();
    engine::WebClient::PostForm(url, [sent](const engine::WebReply& reply) {
        if (!reply.IsSuccess()) {
            engine::Log::Error("ConvertTest: " + reply.ErrorText());
            return;
        }
        engine::Log::Info("Form upload complete!" + reply.body);
        engine::Log::Info("Time upload complete!" +
                          engine::FloatText::Format(engine::Time::realtimeSinceStartup() - sent));
    });
}
