/*
 * Checks the device identifier and the system language that OS reports. The identifier is made on
 * first request and kept as one line in the file device_id of the profile folder, or for the run
 * when no folder is set. The language comes from environment variables, which are set for one case
 * at a time.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/os/DeviceId.h"
#include "engine/os/OS.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::DeviceId;
using engine::OS;
using engine::SystemLanguage;
using enginetest::EngineHarness;
using enginetest::LogCapture;
using enginetest::ScopedEnv;
using enginetest::TempFolder;

// A file that cannot be opened gives an empty string, so a missing device_id shows up as a failed
// comparison.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DeviceUniqueIdentifier, MadeOnceAndKeptAcrossAReopen) {
    TempFolder profile;
    std::string first;
    {
        EngineHarness harness;
        OS::SetProfileFolder(profile.path());
        first = OS::DeviceUniqueIdentifier();
        EXPECT_TRUE(DeviceId::IsWellFormed(first)) << first;
        EXPECT_EQ(OS::DeviceUniqueIdentifier(), first);
        EXPECT_EQ(ReadFile(profile.File("device_id")), first + "\n");
    }
    // The first harness has ended, so the identifier has to come back from the file in the folder
    // both runs share.
    EngineHarness reopened;
    OS::SetProfileFolder(profile.path());
    EXPECT_EQ(OS::DeviceUniqueIdentifier(), first);

    // Changing the folder within one run must change the identifier too, so a value remembered
    // from the first folder may not be returned.
    TempFolder other;
    OS::SetProfileFolder(other.path());
    EXPECT_NE(OS::DeviceUniqueIdentifier(), first);
}

TEST(DeviceUniqueIdentifier, ACorruptFileIsReplacedWithAnError) {
    EngineHarness harness;
    TempFolder profile;
    profile.Write("device_id", "not an id\n");
    // Capturing starts before the folder is set, so the error is counted whether the file is read
    // then or on the first request.
    LogCapture capture;
    OS::SetProfileFolder(profile.path());
    const std::string id = OS::DeviceUniqueIdentifier();
    EXPECT_TRUE(DeviceId::IsWellFormed(id)) << id;
    EXPECT_EQ(capture.Count("error: DeviceId:"), 1u) << capture.All();
    EXPECT_EQ(ReadFile(profile.File("device_id")), id + "\n");
}

TEST(DeviceUniqueIdentifier, WithoutAProfileItLastsForTheRun) {
    EngineHarness harness;
    LogCapture capture;
    const std::string id = OS::DeviceUniqueIdentifier();
    EXPECT_TRUE(DeviceId::IsWellFormed(id));
    EXPECT_EQ(OS::DeviceUniqueIdentifier(), id);
    // Two requests give one warning, because the second returns the identifier already made.
    EXPECT_EQ(capture.Count("warning: DeviceId: no profile folder"), 1u) << capture.All();
}

TEST(DeviceId, WellFormedIsThirtyTwoLowerCaseHexDigits) {
    EXPECT_TRUE(DeviceId::IsWellFormed("0123456789abcdef0123456789abcdef"));
    EXPECT_FALSE(DeviceId::IsWellFormed("0123456789ABCDEF0123456789abcdef"));
    // One digit short, 31 instead of 32.
    EXPECT_FALSE(DeviceId::IsWellFormed("0123456789abcdef0123456789abcde"));
    EXPECT_FALSE(DeviceId::IsWellFormed(""));
}

// The columns stand in order of precedence: LANGUAGE, LC_ALL, LC_MESSAGES, LANG. With LC_ALL at
// en_US.UTF-8 and the two after it at vi_VN the answer is English, while LANGUAGE at vi:en wins
// over that same LC_ALL. The code before any underscore must match whole, so "vie" is not taken
// for "vi" and falls back to English.
TEST(SystemLanguageFromEnvironment, FirstSetVariableDecides) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        SystemLanguage expected;
    };
    constexpr auto vi = SystemLanguage::Vietnamese;
    constexpr auto en = SystemLanguage::English;
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, en},
        {nullptr, nullptr, nullptr, "vi_VN.UTF-8", vi},
        {nullptr, nullptr, nullptr, "vi", vi},
        {nullptr, nullptr, nullptr, "C", en},
        {nullptr, nullptr, "vi_VN", "en_US.UTF-8", vi},
        {nullptr, "en_US.UTF-8", "vi_VN", "vi_VN", en},
        {"vi:en", "en_US.UTF-8", nullptr, nullptr, vi},
        {"fr:vi", nullptr, nullptr, "vi_VN", en},  // the first preference counts
        {"", nullptr, nullptr, "VI_vn", vi},       // empty counts as unset; case does not matter
        {nullptr, nullptr, nullptr, "vie", en},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
                                        << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-"));
        ScopedEnv language("LANGUAGE", c.language);
        ScopedEnv lcAll("LC_ALL", c.lcAll);
        ScopedEnv lcMessages("LC_MESSAGES", c.lcMessages);
        ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(OS::GetSystemLanguage(), c.expected);
    }
}

}  // namespace
