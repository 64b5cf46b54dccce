#pragma once

#include <string>

namespace engine {

// The device's unique id: 32 lower-case hex digits from /dev/urandom, kept in the
// file "device_id" of a folder.
class DeviceId {
public:
    // The id in the folder's file, made and written there when missing or unreadable;
    // an empty folder gives an id for this run only.
    static std::string LoadOrCreate(const std::string& folder);
    static bool IsWellFormed(const std::string& id);
};

}  // namespace engine
