#pragma once

#include <optional>
#include <string>
#include <vector>

class LoginManager;

// Puts an account's cloud copy onto the device so that a crash leaves the old save or the
// new one, never a mix: every text is checked first; then the records and a "restore
// pending" marker holding the new login go into the store in one transaction; then the
// login is stored and the marker cleared. A start that finds the marker stores its login
// and clears it. No upload goes out while it exists.
class CloudRestore {
public:
    inline static const std::string kPendingKey = "RestorePending";

    // One record of the copy: the key it is stored under and its text; absent when the
    // account holds none (its key is left as it is).
    struct Record {
        std::string key;
        std::optional<std::string> text;
    };

    // The seven records of the last log-in's copy, in the order they are written.
    static std::vector<Record> RecordsOf(const LoginManager& manager);
    // The key of the first text that does not read whole as its record; none when all do.
    static std::optional<std::string> FirstUnreadable(const std::vector<Record>& records);
    // Writes the checked records and the login as above. False, logged, when the store
    // refused the transaction (nothing changed then); a login that cannot be stored is
    // logged and left to the next start.
    static bool Write(const std::vector<Record>& records, const std::string& token);

    static bool IsPending();
    // At start: stores the login of a restore cut short and clears the marker.
    static void FinishPending();

private:
    static bool StoreLoginAndClear(const std::string& token);
};
