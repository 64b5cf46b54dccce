/*
 * Converts the store account to and from a JSON file. Reading is forgiving about absent fields but
 * gives up the whole file on malformed JSON or a value of the wrong type, while writing goes
 * through a temporary file so that the previous account survives a failed write.
 */
#include "engine/sdk/LocalStoreFile.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Absent fields fall back to defaults and a later row with the same id replaces the earlier one. A
// field of the wrong type throws, and Read catches it.
void ReadProducts(const Json& list, LocalStoreFile& file) {
    for (const Json& row : list) {
        const std::string id = row.value("id", "");
        if (id.empty()) {
            Log::Error("Store file: a product without an id is left out");
            continue;
        }
        LocalStoreFile::StoreProduct product;
        product.metadata.localizedPriceString = row.value("price", "");
        product.metadata.localizedPrice = row.value("amount", 0.0);
        product.metadata.isoCurrencyCode = row.value("currency", "");
        product.available = row.value("available", true);
        file.products[id] = product;
    }
}

}  // namespace

LocalStoreFile LocalStoreFile::Read(const std::string& path) {
    LocalStoreFile file;
    std::ifstream in(path);
    if (!in) return file;
    try {
        const Json json = Json::parse(in);
        if (json.contains("products")) ReadProducts(json.at("products"), file);
        for (const Json& id : json.value("owned", Json::array())) file.owned.insert(id.get<std::string>());
        for (const Json& id : json.value("pending", Json::array())) file.pending.push_back(id.get<std::string>());
    } catch (const Json::exception& error) {
        Log::Error("Store file '" + path + "' is unreadable (" + error.what() + "); the store starts empty");
        // A fresh object, because file may already be partly filled, for instance with products
        // read before a bad pending entry.
        return LocalStoreFile{};
    }
    return file;
}

bool LocalStoreFile::Write(const std::string& path) const {
    Json products = Json::array();
    for (const auto& [id, product] : this->products) {
        products.push_back({{"id", id},
                            {"price", product.metadata.localizedPriceString},
                            {"amount", product.metadata.localizedPrice},
                            {"currency", product.metadata.isoCurrencyCode},
                            {"available", product.available}});
    }
    const Json json{{"products", products}, {"owned", owned}, {"pending", pending}};
    std::error_code ignored;
    const std::filesystem::path target(path);
    // A failure here needs no report of its own: the stream below then cannot open, and its check
    // logs the error.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ignored);
    const std::string temporary = path + ".tmp";
    {
        // The block closes the stream before the rename, so the buffered text is flushed and no
        // open handle stands in the way.
        std::ofstream out(temporary, std::ios::trunc);
        if (!(out << json.dump(2) << '\n')) {
            Log::Error("Store file '" + path + "' cannot be written");
            return false;
        }
    }
    std::error_code error;
    // The temporary file lies beside the target, and the rename replaces an existing one. The
    // error code form reports failure without throwing.
    std::filesystem::rename(temporary, target, error);
    if (error) {
        Log::Error("Store file '" + path + "' cannot be replaced: " + error.message());
        return false;
    }
    return true;
}

}  // namespace engine
