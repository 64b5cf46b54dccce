#pragma once

#include <optional>
#include <string>

namespace gameserver {

// How much work and memory one password hash takes. The executable uses libsodium's
// interactive limits; tests take the smallest, so that a sign-up costs little.
struct PasswordCost {
    unsigned long long operations;
    size_t memoryBytes;

    static PasswordCost Interactive();
    static PasswordCost Cheapest();
};

// Passwords as salted Argon2id hashes and tokens from libsodium's random source.
class Secrets {
public:
    // False when libsodium cannot start; nothing else here may be called then.
    static bool Initialise();

    // The encoded hash with its salt and cost; empty when it cannot be made (out of memory).
    static std::string HashPassword(const std::string& password, PasswordCost cost);
    static bool VerifyPassword(const std::string& password, const std::string& encodedHash);

    // 32 random bytes as 64 lower-case hex digits.
    static std::string NewToken();
    // What the database keeps of a token: a keyless BLAKE2b digest, so that a copy of the
    // database holds no token that works.
    static std::string TokenDigest(const std::string& token);
};

}  // namespace gameserver
