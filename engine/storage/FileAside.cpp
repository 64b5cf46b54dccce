/*
 * Sets a file aside in its own folder, by rename or by copy, together with companion files that
 * share its name plus a suffix. Both ways first look for a target whose own name and companion
 * names are all free, then handle the main file, then each companion that exists. A failed rename
 * or copy is logged and gives an empty result; files moved or copied before it stay where they
 * are.
 */
#include "engine/storage/FileAside.h"

#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Appends to the full name instead of replacing the extension: "prefs.db" with "-wal" gives
// "prefs.db-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += std::string(suffix);
    return result;
}

// A candidate is taken even if only a companion of it exists: a stray "prefs.db.corrupt-wal" rules
// out "prefs.db.corrupt", since a rename could replace that file. symlink_status does not follow
// links, so a dangling link counts as taken too.
bool AnyExists(const std::filesystem::path& candidate, std::initializer_list<std::string_view> companionSuffixes) {
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) return true;
    for (auto suffix : companionSuffixes) {
        if (std::filesystem::exists(std::filesystem::symlink_status(WithSuffix(candidate, suffix), error))) return true;
    }
    return false;
}

// The first of file + tag, file + tag + "-2", ... that neither it nor a companion takes.
std::optional<std::filesystem::path> FreeName(const std::filesystem::path& file, const std::string& tag,
                                              std::initializer_list<std::string_view> companionSuffixes) {
    constexpr int MaxTries = 1000;
    for (int n = 1; n <= MaxTries; ++n) {
        // With the tag ".corrupt" the names run "prefs.db.corrupt", "prefs.db.corrupt-2" and so on
        // up to "prefs.db.corrupt-1000".
        const auto candidate = WithSuffix(file, n == 1 ? tag : tag + "-" + std::to_string(n));
        if (!AnyExists(candidate, companionSuffixes)) return candidate;
    }
    Log::Error("storage: no free name to keep " + file.string() + " aside");
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> FileAside::Copy(const std::filesystem::path& file, const std::string& tag,
                                                     std::initializer_list<std::string_view> companionSuffixes) {
    const auto candidate = FreeName(file, tag, companionSuffixes);
    if (!candidate) return std::nullopt;
    std::error_code error;
    std::filesystem::copy_file(file, *candidate, error);
    if (error) {
        Log::Error("storage: could not copy " + file.string() + " to " + candidate->string() + ": " + error.message());
        // Removes a partly written copy so it is not later taken for a whole one. The call reuses
        // error, so the message has to be logged before it.
        std::filesystem::remove(*candidate, error);
        return std::nullopt;
    }
    for (auto suffix : companionSuffixes) {
        const auto companion = WithSuffix(file, suffix);
        if (!std::filesystem::exists(std::filesystem::symlink_status(companion, error))) continue;
        std::filesystem::copy_file(companion, WithSuffix(*candidate, suffix), error);
        if (error) {
            Log::Error("storage: could not copy " + companion.string() + ": " + error.message());
            // Copying stops at the first companion that fails: the originals are still in place,
            // and an incomplete copy must not be reported as kept.
            return std::nullopt;
        }
    }
    return candidate;
}

std::optional<std::filesystem::path> FileAside::Move(const std::filesystem::path& file,
                                                     std::initializer_list<std::string_view> companionSuffixes) {
    const auto candidate = FreeName(file, ".corrupt", companionSuffixes);
    if (!candidate) return std::nullopt;
    std::error_code error;
    std::filesystem::rename(file, *candidate, error);
    if (error) {
        Log::Error("storage: could not move " + file.string() + " aside: " + error.message());
        return std::nullopt;
    }
    bool allMoved = true;
    // A failure does not end this loop. The main file has already moved, so the remaining
    // companions still follow it, and only then is the result made empty.
    for (auto suffix : companionSuffixes) {
        const auto companion = WithSuffix(file, suffix);
        if (!std::filesystem::exists(std::filesystem::symlink_status(companion, error))) continue;
        std::filesystem::rename(companion, WithSuffix(*candidate, suffix), error);
        if (error) {
            Log::Error("storage: could not move " + companion.string() + " aside: " + error.message());
            allMoved = false;
        }
    }
    if (!allMoved) return std::nullopt;
    return candidate;
}

}  // namespace engine
