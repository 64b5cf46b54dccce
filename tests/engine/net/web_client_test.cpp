#include "engine/net/WebClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/WebTestSupport.h"

namespace {

using engine::WebClient;
using engine::WebReply;
using nettest::Delivery;
using nettest::LoopbackServer;
using nettest::Record;

// Sends from inside a frame, as game code does, and notes which frame that was.
class Sender : public engine::Component {
public:
    std::function<void()> send;
    int64_t sentFrame = -1;

    void Update() override {
        if (!send) return;
        sentFrame = engine::Time::frameCount();
        send();
        send = nullptr;
    }
};

class WebClientTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
    LoopbackServer server;

    // Sends in the next frame's Update and steps until the reply is delivered.
    Delivery SendInFrame(std::function<void(WebClient::Callback)> send, int64_t* sentFrame = nullptr) {
        std::optional<Delivery> delivery;
        auto* sender = engine::GameObject::Create("Sender")->AddComponent<Sender>();
        sender->send = [&] { send(Record(delivery)); };
        EXPECT_TRUE(nettest::StepUntilDelivered(harness, delivery));
        if (sentFrame != nullptr) *sentFrame = sender->sentFrame;
        return delivery.value_or(Delivery{});
    }
};

TEST_F(WebClientTest, PostSendsTheBodyExactlyWithOnlyTheJsonContentType) {
    // Non-ASCII text and a record escaped inside a string must arrive byte for byte.
    const std::string body = R"({"token":"","StoryData":"{\"name\":\"Ng\u1ecdc \\\"Ace\\\"\",\"gold\":1.5}","x":"é"})";
    const Delivery delivery =
        SendInFrame([&](auto done) { WebClient::Post(server.Url("/update/StoryData"), body, done); });

    ASSERT_EQ(delivery.reply.result, WebReply::Result::Success) << delivery.reply.ErrorText();
    EXPECT_EQ(delivery.reply.status, 200);
    EXPECT_EQ(delivery.reply.body, "echo:" + body);
    EXPECT_EQ(delivery.reply.Header("x-echo-path"), "/update/StoryData");
    EXPECT_EQ(delivery.reply.Header("Content-Type"), "text/plain");

    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].path, "/update/StoryData");
    EXPECT_EQ(received[0].body, body);
    EXPECT_EQ(received[0].headers.count("Content-Type"), 1u);
    EXPECT_EQ(received[0].headers.find("Content-Type")->second, "application/json");
    // Beyond the content type only what HTTP itself needs, the library's defaults and the
    // server's own notes of the peer: nothing the game would add, such as authorisation.
    const std::set<std::string> transport = {"Host",        "Content-Length", "Content-Type",    "Accept",
                                             "User-Agent",  "Connection",     "Accept-Encoding", "REMOTE_ADDR",
                                             "REMOTE_PORT", "LOCAL_ADDR",     "LOCAL_PORT"};
    for (const auto& [name, value] : received[0].headers) EXPECT_TRUE(transport.count(name)) << name << ": " << value;
}

TEST_F(WebClientTest, GetAndEmptyFormPostReachTheServer) {
    struct Case {
        const char* method;
        std::function<void(const std::string&, WebClient::Callback)> send;
        const char* contentType;
    };
    const Case cases[] = {
        {"GET", [](const std::string& url, WebClient::Callback done) { WebClient::Get(url, std::move(done)); }, ""},
        {"POST", [](const std::string& url, WebClient::Callback done) { WebClient::PostForm(url, std::move(done)); },
         "application/x-www-form-urlencoded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        const size_t before = server.ReceivedCount();
        const Delivery delivery = SendInFrame([&](auto done) { c.send(server.Url("/score/top?page=0"), done); });
        EXPECT_TRUE(delivery.reply.IsSuccess()) << delivery.reply.ErrorText();
        EXPECT_EQ(delivery.reply.body, "echo:");

        const auto received = server.Received();
        ASSERT_EQ(received.size(), before + 1);
        const auto& request = received.back();
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.path, "/score/top");
        EXPECT_EQ(request.body, "");
        const auto type = request.headers.find("Content-Type");
        EXPECT_EQ(type == request.headers.end() ? "" : type->second, c.contentType);
    }
}

TEST_F(WebClientTest, ErrorStatusesAreHttpErrorsWithTheirStatusAndBody) {
    for (int status : {404, 500, 302}) {
        SCOPED_TRACE(status);
        const std::string path = "/status/" + std::to_string(status);
        const Delivery delivery = SendInFrame([&](auto done) { WebClient::Post(server.Url(path), "{}", done); });
        EXPECT_EQ(delivery.reply.result, WebReply::Result::HttpError);
        EXPECT_FALSE(delivery.reply.IsSuccess());
        EXPECT_EQ(delivery.reply.status, status);
        EXPECT_EQ(delivery.reply.body, "status " + std::to_string(status));
        EXPECT_EQ(delivery.reply.ErrorText(), "HTTP " + std::to_string(status));
    }
}

TEST_F(WebClientTest, AClosedPortIsAConnectionError) {
    const std::string url = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/user/login";
    const Delivery delivery = SendInFrame([&](auto done) { WebClient::Post(url, "{}", done); });
    EXPECT_EQ(delivery.reply.result, WebReply::Result::ConnectionError);
    EXPECT_EQ(delivery.reply.status, 0);
    EXPECT_FALSE(delivery.reply.error.empty());
    EXPECT_EQ(delivery.reply.ErrorText(), delivery.reply.error);
}

