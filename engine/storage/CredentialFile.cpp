#include "engine/storage/CredentialFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/storage/FileAside.h"

namespace engine {
namespace {

std::string ErrnoText() { return std::strerror(errno); }

bool WriteAll(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

// A rename is durable only once its folder is synced.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::map<std::string, std::string> CredentialFile::Load() const {
    std::map<std::string, std::string> secrets;
    std::error_code error;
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

    secrets.clear();
    Log::Error("credentials: " + path_.string() + " is unreadable (" + problem + ")");
    if (const auto aside = FileAside::Move(path_)) {
        Log::Error("credentials: kept the unreadable file as " + aside->string() + " and started empty");
    }
    return secrets;
}

bool CredentialFile::Save(const std::map<std::string, std::string>& secrets) const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : secrets) object[name] = value;
    const std::string text = Json::Dump(object);

    std::string pattern = path_.string() + ".XXXXXX";
    std::vector<char> tempName(pattern.begin(), pattern.end());
    tempName.push_back('\0');
    const int fd = ::mkstemp(tempName.data());
    if (fd < 0) {
        Log::Error("credentials: cannot create a file next to " + path_.string() + ": " + ErrnoText());
        return false;
    }
    const bool written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    const std::string writeError = written ? "" : ErrnoText();
    if (::close(fd) != 0 || !written || ::rename(tempName.data(), path_.c_str()) != 0) {
        Log::Error("credentials: cannot write " + path_.string() + ": " + (written ? ErrnoText() : writeError));
        ::unlink(tempName.data());
        return false;
    }
    SyncFolder(path_.parent_path());
    return true;
}

}  // namespace engine
