#include <gtest/gtest.h>

#include "engine/net/WebClient.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/WebTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/certificates/CertificateAuthority.h"
#include "tests/support/certificates/SelfSignedCertificate.h"

namespace {

using engine::WebReply;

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

// A server whose certificate a throwaway authority signed: trusted exactly when the client is
// told to trust that authority, and only for the name the certificate was made for.
TEST(HttpsTest, TheAuthorityOfTheGivenFileIsTrustedAndNoOther) {
    enginetest::EngineHarness harness;
    enginetest::TempFolder folder;
    const enginetest::CertificateAuthority authority;
    const enginetest::CertificateAuthority otherAuthority;
    const enginetest::CertificateAuthority otherNameAuthority;
    const enginetest::TestCertificate server = authority.Issue();
    const enginetest::TestCertificate otherName("game.example.com", &otherNameAuthority, false);
    authority.WriteCertificate(folder.File("authority.pem"));
    otherAuthority.WriteCertificate(folder.File("other.pem"));
    otherNameAuthority.WriteCertificate(folder.File("other-name.pem"));

    struct Case {
        const char* name;
        const enginetest::TestCertificate& server;
        std::string caFile;
        bool reaches;
    };
    const Case cases[] = {
        {"its authority", server, folder.File("authority.pem"), true},
        {"the system bundle", server, "", false},
        {"another authority", server, folder.File("other.pem"), false},
        {"a missing file", server, folder.File("absent.pem"), false},
        {"a certificate for another name", otherName, folder.File("other-name.pem"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nettest::LoopbackServer server(std::make_unique<httplib::SSLServer>(c.server.certificate(), c.server.key()),
                                       "https");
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
