#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

// Reads one of the game's data assets from the asset folder.
class HubAsset {
public:
    // A missing or unreadable asset is a logged error and a failed result.
    template <class T>
    static engine::ParseResult<T> TryLoad(const std::string& path) {
        const auto text = engine::Assets::LoadText(path);
        if (!text) {
            const std::string error = "Data asset \"" + path + "\" is missing";
            engine::Log::Error(error);
            return engine::ParseResult<T>::Failure(error);
        }
        auto read = engine::Json::Read<T>(*text);
        if (!read) {
            const std::string error = "Data asset \"" + path + "\" is unreadable: " + read.error();
            engine::Log::Error(error);
            return engine::ParseResult<T>::Failure(error);
        }
        return read;
    }

    // The same, giving the type's default on failure, so the game starts with empty tables
    // rather than not at all.
    template <class T>
    static T Load(const std::string& path) {
        auto read = TryLoad<T>(path);
        return read ? std::move(read.value()) : T{};
    }
};
