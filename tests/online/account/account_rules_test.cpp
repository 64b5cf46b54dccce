#include <gtest/gtest.h>

#include <string>

#include "online/account/AccountRules.h"

namespace {

TEST(AccountRulesTest, TheSignUpAddressCheckFollowsTheAddressPattern) {
    struct Case {
        std::string address;
        bool matches;
    };
    const Case cases[] = {
        {"player@example.com", true},
        {"a@example.com", true},   // one letter
        {"7@example.com", false},  // one character that is not a letter
        {"ab@example.com", true},  // two or more of letters, digits, '_', '-'
        {"first.last-1@example.com", true},
        {"first..last@example.com", false},
        {".first@example.com", false},
        {"x@10.0.255.9", true},
        {"x@10.0.256.9", false},
        {"x@1.2.3", false},
        {"x@mail.example.co.uk", true},
        {"x@example.c", false},  // top level of two to four letters
        {"x@example.comic", false},
        {"x@e.com", false},         // a label needs two characters
        {"x@1example.com", false},  // and starts with a letter
        {"x@@example.com", false},
        {"x@exa mple.com", false},
        {"", false},
        {"Player@Example.COM", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AccountRules::MatchEmailPattern(c.address), c.matches) << c.address;
    }
}

TEST(AccountRulesTest, TheAddressCheckTakesLinearTimeOnALongEntry) {
    // A nested-quantifier pattern backtracks for ages on this; the check reads it once.
    const std::string local(200000, 'a');
    EXPECT_FALSE(AccountRules::MatchEmailPattern(local + "@" + std::string(200000, 'b') + ".c0m"));
    EXPECT_TRUE(AccountRules::MatchEmailPattern(local + "@example.com"));
}

TEST(AccountRulesTest, TheForgottenPasswordCheckIsLooserAndTrims) {
    struct Case {
        std::string address;
        bool passes;
    };
    const Case cases[] = {
        {"player@example.com", true},
        {"  player@example.com ", true},
        {"@example.com", false},
        {"player@.com", false},
        {"player@example.", false},
        {"play er@example.com", false},
        {"a@b@c.d", true},
        {"", false},
        {"   ", false},
    };
    for (const Case& c : cases) EXPECT_EQ(AccountRules::IsPlausibleAddress(c.address), c.passes) << c.address;
}

TEST(AccountRulesTest, LengthsCountCharactersNotBytes) {
    EXPECT_EQ(AccountRules::Length("abc"), 3u);
    EXPECT_EQ(AccountRules::Length("\xc4\x91\xc3\xa2u"), 3u);  // "đâu"
}

}  // namespace
