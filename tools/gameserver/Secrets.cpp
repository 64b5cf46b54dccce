/*
 * Puts libsodium's password hashing, random source and general hash behind functions on strings.
 * VerifyPassword checks what HashPassword made, and equal tokens give equal digests, so a digest
 * can serve for lookup.
 */
#include "tools/gameserver/Secrets.h"

#include <sodium.h>

namespace gameserver {

PasswordCost PasswordCost::Interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordCost PasswordCost::Cheapest() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

// sodium_init returns 1 when it has already run, so a repeated call still succeeds.
bool Secrets::Initialise() { return sodium_init() >= 0; }

std::string Secrets::HashPassword(const std::string& password, PasswordCost cost) {
    char encoded[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(encoded, password.data(), password.size(), cost.operations, cost.memoryBytes) != 0) {
        return {};
    }
    return encoded;
}

// The salt and cost are read from encodedHash, so hashes made under another PasswordCost still
// verify.
bool Secrets::VerifyPassword(const std::string& password, const std::string& encodedHash) {
    return crypto_pwhash_str_verify(encodedHash.c_str(), password.data(), password.size()) == 0;
}

std::string Secrets::NewToken() {
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof(bytes));
    char hex[sizeof(bytes) * 2 + 1];
    sodium_bin2hex(hex, sizeof(hex), bytes, sizeof(bytes));
    sodium_memzero(bytes, sizeof(bytes));
    return hex;
}

std::string Secrets::TokenDigest(const std::string& token) {
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(digest, sizeof(digest), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    // The digest is raw bytes and may hold zeros, so its length is passed explicitly.
    return std::string(reinterpret_cast<const char*>(digest), sizeof(digest));
}

}  // namespace gameserver
