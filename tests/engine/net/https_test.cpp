#include <gtest/gtest.h>

#include "engine/net/WebClient.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/WebTestSupport.h"
#include "tests/support/certificates/SelfSignedCertificate.h"

namespace {

TEST(HttpsTest, AServerWhoseCertificateNoAuthoritySignedIsRefused) {
    enginetest::EngineHarness harness;
    enginetest::SelfSignedCertificate certificate;
    nettest::LoopbackServer server(std::make_unique<httplib::SSLServer>(certificate.certificate(), certificate.key()),
                                   "https");
    std::optional<nettest::Delivery> delivery;
    engine::WebClient::Post(server.Url("/user/login"), R"({"username":"a","password":"b"})", nettest::Record(delivery));
    ASSERT_TRUE(nettest::StepUntilDelivered(harness, delivery));
    EXPECT_EQ(delivery->reply.result, engine::WebReply::Result::ConnectionError);
    EXPECT_NE(delivery->reply.error.find("SSL"), std::string::npos) << delivery->reply.error;
    EXPECT_EQ(server.ReceivedCount(), 0u) << "the request was sent to an unverified server";
}

}  // namespace
