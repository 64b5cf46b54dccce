#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/WebClient.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/WebTestSupport.h"

namespace {

using engine::WebClient;
using nettest::Delivery;
using nettest::LoopbackServer;
using nettest::Record;

class FixedDeliveryTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
    LoopbackServer server;

    // Sends between two frames, then steps frame by frame until the reply has come.
    int64_t SendAndStep(const std::string& url, std::optional<Delivery>& delivery) {
        const int64_t sentFrame = engine::Time::frameCount();
        WebClient::Post(url, "{}", Record(delivery));
        EXPECT_TRUE(nettest::StepUntilDelivered(harness, delivery));
        return sentFrame;
    }
};

// Whatever the reply's arrival (at once, long after the due frame would have run, or never
// because the address is malformed), it lands in the due frame.
TEST_F(FixedDeliveryTest, EveryReplyLandsExactlyTheGivenFramesAfterItsRequest) {
    WebClient::SetFixedDeliveryFrames(4);
    struct Case {
        const char* name;
        std::string url;
        bool success;
    };
    const Case cases[] = {
        {"a quick reply is held back", server.Url("/echo"), true},
        {"the due frame waits for a slow reply", server.Url("/slow/300"), true},
        {"an error status", server.Url("/status/500"), false},
        {"a malformed address", "http://", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Delivery> delivery;
        const int64_t sentFrame = SendAndStep(c.url, delivery);
        EXPECT_EQ(delivery->frame, sentFrame + 4);
        EXPECT_EQ(delivery->reply.IsSuccess(), c.success) << delivery->reply.ErrorText();
        EXPECT_TRUE(delivery->onMainThread);
        harness.Step(3);
        EXPECT_EQ(delivery->calls, 1);
    }
}

TEST_F(FixedDeliveryTest, RequestsDueInOneFrameAnswerInTheOrderTheyWereSent) {
    WebClient::SetFixedDeliveryFrames(2);
    std::vector<std::string> order;
    const auto note = [&order](std::string what) {
        return [&order, what](const engine::WebReply& reply) { order.push_back(what + ":" + reply.body); };
    };
    // The first one's reply comes last over the wire.
    WebClient::Post(server.Url("/slow/200"), "{}", note("first"));
    WebClient::Post(server.Url("/echo"), "2", note("second"));
    WebClient::Post(server.Url("/echo"), "3", note("third"));
    harness.Step();
    EXPECT_TRUE(order.empty());
    harness.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"first:slow", "second:echo:2", "third:echo:3"}));
}

TEST_F(FixedDeliveryTest, ZeroAndResetEndFixedDelivery) {
    WebClient::SetFixedDeliveryFrames(6);
    EXPECT_EQ(WebClient::FixedDeliveryFrames(), 6);
    WebClient::SetFixedDeliveryFrames(-3);
    EXPECT_EQ(WebClient::FixedDeliveryFrames(), 0);

    // Back to the ordinary rule: a malformed address, answered at once, lands at the minimum.
    WebClient::SetMinimumDeliveryFrames(3);
    std::optional<Delivery> delivery;
    const int64_t sentFrame = SendAndStep("http://", delivery);
    EXPECT_EQ(delivery->frame, sentFrame + 3);

    WebClient::SetFixedDeliveryFrames(6);
    engine::Engine::Reset();
    EXPECT_EQ(WebClient::FixedDeliveryFrames(), 0);
}

TEST_F(FixedDeliveryTest, AResetDropsAFixedDeliveryStillDue) {
    WebClient::SetFixedDeliveryFrames(3);
    std::optional<Delivery> old;
    WebClient::Post(server.Url("/echo"), "{}", Record(old));
    harness.Step();
    engine::Engine::Reset();
    std::optional<Delivery> fresh;
    WebClient::Post(server.Url("/echo"), "{}", Record(fresh));
    ASSERT_TRUE(nettest::StepUntilDelivered(harness, fresh));
    harness.Step(5);
    EXPECT_FALSE(old.has_value()) << "a request from before the reset was delivered";
}

}  // namespace
