#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <filesystem>
#include <string>

namespace nettest {

// A throwaway certificate authority and one server certificate it signed for a host (an IP
// address or a name, given as the certificate's subject alternative name), as a real
// server would present. Neither is in any system bundle.
class TestAuthority {
public:
    explicit TestAuthority(const std::string& host = "127.0.0.1");
    ~TestAuthority();
    TestAuthority(const TestAuthority&) = delete;
    TestAuthority& operator=(const TestAuthority&) = delete;

    X509* serverCertificate() const { return serverCertificate_; }
    EVP_PKEY* serverKey() const { return serverKey_; }
    // Writes the authority's certificate as PEM, the form a client is told to trust.
    void WriteAuthorityPem(const std::filesystem::path& file) const;

private:
    EVP_PKEY* authorityKey_ = nullptr;
    X509* authorityCertificate_ = nullptr;
    EVP_PKEY* serverKey_ = nullptr;
    X509* serverCertificate_ = nullptr;
};

}  // namespace nettest
