#pragma once

#include <string>

#include "tests/support/certificates/TestCertificate.h"

namespace enginetest {

// A throwaway authority: trust its certificate (WriteCertificate gives the file a client
// is told to trust) and it vouches for the certificates it issues.
class CertificateAuthority : public TestCertificate {
public:
    CertificateAuthority() : TestCertificate("Throwaway Test Authority", nullptr, true) {}

    // A server certificate for the IP address, signed by this authority.
    TestCertificate Issue(const std::string& ipAddress = "127.0.0.1") const {
        return TestCertificate(ipAddress, this, false, ipAddress);
    }
};

}  // namespace enginetest
