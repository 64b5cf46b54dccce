/*
 * Checks the texts of a cloud copy, writes them together with the marker, and finishes the login
 * part either at once or at the next start. Callers take the list from RecordsOf, pass it to
 * FirstUnreadable and hand it to Write only when no key comes back, as Write itself checks
 * nothing. Write and FinishPending share StoreLoginAndClear, so a restore that was cut short ends
 * by the same steps as a normal one.
 */
#include "online/cloud/CloudRestore.h"

#include <functional>
#include <map>

#include "core/hub/LoginToken.h"
#include "core/hub/RecordStore.h"
#include "core/records/DataPVPOnline.h"
#include "core/records/ElementDataCharacter.h"
#include "core/records/IAPDataSave.h"
#include "core/records/MissionStoryMap.h"
#include "core/records/StaticValue.h"
#include "core/records/StoryDataSave.h"
#include "core/records/UserEmpty.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "online/account/LoginManager.h"

namespace {

// The name under which the marker's token is registered with the log as a secret.
const std::string kMarkerSecret = "CloudRestore.pending";

template <class T>
bool ReadsWhole(const std::string& text) {
    // A text can be read and still have fields that did not fit. Those are collected here, and a
    // single one is enough to refuse the text.
    std::vector<std::string> badFields;
    const auto read = engine::Json::Read<T>(text, &badFields);
    return read && badFields.empty();
}

bool ReadsAsRecord(const std::string& key, const std::string& text) {
    using Check = std::function<bool(const std::string&)>;
    // Each key is tied to the type its text must read as. A record added to RecordsOf needs an
    // entry here too, because a key without one counts as unreadable and stops the whole restore.
    static const std::map<std::string, Check> checks = {
        {StaticValue::Story, ReadsWhole<StoryDataSave>},
        {StaticValue::Collection, ReadsWhole<std::vector<ElementDataCharacter>>},
        {StaticValue::MissionStory, ReadsWhole<std::vector<MissionStoryMap>>},
        {StaticValue::UserEmpty, ReadsWhole<UserEmpty>},
        {StaticValue::PVPData, ReadsWhole<DataPVPOnline>},
        {StaticValue::IapSave, ReadsWhole<IAPDataSave>},
        {StaticValue::CustomData, ReadsWhole<std::vector<ElementDataCharacter>>},
    };
    const auto check = checks.find(key);
    return check != checks.end() && check->second(text);
}

}  // namespace

std::vector<CloudRestore::Record> CloudRestore::RecordsOf(const LoginManager& manager) {
    return {{StaticValue::Story, manager.userStoryData},           {StaticValue::Collection, manager.userCollection},
            {StaticValue::MissionStory, manager.userMissionStory}, {StaticValue::UserEmpty, manager.userEmpty},
            {StaticValue::PVPData, manager.userPVPData},           {StaticValue::IapSave, manager.iapData},
            {StaticValue::CustomData, manager.customData}};
}

std::optional<std::string> CloudRestore::FirstUnreadable(const std::vector<Record>& records) {
    for (const Record& record : records) {
        // An absent text passes, since Write skips it as well.
        if (record.text && !ReadsAsRecord(record.key, *record.text)) return record.key;
    }
    return std::nullopt;
}

bool CloudRestore::Write(const std::vector<Record>& records, const std::string& token) {
    // Registered before the token is put into the store or used any further.
    engine::Log::RegisterSecret(kMarkerSecret, token);
    {
        // The inner block ends the batch before the login is stored, so that removing the marker
        // is not part of the transaction that sets it.
        RecordStore::Batch batch;
        for (const Record& record : records) {
            if (record.text) RecordStore::Write(record.key, *record.text);
        }
        // Set within the batch, so the marker exists exactly when the new records do.
        engine::PlayerPrefs::SetString(kPendingKey, token);
        if (!batch.Commit()) {
            engine::Log::Error("Restore: the store refused the records; the device keeps its save");
            return false;
        }
    }
    // The result is not passed on: the records are in place by now, and a login that failed to
    // store is still held by the marker.
    StoreLoginAndClear(token);
    return true;
}

bool CloudRestore::IsPending() { return engine::PlayerPrefs::HasKey(kPendingKey); }

void CloudRestore::FinishPending() {
    if (!IsPending()) return;
    // After a restart the marker is where the token comes from, as no log-in has to have happened
    // in this run.
    const std::string token = engine::PlayerPrefs::GetString(kPendingKey);
    engine::Log::RegisterSecret(kMarkerSecret, token);
    engine::Log::Warning("A restore was cut short after its records were stored; its login is stored now");
    StoreLoginAndClear(token);
}

// The login is written before the marker goes. In the other order, a crash between the two steps
// would lose the only stored copy of the token.
bool CloudRestore::StoreLoginAndClear(const std::string& token) {
    // An empty token is treated like a failed write, and the marker stays, so IsPending remains
    // true.
    if (token.empty() || !engine::CredentialStore::Write(LoginToken::kKey, token)) {
        engine::Log::Error("Restore: the login could not be stored; the next start tries again, no upload till then");
        return false;
    }
    engine::PlayerPrefs::DeleteKey(kPendingKey);
    return engine::PlayerPrefs::Save();
}
