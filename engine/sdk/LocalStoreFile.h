#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/sdk/PurchaseTypes.h"

namespace engine {

// What the in-app store stand-in keeps of the player's store account, outside the game's
// profile: the store's products and prices, the non-consumables the account owns, and the
// purchases paid for that the game has not yet reported complete. A JSON file:
//   {"products": [{"id": "...", "price": "0,99 €", "amount": 0.99, "currency": "EUR",
//                  "available": true}],
//    "owned": ["..."], "pending": ["..."]}
struct LocalStoreFile {
    struct StoreProduct {
        ProductMetadata metadata;
        bool available = true;
    };

    std::map<std::string, StoreProduct> products;
    std::set<std::string> owned;
    std::vector<std::string> pending;  // in the order paid

    // Empty for a missing file; an unreadable one is logged and read as empty (the file is
    // left as it is until the next write).
    static LocalStoreFile Read(const std::string& path);
    // False, logged, when the file cannot be written.
    bool Write(const std::string& path) const;
};

}  // namespace engine
