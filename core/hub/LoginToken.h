#pragma once

#include <string>

// The login token "SavedDataNew", kept in the credential store. Every "is the player
// logged in" test of the game goes through IsLoggedIn.
class LoginToken {
public:
    inline static const std::string kKey = "SavedDataNew";

    static bool IsLoggedIn();
    // The stored token, or an empty text when none is stored.
    static std::string Read();
};
