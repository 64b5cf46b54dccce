/*
 * Holds the game's shared state: shipped defaults, the player's records and references to
 * long-lived objects. Awake first fills the members from data assets, then lays the stored records
 * over them, or runs a first-run setup that wipes the store and writes the defaults. That order
 * matters, because several loaders keep the value already in the member when no readable record
 * exists. The save methods turn a member into JSON and write it through RecordStore, and most of
 * them also pass the same text to the uploader. The rest answers lookups on those members, records
 * story wins and pack ownership, and starts asynchronous asset loads whose callbacks may run after
 * the caller has gone.
 */
#include "core/ObjectPooling.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/hub/CollectionLookup.h"
#include "core/hub/CollectionMerge.h"
#include "core/hub/DayChange.h"
#include "core/hub/HubAsset.h"
#include "core/hub/HubDefaults.h"
#include "core/hub/LoginToken.h"
#include "core/hub/PackCheck.h"
#include "core/hub/RecordStore.h"
#include "core/hub/StoredPickRepair.h"
#include "core/hub/StoryPadding.h"
#include "core/records/QuestAchievementTemplate.h"
#include "core/records/StaticValue.h"
#include "economy/iap/IAPManager.h"
#include "economy/quests/QuestAchievementController.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/ResetHooks.h"
#include "engine/core/SceneManager.h"
#include "engine/json/Json.h"
#include "engine/net/Network.h"
#include "engine/os/OS.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "fight/EffectPool.h"
#include "fight/EffectPoolTable.h"
#include "fight/PowerBoostController.h"
#include "flow/SoundManager.h"
#include "flow/loading/FightBackgrounds.h"
#include "flow/loading/LoadingScene.h"
#include "flow/loading/ManagerFightMode.h"
#include "flow/loading/SkeletonDataReference.h"
#include "online/account/LoginManager.h"
#include "online/cloud/CloudRestore.h"
#include "services/AnalyticsLogEvent.h"
#include "services/GameRemoteConfig.h"

// Awake fills THIS; the others stay empty until something registers itself, so test them before
// use. Several members share their name with their type, so inside the class the plain name means
// the member and the type needs a leading "::", as in ::LoadingScene::kGamePlay.
engine::Ref<ObjectPooling> ObjectPooling::THIS;
engine::Ref<GameRemoteConfig> ObjectPooling::RemoteConfig;
engine::Ref<AnalyticsLogEvent> ObjectPooling::AnalyticsLogEvent;
engine::Ref<SoundManager> ObjectPooling::SoundManager;
engine::Ref<PowerBoostController> ObjectPooling::PowerBoost;
engine::Ref<MainMenuCanvas> ObjectPooling::MainMenu;
engine::Ref<ManagerFightMode> ObjectPooling::ManagerFightMode;
engine::Ref<LoadingScene> ObjectPooling::LoadingScene;
engine::Ref<AdsController> ObjectPooling::AdsController;
engine::Ref<PopupReward> ObjectPooling::PopupReward;
engine::Ref<QuestAchievementController> ObjectPooling::QuestAchievementController;
bool ObjectPooling::isLoadedRemoteConfig = false;

namespace {
// Kept outside the object so that the reason can still be read after a refused start has cleared
// THIS.
std::optional<std::string> startFailure;
}  // namespace

// Clears the statics defined above together with the start failure. A new static reference needs
// its own line here, or its value survives the reset.
ENGINE_RESET_HOOK(ObjectPooling_registry, [] {
    ObjectPooling::THIS.reset();
    ObjectPooling::RemoteConfig.reset();
    ObjectPooling::AnalyticsLogEvent.reset();
    ObjectPooling::SoundManager.reset();
    ObjectPooling::PowerBoost.reset();
    ObjectPooling::MainMenu.reset();
    ObjectPooling::ManagerFightMode.reset();
    ObjectPooling::LoadingScene.reset();
    ObjectPooling::AdsController.reset();
    ObjectPooling::PopupReward.reset();
    ObjectPooling::QuestAchievementController.reset();
    ObjectPooling::isLoadedRemoteConfig = false;
    startFailure.reset();
});

