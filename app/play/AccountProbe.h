#pragma once

#include <optional>
#include <string>

// The leaderboard as its panel shows it: the page (from 1), its rows and the player's rank
// from the rank label (0 while the label shows none).
struct LeaderboardView {
    int page = 0;
    int rows = 0;
    int rank = 0;
};

// One frame of the account: whether the last log-in's or sign-up's account is the stored
// login (asked only when wanted) with the player's name then, the leaderboard on screen,
// and the uploads under way.
struct AccountView {
    bool stored = false;
    std::string name;
    std::optional<LeaderboardView> leaderboard;
    int uploadsInFlight = 0;
};

// Reads the player's account from the live game: the home scene's account screens and
// leaderboard, and the data hub's uploads.
class AccountProbe {
public:
    // This frame's view; the account's login and name only when askAccount is set.
    static AccountView Read(bool askAccount);

    // Whether the token the home scene's last log-in or sign-up received is now the stored
    // login, that is, the player is logged into that account. False outside the home scene.
    static bool AccountStored();
    // The player's name in the PVP record; empty when none.
    static std::string AccountName();
    // Empty while the leaderboard is hidden, waits for its page, or has no rows.
    static std::optional<LeaderboardView> Leaderboard();
    // The hub's record and score uploads sent and not answered yet.
    static int UploadsInFlight();
};
