/*
 * Holds three independent probes that report through the log. One instantiates a template and
 * reports when the operation completes, one parses a text resource into a list and shows a random
 * entry, and one ties a button's click to a log line. A missing template, resource or button is
 * logged as an error.
 */
#include "devtools/AssetProbes.h"

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "engine/ui/Button.h"

namespace {

// The two fields of a fake opponent the probe shows; the others are not read.
struct FakeOpponent {
    std::string Name;
    int Country = 0;

    ENGINE_RECORD(Name, Country);
};

}  // namespace

ENGINE_DEFINE_METHODS(LoadTemplates, engine::Component,
                      engine::Method("LoadTemplatesTest", &LoadTemplates::LoadTemplatesTest))

void LoadTemplates::LoadTemplatesTest() {
    auto load = engine::Assets::InstantiateAsync(kTemplate);
    // Captures nothing, since kTemplate is a static constant, so the callback stays valid even if
    // this component is gone when the operation completes.
    load->completed = [](engine::AsyncOperation& operation) {
        if (operation.succeeded()) {
            engine::Log::Info("OK");
        } else {
            engine::Log::Error(std::string("LoadTemplates: no template \"") + kTemplate + "\"");
        }
    };
}

void ReadData::Start() {
    const auto text = engine::Assets::LoadText(kResource);
    if (!text) {
        engine::Log::Error(std::string("ReadData: no text resource \"") + kResource + "\"");
        return;
    }
    const auto list = engine::Json::Read<std::vector<FakeOpponent>>(*text);
    // An empty list must be turned away here as well as a failed parse, because the draw below
    // needs at least one entry to index.
    if (!list || list.value().empty()) {
        // The parse error is added only when there is one; a list that parsed but is empty has no
        // error to read.
        engine::Log::Error(std::string("ReadData: \"") + kResource + "\" holds no opponents" +
                           (list ? "" : ": " + list.error()));
        return;
    }
    const auto& entries = list.value();
    // Relies on Range leaving out its upper bound: with 3 entries the call is Range(0, 3) and the
    // valid indices are 0 to 2.
    const FakeOpponent& entry = entries[engine::Random::Range(0, static_cast<int>(entries.size()))];
    engine::Log::Info(entry.Name + " " + std::to_string(entry.Country));
}

ENGINE_DEFINE_METHODS(NewBehaviourScript, engine::Component,
                      engine::Method("ButtonClicked", &NewBehaviourScript::ButtonClicked))

void NewBehaviourScript::Start() {
    // The button is looked up on this component's own object, so the probe has to sit beside it.
    auto* button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("NewBehaviourScript: no button on \"" + name() + "\"");
        return;
    }
    // The button may outlive this component.
    button->onClick.AddListener([self = engine::Ref<NewBehaviourScript>(this)] {
        if (self) self->ButtonClicked();
    });
}

void NewBehaviourScript::ButtonClicked() { engine::Log::Info("Show"); }