namespace {

using Throttled = UploadThrottle::Record;

// Bounds both the list of class pictures and the repair of indexClass. With 5, the valid classes
// are 0 to 4 and the keys run from "CustomClass/0" to "CustomClass/4".
constexpr int kCustomClasses = 5;
constexpr int kTutorialPlayer = 6;
constexpr int kTutorialNpc = 32;
const std::string kTutorialTemplate = "Player/2";
const std::string kTutorialPreload = "Player/6";

// Reads a data asset the game cannot start without; the first failure is kept.
template <class T>
void Require(T& into, engine::ParseResult<T> read, std::optional<std::string>& failure) {
    // A failed read leaves the target as it was and does not stop the caller. If CreepData and
    // BossData both fail, the error kept is the one for CreepData, which is read first.
    if (read) {
        into = std::move(read.value());
    } else if (!failure) {
        failure = read.error();
    }
}

// Runs when the operation finishes, or at once when it already has.
void WhenDone(engine::AsyncOperation& operation, std::function<void(engine::AsyncOperation&)> then) {
    // An operation that has already finished is handled in this same call, so the callback may run
    // before WhenDone returns. Callers must have their state ready beforehand.
    if (operation.isDone()) {
        then(operation);
        return;
    }
    operation.completed = std::move(then);
}

}  // namespace

// Brings the hub up in a fixed order: claim THIS, settle a pending restore, load the assets, load
// the records, then build the effect pool. A second hub destroys its own object before it reads or
// writes any record.
void ObjectPooling::Awake() {
    engine::Log::SetDiagnosticsEnabled(false);
    engine::SceneManager::DontDestroyOnLoad(gameObject);
    idPlayerChoose = 0;
    idNpcChoose = 0;
    if (THIS) {
        engine::Destroy(gameObject);
        return;
    }
    THIS = this;
    // Has to come before the records are read, so that whatever it changes in the store is what
    // the loaders below see.
    CloudRestore::FinishPending();
    startFailure = ApplyEditorValues();
    // Returning here keeps LoadDataFromCloud from running on incomplete defaults, which a first
    // run would otherwise write as the player's new save. Clearing THIS makes the hub look absent
    // to code that tests it.
    if (startFailure) {
        engine::Log::Error("The game cannot start: " + *startFailure + "; nothing was written");
        THIS.reset();
        return;
    }
    ::UserEmpty::SetSaveHandler([](::UserEmpty&) {
        // The hub is looked up at each call instead of being captured, so the handler does nothing
        // once THIS is empty.
        if (ObjectPooling* hub = THIS.get()) hub->SaveUserEmpty();
    });
    LoadDataFromCloud();
    LoadObjectData();
    effectPool = gameObject->AddComponent<EffectPool>();
    // The pool receives the addresses of two hub members, not copies. Both were filled by
    // ApplyEditorValues, and they are handed over before the effects are created.
    effectPool->SetStatsSources(&dataCharacter, &storyDataConstance);
    effectPool->CreateEffectForAll();
}

// Gives null while there is no pool, which is the case before Awake reaches that step and after a
// refused start.
engine::GameObject* ObjectPooling::GetPooledObject(const std::string& tag) {
    return effectPool ? effectPool->GetPooledObject(tag) : nullptr;
}

const std::optional<std::string>& ObjectPooling::StartFailure() { return startFailure; }

