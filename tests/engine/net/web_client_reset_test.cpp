#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/net/WebClient.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/WebTestSupport.h"

namespace {

using engine::WebClient;
using nettest::Delivery;
using nettest::LoopbackServer;
using nettest::Record;

// After a reset nothing from before may be delivered; a request sent after it proves
// that frames ran and the posted work was drained past any late arrival.
void ExpectOnlyTheNewRequestAnswers(enginetest::EngineHarness& harness, LoopbackServer& server,
                                    const std::optional<Delivery>& old) {
    std::optional<Delivery> fresh;
    WebClient::Post(server.Url("/echo"), "{}", Record(fresh));
    ASSERT_TRUE(nettest::StepUntilDelivered(harness, fresh));
    harness.Step(5);
    EXPECT_TRUE(fresh->reply.IsSuccess()) << fresh->reply.ErrorText();
    EXPECT_FALSE(old.has_value()) << "a request from before the reset was delivered";
}

TEST(WebClientResetTest, AReplyStillOnTheWireIsNeverDelivered) {
    enginetest::EngineHarness harness;
    LoopbackServer server;
    std::optional<Delivery> old;
    WebClient::Post(server.Url("/hold"), "{}", Record(old));
    ASSERT_TRUE(harness.StepUntil([&] { return server.IsHolding(); }, 1'000'000));

    engine::Engine::Reset();
    server.ReleaseHeld();
    ExpectOnlyTheNewRequestAnswers(harness, server, old);
}

TEST(WebClientResetTest, AReplyWaitingForItsFrameIsNeverDelivered) {
    enginetest::EngineHarness harness;
    LoopbackServer server;
    // Far beyond any number of frames the wait below can take, however loaded the machine.
    WebClient::SetMinimumDeliveryFrames(100'000'000);
    std::optional<Delivery> old;
    WebClient::Post(server.Url("/echo"), "{}", Record(old));
    ASSERT_TRUE(harness.StepUntil([&] { return server.ReceivedCount() == 1; }, 1'000'000));
    harness.Step(10);

    engine::Engine::Reset();
    ExpectOnlyTheNewRequestAnswers(harness, server, old);
}

TEST(WebClientResetTest, ARequestSentJustBeforeTheResetIsNeverDelivered) {
    enginetest::EngineHarness harness;
    LoopbackServer server;
    std::optional<Delivery> old[4];
    for (auto& delivery : old) WebClient::Post(server.Url("/echo"), "{}", Record(delivery));
    engine::Engine::Reset();
    for (const auto& delivery : old) ExpectOnlyTheNewRequestAnswers(harness, server, delivery);
}

}  // namespace
