#pragma once

#include "tests/support/certificates/TestCertificate.h"

namespace enginetest {

// A key and a certificate for 127.0.0.1 signed by itself, which no CA bundle trusts.
class SelfSignedCertificate : public TestCertificate {
public:
    SelfSignedCertificate() : TestCertificate("127.0.0.1", nullptr, false) {}
};

}  // namespace enginetest