// Fills the members from the shipped assets and returns the first failure among those read through
// Require. Assets fetched with plain Load report nothing to this method, so they cannot refuse the
// start. The remaining steps still run after a failure; the caller decides what to do with it.
std::optional<std::string> ObjectPooling::ApplyEditorValues() {
    std::optional<std::string> failure;
    HubDefaults defaults;
    Require(defaults, HubAsset::TryLoad<HubDefaults>(HubDefaults::kAssetPath), failure);
    storyData = std::move(defaults.storyData);
    touramentData = std::move(defaults.touramentData);
    listMissionStory = std::move(defaults.listMissionStory);
    listElementDataCustom = std::move(defaults.listElementDataCustom);
    UserEmpty = std::move(defaults.UserEmpty);
    dataPVP = std::move(defaults.dataPVP);
    QuestAchievementTemplate goals = HubAsset::Load<QuestAchievementTemplate>(QuestAchievementTemplate::kAssetPath);
    questData = std::move(goals.questData);
    achievementData = std::move(goals.achievementData);
    // Checks the shipped goals as they come from the asset. The quest and achievement loaders
    // repeat the check on what they read from the store.
    questData.LogBadTargets(StaticValue::QuestData);
    achievementData.LogBadTargets(StaticValue::AchievementData);
    iapData = std::move(defaults.iapData);
    listCharacterCommingSoon = std::move(defaults.listCharacterCommingSoon);
    elementNPCcharacter = defaults.elementNPCcharacter;
    numberAllMap = defaults.numberAllMap;
    listRewardIdStory = std::move(defaults.listRewardIdStory);

    Require(dataCharacter, DataCharacter::Load(), failure);
    Require(storyDataConstance, HubAsset::TryLoad<StoryData>("data/StoryData"), failure);
    dataTouramentReward = HubAsset::Load<TouramentReward>("data/TouramentReward");
    dataVersusReward = HubAsset::Load<VersusReward>("data/VersusReward");
    Require(creepData, HubAsset::TryLoad<CreepData>("data/CreepData"), failure);
    Require(bossData, HubAsset::TryLoad<BossData>("data/BossData"), failure);
    Require(survivalData, HubAsset::TryLoad<SurvivalData>("data/SurvivalData"), failure);
    dailyRewardData = HubAsset::Load<DailyRewardData>("data/DailyRewardData");
    // A start without the effect pool's table is refused here; the pool takes it when it wakes.
    Require(effectPoolTable, EffectPoolTable::Load(), failure);

    FightBackgrounds::RegisterAll();
    // The lists are emptied before they are filled, so calling this again does not double the
    // entries.
    bgInGame.clear();
    for (int index = 0; index < FightBackgrounds::kCount; ++index) bgInGame.emplace_back(FightBackgrounds::Key(index));
    sprCharacterUnlocks.clear();
    // The position in this list is the fighter's id, which GetAvatarById relies on: position 0
    // holds "Avatar/0". Ids from kFirstCustom up are left out because they take a class picture
    // instead.
    for (int id = 0; id < CollectionLookup::kFirstCustom; ++id) {
        sprCharacterUnlocks.push_back("Avatar/" + std::to_string(id));
    }
    sprCustomClassHeros.clear();
    for (int k = 0; k < kCustomClasses; ++k) sprCustomClassHeros.push_back("CustomClass/" + std::to_string(k));
    return failure;
}

// Falls back to a copy of the shipped rewards, so dailyRewardData itself stays unchanged as the
// template.
void ObjectPooling::ReadDailyReward() {
    auto stored = RecordStore::Read<DailyRewardData>(kDailyReward);
    m_dailyRewardData = stored ? std::move(*stored) : dailyRewardData;
}

void ObjectPooling::LoadDataFromCloud() {
    ReadDailyReward();
    // Only whether the marker exists matters: a damaged one must not start a first run
    // over the player's save.
    if (engine::PlayerPrefs::HasKey(kFirstOpenGame)) {
        if (engine::PlayerPrefs::UnreadableValue(kFirstOpenGame)) {
            engine::Log::Error("The first-run marker \"" + kFirstOpenGame +
                               "\" is unreadable; the save is loaded as it stands");
        }
        // The story comes before the missions because LoadMissionStory sizes its list by
        // storyData.listStars. RepairStoredPicks comes last because it checks picks held in the
        // user, story and tournament records against the loaded fighter lists.
        LoadStoryData();
        LoadTouramentData();
        LoadMissionStory();
        LoadCollectionData();
        LoadCustomData();
        LoadUserEmpty();
        LoadPVPData();
        LoadQuestData();
        LoadAchievementData();
        LoadIapData();
        RepairStoredPicks();
        return;
    }
    FirstRun();
}

// Checks the stored fighter picks and two numeric settings against what the game now holds, and
// saves a record only if one of its values had to change.
void ObjectPooling::RepairStoredPicks() {
    const CollectionLookup lookup(listElementDataCharacter, listElementDataCustom, elementNPCcharacter);
    const std::string& user = StaticValue::UserEmpty;
    bool userChanged = StoredPickRepair::Fighter(UserEmpty.characterSelect, lookup, user, "characterSelect");
    // The "|=" matters: with "||" the later repairs would be skipped as soon as one had changed
    // something.
    userChanged |= StoredPickRepair::Fighter(UserEmpty.characterIdBossHun, lookup, user, "characterIdBossHun");
    userChanged |= StoredPickRepair::Fighter(UserEmpty.characterIdSurvival, lookup, user, "characterIdSurvival");
    userChanged |= StoredPickRepair::InRange(UserEmpty.versusMode, ModeNpc::Easy, ModeNpc::Real, user, "versusMode");
    // The upper bound is inclusive, hence the minus one: GetAvatarById uses this value as a
    // position in a list of five.
    userChanged |= StoredPickRepair::InRange(UserEmpty.indexClass, 0, kCustomClasses - 1, user, "indexClass");
    if (userChanged) SaveUserEmpty();
    if (StoredPickRepair::Fighter(storyData.characterSelect, lookup, StaticValue::Story, "characterSelect")) {
        SaveStoryData();
    }
    if (StoredPickRepair::Fighter(touramentData.characterSelect, lookup, StaticValue::Tourament, "characterSelect")) {
        SaveTouramentData();
    }
}

