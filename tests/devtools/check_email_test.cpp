/*
 * Checks the CheckEmail tool through the log, where its verdict appears. CheckEmailTool wires the
 * tool to an input field in a small scene; Verify then types an address, runs the check and
 * returns the line logged. One test runs a table of addresses through it, the other takes the
 * input away and expects an error instead of a verdict.
 */
#include <gtest/gtest.h>

#include <string>

#include "devtools/CheckEmail.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "tests/support/EngineHarness.h"

namespace {

struct CheckEmailTool {
    enginetest::EngineHarness harness{7};
    CheckEmail* tool = nullptr;

    CheckEmailTool() {
        harness.BuildScene("Tools", [] {});
        engine::GameObject* object = engine::GameObject::Create("CheckEmail");
        tool = object->AddComponent<CheckEmail>();
        tool->inputEmail =
            engine::GameObject::Create("InputEmail", object->transform)->AddComponent<engine::InputField>();
        harness.Step();
        engine::Log::SetDiagnosticsEnabled(true);
    }

    // The verdict line for the typed address.
    std::string Verify(const std::string& address) const {
        // Captured afresh for each address, so the count of one covers this call alone.
        enginetest::LogCapture log;
        EXPECT_TRUE(tool->inputEmail->Type(address));
        tool->EmailVerify();
        EXPECT_EQ(log.lines().size(), 1u) << log.All();
        // A failed EXPECT does not stop the function, so an empty capture must not reach back().
        return log.lines().empty() ? std::string() : log.lines().back();
    }
};

TEST(CheckEmailTest, TellsWhetherTheTypedAddressPassesTheSignUpCheck) {
    struct Case {
        std::string address;
        const char* verdict;
    };
    const std::string longRun(200000, 'a');
    const Case cases[] = {
        {"player@example.com", "True"},
        {"Player.One@mail.example.co.uk", "True"},
        {"x@10.0.255.9", "True"},
        {"x@e.com", "False"},  // a looser check passes it; a domain label needs two characters
        {"first..last@example.com", "False"},
        {"x@example.museum", "False"},
        {"x@10.0.256.9", "False"},
        {"", "False"},
        // A backtracking pattern would not come back from this one.
        {longRun + "@" + longRun + ".c0m", "False"},
    };
    CheckEmailTool dev;
    for (const Case& c : cases) {
        // Cut to 40 characters because the longest address has 200000 + 1 + 200000 + 4 = 400005.
        SCOPED_TRACE(c.address.substr(0, 40));
        EXPECT_EQ(dev.Verify(c.address), std::string("info: Email verify:") + c.verdict);
    }
}

TEST(CheckEmailTest, WithoutItsInputTheToolSaysSo) {
    CheckEmailTool dev;
    dev.tool->inputEmail = nullptr;
    enginetest::LogCapture log;
    dev.tool->EmailVerify();
    EXPECT_TRUE(log.Contains("error: CheckEmail: no address input")) << log.All();
    EXPECT_FALSE(log.Contains("Email verify:")) << log.All();
}

}  // namespace
