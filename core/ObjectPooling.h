#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/hub/CollectionRecordRef.h"
#include "core/hub/DataFake.h"
#include "core/hub/RecordUploader.h"
#include "core/records/BossData.h"
#include "core/records/CharacterID.h"
#include "core/records/CharacterPrivateData.h"
#include "core/records/CreepData.h"
#include "core/records/DailyRewardData.h"
#include "core/records/DataPVPOnline.h"
#include "core/records/DataQuestAchievement.h"
#include "core/records/ElementDataCharacter.h"
#include "core/records/IAPDataSave.h"
#include "core/records/MissionStoryMap.h"
#include "core/records/StoryData.h"
#include "core/records/StoryDataSave.h"
#include "core/records/SurvivalData.h"
#include "core/records/TouramentData.h"
#include "core/records/TouramentReward.h"
#include "core/records/UserEmpty.h"
#include "core/records/VersusReward.h"
#include "core/tuning/DataCharacter.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/Skin.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "fight/EffectPoolTable.h"
#include "flow/loading/SkeletonDataReference.h"

class GameRemoteConfig;
class AnalyticsLogEvent;
class SoundManager;
class EffectPool;
class PowerBoostController;
class MainMenuCanvas;
class ManagerFightMode;
class LoadingScene;
class AdsController;
class PopupReward;
class QuestAchievementController;
class SkeletonDataReference;

namespace engine {
class GameObject;
class SkeletonGraphic;
}  // namespace engine

// The data hub: one component on an object that lives for the whole run. It holds every
// saved record, the data assets and the current fighter picks, loads the records when it
// wakes (or writes their defaults on the first start), saves each record on request and,
// while the player is logged in, copies seven of them to the game server. Main thread only.
class ObjectPooling : public engine::Component {
public:
    inline static const std::string kFirstOpenGame = "FirstOpenGame";
    inline static const std::string kDailyReward = "DailyReward";
    inline static const std::string kFakeData = "Data/FakeData";

    static engine::Ref<ObjectPooling> THIS;
    static engine::Ref<::GameRemoteConfig> RemoteConfig;
    static engine::Ref<::AnalyticsLogEvent> AnalyticsLogEvent;
    static engine::Ref<::SoundManager> SoundManager;
    static engine::Ref<PowerBoostController> PowerBoost;
    static engine::Ref<MainMenuCanvas> MainMenu;  // only while "HomeScene" is loaded
    static engine::Ref<::ManagerFightMode> ManagerFightMode;
    static engine::Ref<::LoadingScene> LoadingScene;
    static engine::Ref<::AdsController> AdsController;
    static engine::Ref<::PopupReward> PopupReward;  // the reward popup that woke first, while it exists
    static engine::Ref<::QuestAchievementController> QuestAchievementController;  // only in "HomeScene"
    // The remote gift keys have been applied at least once; never turns false in a run.
    static bool isLoadedRemoteConfig;

    // Saved records.
    StoryDataSave storyData;
    TouramentData touramentData;
    std::vector<MissionStoryMap> listMissionStory;
    std::vector<ElementDataCharacter> listElementDataCharacter;
    std::vector<ElementDataCharacter> listElementDataCustom;
    ::UserEmpty UserEmpty;
    DataPVPOnline dataPVP;
    DataQuestAchievement questData;
    DataQuestAchievement achievementData;
    IAPDataSave iapData;
    DailyRewardData m_dailyRewardData;

    int idPlayerChoose = 0;
    int idNpcChoose = 6;
    DataPVPOnline dataPVPNpc;
    std::vector<DataFake> objectData;
    std::vector<ElementDataCharacter> listCharacterCommingSoon;
    ElementDataCharacter elementNPCcharacter;
    int numberAllMap = 0;
    bool isfirtsOpenGame = false;

    // Data assets.
    DataCharacter dataCharacter;
    StoryData storyDataConstance;
    TouramentReward dataTouramentReward;
    VersusReward dataVersusReward;
    CreepData creepData;
    // The effect pool's table, read and checked at the start; the pool takes it when it wakes.
    EffectPoolTable effectPoolTable;
    BossData bossData;
    SurvivalData survivalData;
    DailyRewardData dailyRewardData;
    std::vector<CharacterID> listRewardIdStory;

    RecordUploader uploader;