// Replaces whatever the store holds with the shipped defaults. The sequence is wipe, write each
// record, set the marker, commit.
void ObjectPooling::FirstRun() {
    // One transaction: a first run cut short leaves the store as it was, and the next
    // start simply runs it again.
    RecordStore::Batch batch;
    // An earlier login must not survive: it would upload these defaults over the account.
    engine::PlayerPrefs::DeleteAll();
    engine::CredentialStore::DeleteAll();
    storyData.characterSelect = CharacterID::None;
    // Must precede SaveMissionStory, which pads the missions to match the number of entries in
    // storyData.listStars.
    StoryPadding::PadStory(storyData, numberAllMap);
    // Written directly instead of through SaveStoryData, so this step asks for no upload. The user
    // record below is handled the same way.
    RecordStore::Write(StaticValue::Story, engine::Json::Write(storyData));
    SaveCustomData();
    SaveTouramentData();
    SaveMissionStory();
    // With no stored record, this and the next call take their save branch and write the shipped
    // goals.
    LoadQuestData();
    LoadAchievementData();
    SavePVPData();
    SaveIapData();
    // Both stamps start one day back. A first run on 14 March stores 13 March, so neither reads as
    // used today.
    const std::string dayAgo = engine::OS::Now().AddDays(-1).ToString();
    UserEmpty.dateTimeFreeSpin = dayAgo;
    UserEmpty.dateTimeTrial = dayAgo;
    RecordStore::Write(StaticValue::UserEmpty, engine::Json::Write(UserEmpty));
    SaveCollectionData();
    // Set after the records, inside the same batch, so that the marker is stored together with the
    // data it vouches for. LoadDataFromCloud looks at this key alone to choose between loading and
    // a first run.
    engine::PlayerPrefs::SetInt(kFirstOpenGame, 1);
    batch.Commit();
}

// Without a readable record the shipped story stays in place. Padding runs in both cases, because
// a save may have been written when numberAllMap was smaller.
void ObjectPooling::LoadStoryData() {
    if (auto stored = RecordStore::Read<StoryDataSave>(StaticValue::Story)) storyData = std::move(*stored);
    StoryPadding::PadStory(storyData, numberAllMap);
}

// Unlike LoadStoryData, this does not keep the shipped value: without a readable record the
// tournament becomes an empty TouramentData.
void ObjectPooling::LoadTouramentData() {
    auto stored = RecordStore::Read<TouramentData>(StaticValue::Tourament);
    touramentData = stored ? std::move(*stored) : TouramentData{};
}

// Needs storyData already loaded and padded, since the length of listStars is passed on as a size
// for the mission list.
void ObjectPooling::LoadMissionStory() {
    if (auto stored = RecordStore::Read<std::vector<MissionStoryMap>>(StaticValue::MissionStory)) {
        listMissionStory = std::move(*stored);
    }
    StoryPadding::PadMissions(listMissionStory, numberAllMap, storyData.listStars.size());
}

// Takes the roster from the given text if it can be read, otherwise from the store, otherwise
// starts empty. The merge with listCharacterCommingSoon then runs on whichever was used, so the
// result is never taken over raw.
void ObjectPooling::LoadCollectionData(const std::string& text) {
    std::vector<ElementDataCharacter> roster;
    std::optional<std::vector<ElementDataCharacter>> given;
    if (!text.empty()) given = RecordStore::ReadGiven<std::vector<ElementDataCharacter>>(StaticValue::Collection, text);
    if (given) {
        roster = std::move(*given);
    } else if (auto stored = RecordStore::Read<std::vector<ElementDataCharacter>>(StaticValue::Collection)) {
        roster = std::move(*stored);
    }
    listElementDataCharacter = std::move(roster);
    const bool changed =
        CollectionMerge::Merge(listElementDataCharacter, listCharacterCommingSoon,
                               CollectionLookup(listElementDataCharacter, listElementDataCustom, elementNPCcharacter));
    SortListDataCharacter();
    // Only a change made by the merge triggers a save. A roster that was merely put in a different
    // order by the sort is not written back here.
    if (changed) SaveCollectionData();
}

void ObjectPooling::LoadCustomData() {
    if (auto stored = RecordStore::Read<std::vector<ElementDataCharacter>>(StaticValue::CustomData)) {
        listElementDataCustom = std::move(*stored);
    }
}

