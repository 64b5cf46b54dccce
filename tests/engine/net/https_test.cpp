#include <gtest/gtest.h>

#include "engine/net/WebClient.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/SelfSignedCertificate.h"
#include "tests/engine/net/TestAuthority.h"
#include "tests/engine/net/WebTestSupport.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::WebReply;

TEST(HttpsTest, AServerWhoseCertificateNoAuthoritySignedIsRefused) {
    enginetest::EngineHarness harness;
    nettest::SelfSignedCertificate certificate;
    nettest::LoopbackServer server(std::make_unique<httplib::SSLServer>(certificate.certificate(), certificate.key()),
                                   "https");
    std::optional<nettest::Delivery> delivery;
    engine::WebClient::Post(server.Url("/user/login"), R"({"username":"a","password":"b"})", nettest::Record(delivery));
    ASSERT_TRUE(nettest::StepUntilDelivered(harness, delivery));
    EXPECT_EQ(delivery->reply.result, engine::WebReply::Result::ConnectionError);
    EXPECT_NE(delivery->reply.error.find("SSL"), std::string::npos) << delivery->reply.error;
    EXPECT_EQ(server.ReceivedCount(), 0u) << "the request was sent to an unverified server";
}

// A server whose certificate a throwaway authority signed: trusted exactly when the client is
// told to trust that authority, and only for the name the certificate was made for.
TEST(HttpsTest, TheAuthorityOfTheGivenFileIsTrustedAndNoOther) {
    enginetest::EngineHarness harness;
    enginetest::TempFolder folder;
    nettest::TestAuthority authority;
    nettest::TestAuthority otherAuthority;
    nettest::TestAuthority otherName("game.example.com");
    authority.WriteAuthorityPem(folder / "authority.pem");
    otherAuthority.WriteAuthorityPem(folder / "other.pem");
    otherName.WriteAuthorityPem(folder / "other-name.pem");

    struct Case {
        const char* name;
        const nettest::TestAuthority& server;
        std::string caFile;
        bool reaches;
    };
    const Case cases[] = {
        {"its authority", authority, folder.File("authority.pem"), true},
        {"the system bundle", authority, "", false},
        {"another authority", authority, folder.File("other.pem"), false},
        {"a missing file", authority, folder.File("absent.pem"), false},
        {"a certificate for another name", otherName, folder.File("other-name.pem"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nettest::LoopbackServer server(
            std::make_unique<httplib::SSLServer>(c.server.serverCertificate(), c.server.serverKey()), "https");
        std::optional<nettest::Delivery> delivery;
        engine::WebClient::Post(server.Url("/user/login"), R"({"password":"b"})", nettest::Record(delivery), c.caFile);
        ASSERT_TRUE(nettest::StepUntilDelivered(harness, delivery));
        if (c.reaches) {
            EXPECT_EQ(delivery->reply.result, WebReply::Result::Success) << delivery->reply.ErrorText();
            EXPECT_EQ(delivery->reply.body, R"(echo:{"password":"b"})");
            EXPECT_EQ(server.ReceivedCount(), 1u);
        } else {
            EXPECT_EQ(delivery->reply.result, WebReply::Result::ConnectionError);
            EXPECT_EQ(server.ReceivedCount(), 0u) << "the request was sent to an unverified server";
        }
    }
}

}  // namespace