    // The five fight backgrounds, the one chosen for the coming fight and its instance,
    // which the next scene switch releases.
    std::vector<engine::AssetReference> bgInGame;
    int indexMap = 0;
    engine::Ref<engine::GameObject> objCacheBg;
    // Avatar sprite names: the fighters' by CharacterID, the custom heroes' by class 0 to 4.
    std::vector<std::string> sprCharacterUnlocks;
    std::vector<std::string> sprCustomClassHeros;
    // Leaderboard art: the medals of ranks 1 to 3; the row backgrounds of ranks 1 to 3, then of every other rank.
    std::vector<std::string> sprRankings{"Ranking/Medal1", "Ranking/Medal2", "Ranking/Medal3"};
    std::vector<std::string> sprBgRankings{"Ranking/Bg1", "Ranking/Bg2", "Ranking/Bg3", "Ranking/Bg"};
    // The custom hero's class skeletons by class 0 to 4, loaded on first use, and its live
    // look (the class skeleton and the composed skin) that every custom-hero display reads.
    std::vector<SkeletonDataReference> listSkeletonClass{
        SkeletonDataReference("anim/CustomClass0"), SkeletonDataReference("anim/CustomClass1"),
        SkeletonDataReference("anim/CustomClass2"), SkeletonDataReference("anim/CustomClass3"),
        SkeletonDataReference("anim/CustomClass4")};
    std::shared_ptr<const engine::SkeletonData> skeletonDataAssetPlayer;
    std::optional<engine::Skin> skinCustomCharacter;
    // The custom hero dressed as a PVP opponent: the lobby's picture of the opponent, and
    // the look the custom kits' computer side wears in that fight.
    engine::Ref<engine::SkeletonGraphic> skeletonNpcCustom;
    std::shared_ptr<const engine::SkeletonData> skeletonDataNpcCustom;
    std::optional<engine::Skin> skinNpcCustom;

    void Awake() override;
    // Why the last hub could not start (a data asset the game needs is missing or
    // unreadable; nothing was written then); none when it started.
    static const std::optional<std::string>& StartFailure();

    void LoadDataFromCloud();
    void LoadStoryData();
    void LoadTouramentData();
    void LoadMissionStory();
    // An empty text reads the stored collection.
    void LoadCollectionData(const std::string& text = "");
    void LoadCustomData();
    void LoadUserEmpty();
    void LoadPVPData();
    void LoadQuestData();
    void LoadAchievementData();
    void LoadIapData();
    void LoadObjectData();

    void SaveStoryData();
    void SaveTouramentData();
    void SaveMissionStory();
    void SaveCollectionData();
    void SaveCustomData();
    void SaveUserEmpty();
    void SavePVPData();
    void SaveQuestData();
    void SaveAchievementData();
    void SaveIapData();

    // Both need the login: without it nothing is sent (logged).
    void SaveScoreToServer();
    // The avatar index; the body takes the login token when it is sent.
    void UpdateAvatar(int avatar);
    // Uploads every copied record, 0.5 s of game time apart; only while logged in. The
    // token of the account hub's last log-in or sign-up is stored first, so the records go
    // to the account just entered. whenDone runs once every upload has been answered.
    void SaveNewDataToCloud(std::function<void()> whenDone = {});

    static bool HasInternet();
    bool IsNewDay() const;
    // missions: one entry per story mission of the level, 1 when earned.
    void SetWinDataStory(const std::vector<int>& missions);
    void CheckIsPackBoughtWhenOpenCharacter(int characterID);
    bool CheckUnlockAllCharacter() const;
    void ResetVersusIdChar();
    // Dresses a random custom hero class as the PVP opponent (see online/pvp/CustomOpponent.cpp).
    void SetDataCustomInPvP();
    void SortListDataCharacter();

    // Instantiates the coming fight's background under the hub; the tutorial fight, before
    // "Tutorial" is stored, always takes the first.
    void LoadBgInGame();
    // Fighter 1 and every id above 188 show the player's own custom class.
    std::string GetAvatarById(int id) const;
    // Gives the graphic the reference's skeleton data, at once when it is loaded, else once
    // it has loaded; a graphic destroyed meanwhile is skipped.
    void LoadSkeletonIdle(engine::SkeletonGraphic* graphic, SkeletonDataReference& reference, bool disableWhileLoading);
    // The first-run tutorial fight: stores its picks and switches to "GamePlay" once the
    // tutorial fighter's template has loaded.
    void LoadTutorial();

    // The fighter's collection record, kept by its id: it names the same fighter after
    // saves and reloads (see CollectionRecordRef).
    CollectionRecordRef GetDataCollectElementById(int id);
    // A copy of any fighter's stats: the tuning's record for the roster and the custom
    // classes, the story data's for a campaign opponent; none when neither has it.
    std::optional<CharacterPrivateData> GetFighterStats(int id) const;
    int GetIndexDataCollectionById(int id);
    static CharacterPrivateData ReturnNewCharacter(const CharacterPrivateData& record);

    // The effect pool on the hub's object: its shared part is filled when the hub wakes.
    EffectPool* effectPool = nullptr;
    // A pooled copy of the effect named by an EffectEnum member; null, logged, when none.
    engine::GameObject* GetPooledObject(const std::string& tag);

private:
    // The error naming the first data asset that is missing or unreadable; none when all read.
    std::optional<std::string> ApplyEditorValues();
    void RepairStoredPicks();
    void ReadDailyReward();
    void FirstRun();
    engine::Routine UploadAll(std::function<void()> whenDone);

    engine::WaitForSeconds waitSecond{0.5f};
};