void ObjectPooling::LoadUserEmpty() {
    engine::Log::Info(RecordStore::Text(StaticValue::UserEmpty));
    if (auto stored = RecordStore::Read<::UserEmpty>(StaticValue::UserEmpty)) UserEmpty = std::move(*stored);
}

// Tests for empty text instead of a missing key, so an empty record is also replaced by the
// current dataPVP. Text that is present but unreadable is left in the store, and the value in
// memory stays.
void ObjectPooling::LoadPVPData() {
    if (RecordStore::Text(StaticValue::PVPData).empty()) {
        SavePVPData();
        return;
    }
    if (auto stored = RecordStore::Read<DataPVPOnline>(StaticValue::PVPData)) dataPVP = std::move(*stored);
}

// A missing record is seeded from the goals in memory. A record that exists but cannot be read is
// not overwritten here; the shipped goals are used in memory instead.
void ObjectPooling::LoadQuestData() {
    if (!RecordStore::Has(StaticValue::QuestData)) {
        SaveQuestData();
        return;
    }
    if (auto stored = RecordStore::Read<DataQuestAchievement>(StaticValue::QuestData)) questData = std::move(*stored);
    questData.LogBadTargets(StaticValue::QuestData);
    engine::Log::Info("Quest Loaded");
}

void ObjectPooling::LoadAchievementData() {
    if (!RecordStore::Has(StaticValue::AchievementData)) {
        SaveAchievementData();
        return;
    }
    if (auto stored = RecordStore::Read<DataQuestAchievement>(StaticValue::AchievementData)) {
        achievementData = std::move(*stored);
    }
    achievementData.LogBadTargets(StaticValue::AchievementData);
}

// Unlike the quest loader, this writes nothing when the record is missing; the shipped catalogue
// simply stays in memory.
void ObjectPooling::LoadIapData() {
    if (!RecordStore::Has(StaticValue::IapSave)) return;
    if (auto stored = RecordStore::Read<IAPDataSave>(StaticValue::IapSave)) iapData = std::move(*stored);
    engine::Log::Info("Iap Data Loaded");
}

void ObjectPooling::LoadObjectData() { objectData = HubAsset::Load<std::vector<DataFake>>(kFakeData); }

// The JSON is built once, so the stored record and the uploaded one hold the same text.
void ObjectPooling::SaveStoryData() {
    const std::string text = engine::Json::Write(storyData);
    RecordStore::Write(StaticValue::Story, text);
    uploader.Upload(Throttled::Story, ServerEndpoints::kUpdateStoryData, UpdateStoryData{{}, text});
}

// Tournament progress is only written to the store. The quest and achievement records are likewise
// saved without an upload.
void ObjectPooling::SaveTouramentData() {
    RecordStore::Write(StaticValue::Tourament, engine::Json::Write(touramentData));
}

void ObjectPooling::SaveMissionStory() {
    // Padding before writing keeps the mission list in step with the story's levels, which
    // SetWinDataStory checks before it records a win.
    StoryPadding::PadMissions(listMissionStory, numberAllMap, storyData.listStars.size());
    const std::string text = engine::Json::Write(listMissionStory);
    RecordStore::Write(StaticValue::MissionStory, text);
    uploader.Upload(Throttled::MissionStory, ServerEndpoints::kUpdateMissionStory, UpdateMissionStory{{}, text});
}

void ObjectPooling::SaveCollectionData() {
    // The first save of this object merges the coming-soon fighters into the roster, and the flag
    // skips that step on later saves. FirstRun depends on this, as it saves the roster without
    // having called LoadCollectionData.
    if (!isfirtsOpenGame) {
        isfirtsOpenGame = true;
        CollectionMerge::Merge(listElementDataCharacter, listCharacterCommingSoon,
                               CollectionLookup(listElementDataCharacter, listElementDataCustom, elementNPCcharacter));
    }
    // Sorted before the text is built, so the stored and uploaded rosters share one order.
    // Positions obtained earlier from GetIndexDataCollectionById may no longer fit afterwards.
    SortListDataCharacter();
    const std::string text = engine::Json::Write(listElementDataCharacter);
    uploader.Upload(Throttled::Collection, ServerEndpoints::kUpdateCollectionData, UpdateCollectionData{{}, text});
    RecordStore::Write(StaticValue::Collection, text);
}

void ObjectPooling::SaveCustomData() {
    const std::string text = engine::Json::Write(listElementDataCustom);
    uploader.Upload(Throttled::CustomData, ServerEndpoints::kUpdateCustomData, UpdateCustomData{{}, text});
    RecordStore::Write(StaticValue::CustomData, text);
}

