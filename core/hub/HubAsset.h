#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

// Reads one of the hub's data assets from the asset folder. A missing or unreadable asset
// is a logged error and gives the type's default, so the game starts with empty tables
// rather than not at all.
class HubAsset {
public:
    template <class T>
    static T Load(const std::string& path) {
        const auto text = engine::Assets::LoadText(path);
        if (!text) return T{};
        auto read = engine::Json::Read<T>(*text);
        if (!read) {
            engine::Log::Error("Data asset \"" + path + "\" is unreadable: " + read.error());
            return T{};
        }
        return std::move(read.value());
    }
};
