/*
 * Reads a folder's listing and maps each sprite name to its full key.
 */
#include "economy/customhero/SpriteFolder.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace SpriteFolder {

std::map<std::string, std::string> LoadAll(const std::string& folder) {
    std::map<std::string, std::string> sprites;
    const std::optional<std::string> text = engine::Assets::LoadText(folder);
    if (!text) {
        engine::Log::Error("Sprite folder \"" + folder + "\" has no listing; it shows no sprites");
        return sprites;
    }
    auto listing = engine::Json::Read<Listing>(*text);
    if (!listing) {
        engine::Log::Error("Sprite folder \"" + folder + "\": unreadable listing (" + listing.error() + ")");
        return sprites;
    }
    // In folder "Custom/Class0", the name "Hair1" gets the key "Custom/Class0/Hair1". A name
    // listed twice keeps its first entry, which is the same.
    for (const std::string& name : listing.value().sprites) sprites.emplace(name, folder + "/" + name);
    return sprites;
}

}  // namespace SpriteFolder