void ObjectPooling::SaveUserEmpty() {
    engine::Log::Info(std::string("CHECK KEY:") + (LoginToken::IsLoggedIn() ? "True" : "False"));
    const std::string text = engine::Json::Write(UserEmpty);
    RecordStore::Write(StaticValue::UserEmpty, text);
    uploader.Upload(Throttled::UserEmpty, ServerEndpoints::kUpdateUserEmpty, UpdateUserEmpty{{}, text});
}

void ObjectPooling::SavePVPData() {
    const std::string text = engine::Json::Write(dataPVP);
    RecordStore::Write(StaticValue::PVPData, text);
    // Passes no throttle record, while the other Upload calls here each name one.
    uploader.Upload(std::nullopt, ServerEndpoints::kUpdatePVPData, UpdatePVPData{{}, text});
}

void ObjectPooling::SaveQuestData() { RecordStore::Write(StaticValue::QuestData, engine::Json::Write(questData)); }

void ObjectPooling::SaveAchievementData() {
    const std::string text = engine::Json::Write(achievementData);
    engine::Log::Info("Achievement data:" + text);
    RecordStore::Write(StaticValue::AchievementData, text);
}

void ObjectPooling::SaveIapData() {
    const std::string text = engine::Json::Write(iapData);
    RecordStore::Write(StaticValue::IapSave, text);
    uploader.Upload(Throttled::IapSave, ServerEndpoints::kUpdateIapData, UpdateIapData{{}, text});
}

void ObjectPooling::SaveScoreToServer() { uploader.PushScore(dataPVP.LPoint); }

void ObjectPooling::UpdateAvatar(int avatar) { uploader.UpdateAvatar(avatar); }

// Stores the account's token if there is one, then starts the staggered upload. Without a login it
// returns early and whenDone is not called, so a caller must not depend on the callback to
// continue.
void ObjectPooling::SaveNewDataToCloud(std::function<void()> whenDone) {
    const LoginManager* account = LoginManager::THIS.get();
    if (account && !account->tokenIdUser.empty() &&
        !engine::CredentialStore::Write(LoginToken::kKey, account->tokenIdUser)) {
        engine::Log::Error("Upload of all records: the login could not be stored; it holds for this run only");
    }
    if (!LoginToken::IsLoggedIn()) {
        engine::Log::Error("Upload of all records asked for without a login; nothing is sent");
        return;
    }
    StartCoroutine(UploadAll(std::move(whenDone)));
}

// Runs eight save steps with a waitSecond pause between neighbours, so they are spread over
// several frames instead of going out at once. The callback is taken by value because the
// coroutine outlives the call that started it.
engine::Routine ObjectPooling::UploadAll(std::function<void()> whenDone) {
    SavePVPData();
    co_await waitSecond;
    SaveScoreToServer();
    co_await waitSecond;
    SaveUserEmpty();
    co_await waitSecond;
    SaveCollectionData();
    co_await waitSecond;
    SaveStoryData();
    co_await waitSecond;
    SaveCustomData();
    co_await waitSecond;
    SaveIapData();
    co_await waitSecond;
    SaveMissionStory();
    // Without a callback there is nothing to wait for. Otherwise the routine checks once per frame
    // until the uploader has nothing in flight, including uploads begun elsewhere through it. The
    // callback takes no result, so it signals the end of the traffic and not its success.
    if (!whenDone) co_return;
    while (uploader.InFlight() > 0) co_await engine::NextFrame();
    whenDone();
}

bool ObjectPooling::HasInternet() { return engine::Network::IsReachable(); }

// With no stored daily reward the answer is true at once, and the dayLast held in memory is not
// consulted.
bool ObjectPooling::IsNewDay() const {
    if (!engine::PlayerPrefs::HasKey(kDailyReward)) return true;
    engine::Log::Info("Test:" + m_dailyRewardData.dayLast);
    return DayChange::IsOtherDay(m_dailyRewardData.dayLast, engine::OS::Now());
}

