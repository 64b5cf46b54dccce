/*
 * Reads whole asset files into memory and passes writes on to the engine's atomic replace.
 * Failures come back as text in error.
 */
#include "devtools/AssetFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/storage/AtomicFile.h"

namespace {

// Reads errno, so call it straight after the failing operation, before another call can overwrite
// it.
std::string SystemError(const std::string& what, const std::string& path) {
    return what + " \"" + path + "\": " + std::strerror(errno);
}

}  // namespace

std::optional<std::string> AssetFile::Read(const std::string& path, std::string& error) {
    // Binary mode keeps the line ends exactly as stored.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = SystemError("cannot open", path);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on text, not the bad bit on in, so it is returned as an
    // empty string.
    if (in.bad()) {
        error = "cannot read \"" + path + "\"";
        return std::nullopt;
    }
    return text.str();
}

bool AssetFile::WriteAtomically(const std::string& path, const std::string& text, std::string& error) {
    // The asset keeps its own permissions.
    return engine::AtomicFile::Replace(path, text, std::nullopt, error);
}
