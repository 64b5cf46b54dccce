/*
 * Supplies an id that stays the same from run to run by keeping it in a file of the given folder.
 * LoadOrCreate returns the stored id if it is well formed; otherwise it makes one, tries to store
 * it and returns it even when the write fails.
 */
#include "engine/os/DeviceId.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "device_id";
constexpr size_t kBytes = 16;

std::string MakeId() {
    std::array<unsigned char, kBytes> bytes{};
    std::ifstream source("/dev/urandom", std::ios::binary);
    if (!source.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) {
        Log::Error("DeviceId: /dev/urandom is unreadable; the id comes from the game's random generator");
        // Overwrites the whole array, including bytes that a short read may have filled.
        for (auto& byte : bytes) byte = static_cast<unsigned char>(Random::NextUInt());
    }
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (unsigned char byte : bytes) {
        // High half first: byte 0xa7 becomes "a7", so 16 bytes give the 32 digits that
        // IsWellFormed asks for.
        id += hex[byte >> 4];
        id += hex[byte & 0x0f];
    }
    return id;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Replaced whole, so a crash never leaves half an id behind.
bool Store(const fs::path& file, const std::string& id) {
    std::error_code ec;
    // The error code only keeps this from throwing; a folder that could not be made shows up as a
    // failed Replace.
    fs::create_directories(file.parent_path(), ec);
    std::string error;
    return AtomicFile::Replace(file.string(), id + "\n", std::nullopt, error);
}

}  // namespace

bool DeviceId::IsWellFormed(const std::string& id) {
    if (id.size() != kBytes * 2) return false;
    for (char c : id) {
        // Upper-case digits are refused, so a file that holds them gets a new id.
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string DeviceId::LoadOrCreate(const std::string& folder) {
    if (folder.empty()) {
        Log::Warning("DeviceId: no profile folder; the device id lasts for this run only");
        return MakeId();
    }
    const fs::path file = fs::path(folder) / kFileName;
    AtomicFile::RemoveLeftovers(file.string());
    std::error_code ec;
    if (fs::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Store ends the file with a newline, which must go before the length check.
        const std::string id = Trimmed(text.str());
        if (IsWellFormed(id)) return id;
        Log::Error("DeviceId: " + file.string() + " does not hold a device id; a new one replaces it");
    }
    const std::string id = MakeId();
    if (!Store(file, id))
        Log::Error("DeviceId: cannot write " + file.string() + "; the device id lasts for this run only");
    return id;
}

}  // namespace engine