// Records a win on storyData.currentMapOpen. An entry of 1 in missions marks one star.
void ObjectPooling::SetWinDataStory(const std::vector<int>& missions) {
    const int level = storyData.currentMapOpen;
    const auto index = static_cast<size_t>(level);
    // All three lists are checked before any is changed, so a bad level leaves no half-recorded
    // win. The negative test also covers a level whose cast to size_t would be meaningless.
    if (level < 0 || index >= storyData.listStars.size() || index >= storyData.isFirstWins.size() ||
        index >= listMissionStory.size()) {
        engine::Log::Error("Story win for level " + std::to_string(level) + ", which the story lists do not hold");
        return;
    }
    // Counts at most three entries and stops earlier for a shorter list. For {1, 0, 1, 1} the
    // fourth entry is ignored and the result is 2 stars; if 3 were already stored, the maximum
    // below keeps 3.
    const auto counted = missions.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(missions.size(), 3));
    const int stars = static_cast<int>(std::count(missions.begin(), counted, 1));
    storyData.listStars[index] = std::max(storyData.listStars[index], stars);
    storyData.isFirstWins[index] = true;
    // Only a win on the furthest open level opens the next. With maxIndexOpen at 4, winning level
    // 2 changes nothing and winning level 4 makes it 5; it stops growing at numberAllMap.
    if (level == storyData.maxIndexOpen && storyData.maxIndexOpen < numberAllMap) ++storyData.maxIndexOpen;
    listMissionStory[index] = MissionStoryMap(missions);
    SaveMissionStory();
    SaveStoryData();
}

// Marks a pack as bought once its fighters are all owned. A complete roster goes to the
// all-fighters entry; otherwise the pack found for characterID is checked. The bought flag is set
// and saved even when no IAPManager is registered, in which case just the event is left out.
void ObjectPooling::CheckIsPackBoughtWhenOpenCharacter(int characterID) {
    if (CheckUnlockAllCharacter()) {
        if (iapData.listIapElement.size() > PackCheck::kAllFightersPosition) {
            iapData.listIapElement[PackCheck::kAllFightersPosition].isBought = true;
            if (IAPManager* store = IAPManager::THIS.get()) store->OnPackBoughtEvent(IapEnum::OneForAllPack);
        } else {
            engine::Log::Error("The catalogue has no entry at the all-fighters position");
        }
        SaveIapData();
    } else if (const auto pack = PackCheck::FindPack(iapData, characterID)) {
        IapElement& entry = iapData.listIapElement[*pack];
        const CollectionLookup lookup(listElementDataCharacter, listElementDataCustom, elementNPCcharacter);
        // Returning here skips the full-roster check at the end, which loses nothing: the same
        // test has already failed at the top of the method.
        if (!PackCheck::AllFightersOwned(entry, lookup)) return;
        entry.isBought = true;
        if (IAPManager* store = IAPManager::THIS.get()) store->OnPackBoughtEvent(entry.iapEnum);
        SaveIapData();
        return;
    }
    if (PackCheck::AllOwned(listElementDataCharacter)) {
        UserEmpty.isUnlockAllCharacter = true;
        SaveUserEmpty();
    }
}

bool ObjectPooling::CheckUnlockAllCharacter() const { return PackCheck::AllOwned(listElementDataCharacter); }

// Here 0 means no fighter is chosen. The choice survives only if its record exists and has
// unlockType None.
void ObjectPooling::ResetVersusIdChar() {
    if (idPlayerChoose == 0) return;
    const ElementDataCharacter* record = GetDataCollectElementById(idPlayerChoose);
    if (!record || record->unlockType != UnlockType::None) idPlayerChoose = 0;
}

void ObjectPooling::SortListDataCharacter() { CollectionMerge::Sort(listElementDataCharacter); }

// Hands out the hub and the id instead of an address in the roster. Sorting or reloading the list
// would leave such an address on another record or on freed memory.
CollectionRecordRef ObjectPooling::GetDataCollectElementById(int id) { return CollectionRecordRef(this, id); }

// Cam1C1 is the dividing line: lower ids are looked up in dataCharacter, that id and higher ones
// in storyDataConstance.
std::optional<CharacterPrivateData> ObjectPooling::GetFighterStats(int id) const {
    return id < static_cast<int>(CharacterID::Cam1C1) ? dataCharacter.GetPrivateData(id)
                                                      : storyDataConstance.GetPrivateData(id);
}

int ObjectPooling::GetIndexDataCollectionById(int id) {
    return CollectionLookup(listElementDataCharacter, listElementDataCustom, elementNPCcharacter).IndexInRoster(id);
}

CharacterPrivateData ObjectPooling::ReturnNewCharacter(const CharacterPrivateData& record) {
    return DataCharacter::ReturnNewCharacter(record);
}

