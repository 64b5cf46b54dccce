#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/Runner.h"
#include "engine/core/Assets.h"
#include "engine/json/Json.h"
#include "tests/support/TempFolder.h"

namespace apptest {

// One of the game's own play scripts.
inline std::string AssetScript(const std::string& name) { return engine::Assets::Root() + "/play/" + name; }

// A runner's report, or an empty object (and a failed test) when it does not parse.
inline nlohmann::ordered_json ReadReport(const enginetest::TempFolder& scratch, const std::string& name) {
    const std::string text = scratch.Read(name);
    const auto parsed = engine::Json::Parse(text);
    EXPECT_TRUE(parsed) << text.substr(0, 200);
    return parsed ? parsed.value() : nlohmann::ordered_json{};
}

// Options that play one of the game's scripts on the scratch folder's "profile", seeded 5,
// writing the report to "report.json".
inline RunnerOptions ScriptOptions(const enginetest::TempFolder& scratch, const std::string& script) {
    RunnerOptions options;
    options.profile = scratch.File("profile");
    options.script = AssetScript(script);
    options.report = scratch.File("report.json");
    options.seed = 5;
    return options;
}

// Plays the tutorial fight on the scratch profile, as a new player does, so that a script
// after it starts on the home screen; its report is "tutorial.json".
inline void PlayTheTutorial(const enginetest::TempFolder& scratch) {
    RunnerOptions tutorial = ScriptOptions(scratch, "tutorial.play");
    tutorial.report = scratch.File("tutorial.json");
    ASSERT_EQ(RunHeadless(tutorial), kRunCompleted) << "the tutorial fight on a fresh profile";
}

}  // namespace apptest
