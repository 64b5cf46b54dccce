#pragma once

#include <string>

// The gift codes redeemed on this device, kept in the key-value store as a SHA-256 digest
// of the code, never the code itself, so that the store does not hand out live codes.
namespace RedeemedGiftCodes {

// "GiftCode." followed by the code's digest in lower-case hex.
std::string Key(const std::string& code);
bool IsRedeemed(const std::string& code);
// Written, not committed: the caller commits it with the code's grant.
void MarkRedeemed(const std::string& code);

}  // namespace RedeemedGiftCodes