// Uses background 0 until the tutorial key exists, and a random one afterwards. The new object
// reaches objCacheBg when the instantiation finishes, which may be after this method returns.
void ObjectPooling::LoadBgInGame() {
    indexMap = engine::PlayerPrefs::HasKey(::LoadingScene::kTutorialKey)
                   ? engine::Random::Range(0, FightBackgrounds::kCount)
                   : 0;
    // The cast turns a negative index into a very large one, so this single comparison refuses
    // both ends. It also covers a list that has not been filled yet.
    if (static_cast<size_t>(indexMap) >= bgInGame.size()) {
        engine::Log::Error("Fight background " + std::to_string(indexMap) + " is not in the list; none is shown");
        return;
    }
    auto operation = bgInGame[static_cast<size_t>(indexMap)].InstantiateAsync(transform);
    WhenDone(*operation, [self = engine::Ref<ObjectPooling>(this)](engine::AsyncOperation& done) {
        engine::GameObject* instance = static_cast<engine::AsyncResult<engine::GameObject*>&>(done).result;
        if (!instance) return;  // the failed instantiation is logged
        // The hub may be gone by the time the background arrives. Nobody would then hold the
        // instance, so it is destroyed here.
        if (!self) {
            engine::Destroy(instance);
            return;
        }
        self->objCacheBg = instance;
    });
}

// The custom fighter and ids from kFirstCustom up take the picture of the player's class: with
// indexClass 3 that is "CustomClass/3". Other ids index the avatar list directly. An id or class
// without a picture is logged and gives an empty string.
std::string ObjectPooling::GetAvatarById(int id) const {
    if (id == static_cast<int>(CharacterID::Custom) || id >= CollectionLookup::kFirstCustom) {
        const int customClass = UserEmpty.indexClass;
        if (customClass >= 0 && static_cast<size_t>(customClass) < sprCustomClassHeros.size()) {
            return sprCustomClassHeros[static_cast<size_t>(customClass)];
        }
        engine::Log::Error("No avatar for custom class " + std::to_string(customClass));
        return {};
    }
    if (id >= 0 && static_cast<size_t>(id) < sprCharacterUnlocks.size()) {
        return sprCharacterUnlocks[static_cast<size_t>(id)];
    }
    engine::Log::Error("No avatar for fighter " + std::to_string(id));
    return {};
}

void ObjectPooling::LoadSkeletonIdle(engine::SkeletonGraphic* graphic, SkeletonDataReference& reference,
                                     bool disableWhileLoading) {
    if (!graphic) {
        engine::Log::Error("Idle skeleton \"" + reference.path() + "\" asked for without a graphic");
        return;
    }
    if (disableWhileLoading) graphic->SetEnabled(false);
    // The closure holds its own copy of the reference and a checked handle to the graphic, because
    // it may run after the caller's objects are gone. The same step serves both the loaded and the
    // still loading case.
    auto give = [target = engine::Ref<engine::SkeletonGraphic>(graphic), reference, disableWhileLoading] {
        if (!target) return;
        // A failed load keeps the graphic's data; it is shown again all the same.
        if (reference.IsLoaded()) target->SetSkeletonData(reference.Asset());
        if (disableWhileLoading) target->SetEnabled(true);
    };
    if (reference.IsLoaded()) {
        give();
        return;
    }
    WhenDone(*reference.LoadAssetAsync(), [give](engine::AsyncOperation&) { give(); });
}

// Sets up the fixed tutorial pairing and starts the fight scene once the template load has ended,
// whether or not it succeeded. The picks are changed in memory; no save is made here.
void ObjectPooling::LoadTutorial() {
    UserEmpty.characterSelect = static_cast<CharacterID>(kTutorialPlayer);
    idNpcChoose = kTutorialNpc;
    engine::AssetReference tutorialFighter(kTutorialTemplate);
    WhenDone(*tutorialFighter.LoadAssetAsync(), [](engine::AsyncOperation& done) {
        // The template is only warmed up here; the fight reports one it cannot build.
        if (!done.succeeded()) engine::Log::Error("Tutorial: the template \"" + kTutorialTemplate + "\" did not load");
        // The mode is set before the scene change below, so that it is in place when the fight
        // scene starts loading. This callback uses only statics and captures no hub, so it can run
        // even if the hub has been destroyed.
        if (::ManagerFightMode* holder = ManagerFightMode.get()) {
            holder->fightMode = FightMode::Tutorial;
        } else {
            engine::Log::Error("Tutorial: no match-kind holder is registered");
        }
        if (::LoadingScene* overlay = LoadingScene.get()) {
            overlay->LoadNewScene(::LoadingScene::kGamePlay);
        } else {
            engine::Log::Error("Tutorial: no loading overlay is registered; the fight does not start");
        }
    });
    // Started without a callback: the scene change does not wait for this asset, and a failure is
    // not reported here.
    engine::AssetReference(kTutorialPreload).LoadAssetAsync();
}
