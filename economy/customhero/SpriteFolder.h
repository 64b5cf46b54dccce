#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/json/Record.h"

// Every sprite of a resource folder, by sprite name. A folder is described by its listing,
// the asset at the folder's path ({"sprites": ["Hair1", ...]}); a sprite's key is the folder
// path, '/', and its name.
namespace SpriteFolder {

struct Listing {
    std::vector<std::string> sprites;
    ENGINE_RECORD(sprites);
};

// Empty, logged, when the folder has no readable listing.
std::map<std::string, std::string> LoadAll(const std::string& folder);

}  // namespace SpriteFolder