TEST_F(WebClientTest, AMalformedAddressIsAnsweredInALaterFrameAndLogged) {
    for (const char* url : {"", "localhost:6692/user/login", "ftp://127.0.0.1/", "http://127.0.0.1:99999/",
                            "http://127.0.0.1/a\r\nAuthorization: x"}) {
        SCOPED_TRACE(url);
        enginetest::LogCapture log;
        int64_t sentFrame = -1;
        const Delivery delivery = SendInFrame([&](auto done) { WebClient::Post(url, "{}", done); }, &sentFrame);
        EXPECT_EQ(delivery.reply.result, WebReply::Result::ConnectionError);
        EXPECT_NE(delivery.reply.error.find("malformed URL"), std::string::npos) << delivery.reply.error;
        EXPECT_GT(delivery.frame, sentFrame);
        EXPECT_TRUE(delivery.onMainThread);
        EXPECT_EQ(delivery.calls, 1);
        EXPECT_TRUE(log.Contains("error: POST not sent: malformed URL")) << log.All();
    }
    EXPECT_EQ(server.ReceivedCount(), 0u);
}

TEST_F(WebClientTest, RepliesArriveOnTheMainThreadNeverInTheSendingFrame) {
    for (size_t i = 0; i < 20; ++i) {
        int64_t sentFrame = -1;
        // The sending frame lasts until the server has the request, so that the reply
        // often comes back before that frame ends.
        const auto sendAndLinger = [&](auto done) {
            WebClient::Post(server.Url("/echo"), "{}", done);
            while (server.ReceivedCount() == i) std::this_thread::yield();
        };
        const Delivery delivery = SendInFrame(sendAndLinger, &sentFrame);
        ASSERT_TRUE(delivery.reply.IsSuccess()) << delivery.reply.ErrorText();
        EXPECT_TRUE(delivery.onMainThread);
        EXPECT_GT(delivery.frame, sentFrame);
        EXPECT_EQ(delivery.calls, 1);
    }
}

TEST_F(WebClientTest, TheMinimumHoldsRepliesBackAndResetRestoresIt) {
    WebClient::SetMinimumDeliveryFrames(5);
    int64_t sentFrame = -1;
    const Delivery held = SendInFrame([&](auto done) { WebClient::Get(server.Url("/echo"), done); }, &sentFrame);
    EXPECT_TRUE(held.reply.IsSuccess());
    EXPECT_GE(held.frame, sentFrame + 5);
    // A malformed address is answered at once, so its frame is exactly the earliest one.
    const Delivery ready = SendInFrame([&](auto done) { WebClient::Get("http://", done); }, &sentFrame);
    EXPECT_EQ(ready.frame, sentFrame + 5);

    WebClient::SetMinimumDeliveryFrames(0);
    EXPECT_EQ(WebClient::MinimumDeliveryFrames(), 1);
    const Delivery next = SendInFrame([&](auto done) { WebClient::Get(server.Url("/echo"), done); }, &sentFrame);
    EXPECT_GT(next.frame, sentFrame);

    WebClient::SetMinimumDeliveryFrames(7);
    engine::Engine::Reset();
    EXPECT_EQ(WebClient::MinimumDeliveryFrames(), 1);
}

TEST_F(WebClientTest, OverlappingRequestsEachAnswerOnce) {
    std::optional<Delivery> deliveries[6];
    for (int i = 0; i < 6; ++i) {
        const std::string path = i % 2 == 0 ? "/echo" : "/status/500";
        WebClient::Post(server.Url(path), std::to_string(i), Record(deliveries[i]));
    }
    for (auto& delivery : deliveries) ASSERT_TRUE(nettest::StepUntilDelivered(harness, delivery));
    harness.Step(3);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(deliveries[i]->calls, 1);
        EXPECT_EQ(deliveries[i]->reply.status, i % 2 == 0 ? 200 : 500);
        EXPECT_EQ(deliveries[i]->reply.body, i % 2 == 0 ? "echo:" + std::to_string(i) : "status 500");
    }
}

TEST_F(WebClientTest, TheLogShowsMethodHostPathAndOutcomeButNeverBodyOrQuery) {
    enginetest::LogCapture log;
    const std::string body = R"({"username":"ace","password":"hunter2-secret"})";
    SendInFrame([&](auto done) { WebClient::Post(server.Url("/user/login?token=tok-123"), body, done); });
    SendInFrame([&](auto done) { WebClient::Post(server.Url("/status/404?token=tok-123"), body, done); });
    const std::string closed = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/score/add";
    SendInFrame([&](auto done) { WebClient::Post(closed, body, done); });

    EXPECT_TRUE(log.Contains("info: POST 127.0.0.1/user/login -> 200")) << log.All();
    EXPECT_TRUE(log.Contains("warning: POST 127.0.0.1/status/404 -> HTTP 404")) << log.All();
    EXPECT_TRUE(log.Contains("warning: POST 127.0.0.1/score/add -> connection error: ")) << log.All();
    EXPECT_FALSE(log.Contains("hunter2")) << log.All();
    EXPECT_FALSE(log.Contains("tok-123")) << log.All();
}

}  // namespace
