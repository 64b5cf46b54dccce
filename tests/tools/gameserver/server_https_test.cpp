#include <gtest/gtest.h>

#include <httplib.h>

#include "tests/support/TempFolder.h"
#include "tests/support/certificates/SelfSignedCertificate.h"
#include "tests/support/certificates/ThrowawayTlsFiles.h"
#include "tests/tools/gameserver/ServerTestSupport.h"

namespace {

using servertest::Body;
using servertest::Code;

// The server's certificate and key, and the authority its clients trust.
struct CertificateFiles {
    // Declared first because the two members below are initialised from it; folder is a reference
    // into it, so the struct has to outlive its users.
    enginetest::ThrowawayTlsFiles tls;
    enginetest::TempFolder& folder = tls.folder;
    enginetest::StandInGameServer::Https https{tls.certificateFile, tls.keyFile, tls.authorityFile};
};

TEST(ServerHttpsTest, AClientThatTrustsTheAuthoritySignsUpAndLogsInOverHttps) {
    CertificateFiles files;
    enginetest::StandInGameServer server(files.https);
    EXPECT_EQ(server.BaseUrl(), "https://127.0.0.1");
    const std::string token = server.SignUp("alice", "alice-secret");
    EXPECT_EQ(token.size(), 64u);
    EXPECT_FALSE(servertest::Login(server, "alice", "alice-secret").empty());
    EXPECT_EQ(Code(server.Post("/user/getRank", Body({{"token", token}}))), 1000);
}

TEST(ServerHttpsTest, AClientWithoutTheAuthorityOrWithoutTlsGetsNoAnswer) {
    CertificateFiles files;
    enginetest::StandInGameServer server(files.https);
    const std::string body = servertest::LoginBody("alice", "alice-secret");

    httplib::SSLClient untrusting("127.0.0.1", server.port());
    // The system's own authorities do not include the throwaway one, so the handshake fails while
    // the certificate is being verified.
    untrusting.set_ca_cert_path("/etc/ssl/certs/ca-certificates.crt");
    untrusting.enable_server_certificate_verification(true);
    const auto refused = untrusting.Post("/user/login", body, "application/json");
    EXPECT_FALSE(refused);
    // The exact error matters: a refused connection would also give an empty result, but would
    // prove nothing about the certificate.
    EXPECT_EQ(refused.error(), httplib::Error::SSLServerVerification);

    // The port expects a TLS handshake, so a plain request gets no HTTP reply at all.
    httplib::Client plain("127.0.0.1", server.port());
    EXPECT_FALSE(plain.Post("/user/login", body, "application/json"));
}

// The server's options as the program's command line gives them, each refused at start.
TEST(ServerHttpsTest, StartRefusesPlainHttpOffLoopbackAndCertificatesThatDoNotLoad) {
    CertificateFiles files;
    enginetest::SelfSignedCertificate stray;
    // A well-formed key that belongs to a different certificate, for the case where both files are
    // readable but do not match.
    stray.WriteKey(files.folder.File("stray-key.pem"));
    const std::string garbage = files.folder.Write("garbage.pem", "not a certificate");
    struct Case {
        const char* name;
        std::string host;
        std::string certificate;
        std::string key;
        // A part of the expected log line. Start returns -1 for each case, so only this text tells
        // one refusal from another.
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"plain http on every address", "0.0.0.0", "", "", "plain http serves a loopback address only"},
        {"plain http on a public address", "192.0.2.1", "", "", "plain http serves a loopback address only"},
        {"a certificate without its key", "127.0.0.1", files.https.certificateFile, "", "both a certificate"},
        {"a key without a certificate", "127.0.0.1", "", files.https.keyFile, "both a certificate"},
        {"a file that is no certificate", "127.0.0.1", garbage, files.https.keyFile, "does not load"},
        {"a key of another certificate", "127.0.0.1", files.https.certificateFile, files.folder.File("stray-key.pem"),
         "does not load"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        gameserver::GameServer::Options options;
        options.host = c.host;
        options.certificateFile = c.certificate;
        options.keyFile = c.key;
        options.log = [&log](const std::string& line) { log.push_back(line); };
        gameserver::GameServer server(options);
        EXPECT_EQ(server.Start(), -1);
        // Asserted because log[0] is read next; it also holds the server to a single line for each
        // refusal.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find(c.logged), std::string::npos) << log[0];
    }
    // Any loopback address serves plain http.
    for (const char* host : {"127.0.0.1", "127.3.4.5", "localhost"}) {
        // No certificate or key is set, so these hosts are served over plain HTTP; a positive
        // result from Start means it is listening.
        gameserver::GameServer::Options options;
        options.host = host;
        options.log = [](const std::string&) {};
        gameserver::GameServer server(options);
        EXPECT_GT(server.Start(), 0) << host;
    }
}

}  // namespace
