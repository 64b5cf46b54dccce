/*
 * Races six client threads against one server, then checks what they left behind. Each thread
 * first tries to create the same account, then signs up a player of its own and posts ten rising
 * scores to it. Atomic counters collect the sign-up outcomes, and the leaderboard is read once
 * after the threads have ended.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/tools/gameserver/ServerTestSupport.h"

namespace {

using servertest::Body;
using servertest::Code;

// Requests arrive on the server's worker threads at once: one name still goes to one
// account, and every account's last post is the one kept.
TEST(ServerConcurrencyTest, RacingSignUpsOfOneNameMakeOneAccountAndRacingPostsKeepEachLast) {
    enginetest::StandInGameServer server;
    constexpr int kClients = 6;
    std::atomic<int> created{0};
    std::atomic<int> taken{0};
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.emplace_back([&server, &created, &taken, i] {
            const std::string body = Body({{"name", "racer"},
                                           {"password", "secret-" + std::to_string(i)},
                                           {"username", "racer"},
                                           {"email", "racer@example.com"},
                                           {"location", i},
                                           {"avatar", i}});
            const int code = Code(server.Post("/user/create", body));
            if (code == 1000) ++created;
            if (code == 1004) ++taken;
            // Only this thread holds the token, so its posts arrive in order and the last one is i
            // * 100 + 10.
            const std::string own = server.SignUp("player" + std::to_string(i), "secret");
            for (int score = 1; score <= 10; ++score) {
                server.Post("/score/add", Body({{"token", own}, {"score", i * 100 + score}}));
            }
        });
    }
    // The joins must come before the checks: until then the counters and scores may still change.
    for (auto& client : clients) client.join();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(taken, kClients - 1);
    const auto page = server.Post("/score/top", Body({{"page", 0}})).json["list_score"];
    ASSERT_EQ(page.size(), size_t{kClients + 1});
    for (int place = 0; place < kClients; ++place) {
        // Higher clients score higher: place 0 is player5 with 510, place 5 is player0 with 10.
        EXPECT_EQ(page[place]["username"], "player" + std::to_string(kClients - 1 - place));
        EXPECT_EQ(page[place]["score"], (kClients - 1 - place) * 100 + 10);
    }
    // The shared account never posted, so its 0 points put it behind player0's 10.
    EXPECT_EQ(page[kClients]["username"], "racer");
}

}  // namespace
