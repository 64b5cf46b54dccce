/*
 * Checks what reaches the log's sink: the level names, the diagnostics switch and the masking of
 * registered secrets. The sink, the switch and the secrets are shared by the whole program, so the
 * fixture captures the lines for each test, and several tests also check what an engine reset puts
 * back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/EngineHarness.h"

using engine::Log;
using ::testing::ElementsAre;

namespace {

class LogTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
    enginetest::LogCapture log;
};

TEST_F(LogTest, EveryLevelReachesTheSinkWithItsName) {
    Log::Debug("d");
    Log::Info("i");
    Log::Warning("w");
    Log::Error("e");
    Log::Write(engine::LogLevel::Info, "written");
    EXPECT_THAT(log.lines(), ElementsAre("debug: d", "info: i", "warning: w", "error: e", "info: written"));
}

TEST_F(LogTest, SinkThatLogsDoesNotDeadlock) {
    std::vector<std::string> seen;
    // Takes the place of the fixture's capture. Logging from inside the sink works only if Log
    // holds no lock there that the inner call would need.
    Log::SetSink([&seen](engine::LogLevel, const std::string& line) {
        seen.push_back(line);
        // The condition stops the recursion: "inner" comes back through this same sink and must
        // not log again.
        if (line == "outer") Log::Info("inner");
    });
    Log::Info("outer");
    EXPECT_THAT(seen, ElementsAre("outer", "inner"));
}

TEST_F(LogTest, DiagnosticsSwitchNeverSilencesErrors) {
    Log::SetDiagnosticsEnabled(false);
    EXPECT_FALSE(Log::DiagnosticsEnabled());
    Log::Debug("d");
    Log::Info("i");
    Log::Warning("w");
    Log::Error("still shown");
    // With the switch off, warnings are dropped along with debug and info lines.
    EXPECT_THAT(log.lines(), ElementsAre("error: still shown"));

    engine::Engine::Reset();
    EXPECT_TRUE(Log::DiagnosticsEnabled());
}

TEST_F(LogTest, RegisteredSecretsAreMaskedInEveryLine) {
    Log::RegisterSecret("token", "s3cr3t-T0ken");
    Log::RegisterSecret("password", "hunter2");
    Log::Info("login with s3cr3t-T0ken and s3cr3t-T0ken again");
    Log::Error("password hunter2 rejected");
    // Two occurrences with nothing between them: the search has to go on right after the first,
    // and both are replaced.
    Log::Debug("s3cr3t-T0kens3cr3t-T0ken");
    EXPECT_THAT(log.lines(), ElementsAre("info: login with ***token*** and ***token*** again",
                                         "error: password ***password*** rejected", "debug: ***token******token***"));
    EXPECT_EQ(Log::Mask("Bearer s3cr3t-T0ken"), "Bearer ***token***");
}

TEST_F(LogTest, SecretsAreReplacedForgottenAndResetWithTheEngine) {
    Log::RegisterSecret("token", "old-value");
    // The same name again replaces the value, so the old one is no longer masked.
    Log::RegisterSecret("token", "new-value");
    EXPECT_EQ(Log::Mask("old-value new-value"), "old-value ***token***");
    Log::RegisterSecret("token", "");
    EXPECT_EQ(Log::Mask("new-value"), "new-value");

    Log::RegisterSecret("key", "abc123");
    Log::ForgetSecret("key");
    EXPECT_EQ(Log::Mask("abc123"), "abc123");

    Log::RegisterSecret("key", "abc123");
    engine::Engine::Reset();
    EXPECT_EQ(Log::Mask("abc123"), "abc123");
}

TEST_F(LogTest, SecretWhoseMaskContainsItIsStillMaskedOnce) {
    // The mask "***key***" contains the secret itself. Searching the replaced text again would
    // find it there without end, so the search has to continue after the mask.
    Log::RegisterSecret("key", "key");
    EXPECT_EQ(Log::Mask("a key b key"), "a ***key*** b ***key***");
}

}  // namespace
