/*
 * Marks gift codes as used by hashing each code into a preference key and testing that key's
 * presence; the stored 1 is never read, and codes differing in case or spacing count as different.
 */
#include "economy/gift/RedeemedGiftCodes.h"

#include <openssl/sha.h>

#include <array>

#include "engine/storage/PlayerPrefs.h"

namespace RedeemedGiftCodes {

std::string Key(const std::string& code) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(code.data()), code.size(), digest.data());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string key = "GiftCode.";
    for (const unsigned char byte : digest) {
        // High half first: byte 0x0A gives "0a", so the key is 9 + 64 characters.
        key += kHex[byte >> 4];
        key += kHex[byte & 0x0F];
    }
    return key;
}

bool IsRedeemed(const std::string& code) { return engine::PlayerPrefs::HasKey(Key(code)); }

void MarkRedeemed(const std::string& code) { engine::PlayerPrefs::SetInt(Key(code), 1); }

}  // namespace RedeemedGiftCodes
