/*
 * Keeps named credentials as one flat JSON object of texts, read and written whole. Loading yields
 * either every entry or none, and moves a file it cannot use aside. Saving goes through the atomic
 * replace with owner-only permissions.
 */
#include "engine/storage/CredentialFile.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileAside.h"

namespace engine {

std::map<std::string, std::string> CredentialFile::Load() const {
    std::map<std::string, std::string> secrets;
    std::error_code error;
    // A file that does not exist yet is an ordinary empty start, with nothing logged.
    if (!std::filesystem::exists(path_, error)) return secrets;

    std::ifstream in(path_, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    std::string problem;
    if (!in.good() && !in.eof()) {
        problem = "cannot be read";
    } else {
        const auto parsed = Json::Parse(content.str());
        if (!parsed) {
            problem = parsed.error();
        } else if (!parsed.value().is_object()) {
            problem = "not a JSON object";
        } else {
            for (const auto& [name, value] : parsed.value().items()) {
                if (!value.is_string()) {
                    problem = "a credential that is not text";
                    break;
                }
                secrets[name] = value.get<std::string>();
            }
        }
    }
    if (problem.empty()) return secrets;

    // Drops the entries read before the problem was met: {"a": "x", "b": 5} gives an empty map,
    // not one holding only "a".
    secrets.clear();
    Log::Error("credentials: " + path_.string() + " is unreadable (" + problem + ")");
    // Moved out of the way so that the next Save does not overwrite contents someone may still
    // recover.
    if (const auto aside = FileAside::Move(path_)) {
        Log::Error("credentials: kept the unreadable file as " + aside->string() + " and started empty");
    }
    return secrets;
}

void CredentialFile::TightenPermissions() const {
    struct stat status {};
    // The mask 077 covers the group and everyone else: 0644 leaves 044 and is tightened, while
    // 0600 leaves 0 and is not touched.
    if (::stat(path_.c_str(), &status) != 0 || (status.st_mode & 077) == 0) return;
    if (::chmod(path_.c_str(), S_IRUSR | S_IWUSR) != 0) {
        Log::Error("credentials: " + path_.string() + " can be read by others and cannot be made owner-only");
        return;
    }
    Log::Error("credentials: " + path_.string() + " could be read by others; made owner-only");
}

bool CredentialFile::Save(const std::map<std::string, std::string>& secrets) const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : secrets) object[name] = value;
    const std::string text = Json::Dump(object);

    std::string error;
    // The mode is given outright, so looser permissions on the old file are not carried over.
    if (!AtomicFile::Replace(path_.string(), text, S_IRUSR | S_IWUSR, error)) {
        Log::Error("credentials: " + error);
        return false;
    }
    return true;
}

}  // namespace engine
