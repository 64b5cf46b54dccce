#include "engine/net/Network.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/support/EngineHarness.h"

namespace {

TEST(NetworkTest, ReachableUntilToldOtherwiseAndAgainAfterReset) {
    enginetest::EngineHarness harness;
    EXPECT_TRUE(engine::Network::IsReachable());
    engine::Network::SetReachable(false);
    EXPECT_FALSE(engine::Network::IsReachable());
    engine::Engine::Reset();
    EXPECT_TRUE(engine::Network::IsReachable());
}

}  // namespace
