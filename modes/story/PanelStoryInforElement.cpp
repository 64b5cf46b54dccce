/*
 * Fills the story level panel for one level and starts its fight. OpenPanel is the entry: it
 * stores the index in the hub's storyData.currentMapOpen, draws both fighters, then chooses
 * rewards and mission stars by whether the level is already won. FightStory reads that stored
 * index back, so it relies on an earlier OpenPanel. When the fighter selection reports a change,
 * CheckSelectedState redraws the player's side alone through SetInforPlayer, which takes the
 * fighter from the hub.
 */
#include "modes/story/PanelStoryInforElement.h"

#include <string>

#include "core/ObjectPooling.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "flow/home/ClassStack.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/loading/ManagerFightMode.h"
#include "flow/selection/ChooseFighter/ScrollController.h"
#include "flow/selection/FighterArt.h"
#include "flow/selection/SelectionServices.h"
#include "modes/story/StoryFlow.h"
#include "modes/story/StoryLookup.h"
#include "modes/story/StoryMapArt.h"

namespace {

using Chooser = UICanvas::ChooseFighter::ScrollController;

constexpr int kCustomPlaceholder = 1;
constexpr int kFirstCustomClass = 189;
constexpr int kLastCustomClass = 198;
// The custom hero's stats records step by two from here: indexClass 0 reads 190, indexClass 2
// reads 194.
constexpr int kFirstCustomForm = 190;
constexpr int kLastRosterId = 198;  // above: campaign opponents, named by the creep list

// The cast drops the fraction, so 12.9 is shown as 12. An unset label is skipped.
void SetValue(engine::LocalizationParamsManager* label, float value) {
    if (label) label->SetParameterValue("value", std::to_string(static_cast<int>(value)), false);
}

void FillStats(const CharacterPrivateData& stats, engine::LocalizationParamsManager* hp,
               engine::LocalizationParamsManager* mp, engine::LocalizationParamsManager* atk,
               engine::LocalizationParamsManager* crit) {
    SetValue(hp, stats.maxHp);
    SetValue(mp, stats.maxPower);
    SetValue(atk, stats.atk);
    SetValue(crit, stats.crit);
}

bool IsCustomHero(int id) { return id == kCustomPlaceholder || (id >= kFirstCustomClass && id <= kLastCustomClass); }

}  // namespace

void PanelStoryInforElement::Awake() { cgThis = GetComponent<engine::CanvasGroup>(); }

// The listener captures this, and its event belongs to the chooser's class rather than to this
// panel, so it has to be removed before the panel goes. A zero listener_ means none is registered.
void PanelStoryInforElement::OnDestroy() {
    if (listener_ != 0) Chooser::onChangeCharacterStory.RemoveListener(listener_);
    listener_ = 0;
}

void PanelStoryInforElement::DestroyHints() {
    if (objTut1) engine::Destroy(objTut1);
    if (objTut2) engine::Destroy(objTut2);
    objTut1 = nullptr;
    objTut2 = nullptr;
}

void PanelStoryInforElement::OpenPanel(int index) {
    ObjectPooling* hub = SelectionServices::Hub();
    const ElementStoryData* level = StoryLookup::Level(index);
    if (!hub || !level) return;
    if (engine::PlayerPrefs::HasKey(kHintKey)) {
        DestroyHints();
    } else {
        SetShown(objTut1, true);
        SetShown(objTut2, true);
    }
    StoryFlow::PlayClick();
    hub->storyData.currentMapOpen = index;
    // Without this guard each opening would add another listener, and listener_ would remember
    // just the last one for removal.
    if (!isFirstOpen) {
        isFirstOpen = true;
        listener_ = Chooser::onChangeCharacterStory.AddListener([this](int id) { CheckSelectedState(id); });
    }
    SetInforPlayer();
    SetInforNpc(index);
    const bool won = StoryLookup::IsWon(index);
    if (txtGold) txtGold->text = std::to_string(won ? level->rewardGoldStorySecond : level->rewardGoldStory);
    if (txtGems) txtGems->text = std::to_string(won ? level->rewardGemsStorySecond : level->rewardGemsStory);

    const int chapter = index / StoryLookup::kLevelsPerChapter;
    const int reward = StoryLookup::RewardFighter(chapter);
    const ElementDataCharacter* rewardRecord = reward != 0 ? hub->GetDataCollectElementById(reward) : nullptr;
    // The reward fighter is shown on the last level of a chapter, while that level is unwon and
    // the fighter still locked. The index counts from zero, hence the + 1.
    const bool showReward = (index + 1) % StoryLookup::kLevelsPerChapter == 0 && !won && rewardRecord &&
                            rewardRecord->unlockType != UnlockType::None;
    SetShown(objReward[2], showReward);
    if (showReward && imgCharacterReward) imgCharacterReward->sprite = FighterArt::Avatar(reward);

    const bool hasMissions = won && index < static_cast<int>(hub->listMissionStory.size());
    // Used for an unwon level or one past the end of listMissionStory, which then draws its stars
    // off. It is a named local because missions can refer to it throughout the loop.
    const std::vector<int> none;
    const auto& missions = hasMissions ? hub->listMissionStory[static_cast<size_t>(index)].saveMissionStars : none;
    for (size_t s = 0; s < imgStars.size(); ++s) {
        if (!imgStars[s]) continue;
        const bool on = s < missions.size() && missions[s] != 0;
        imgStars[s]->sprite = on ? StoryMapArt::kStarOn : StoryMapArt::kStarOff;
    }
    SelectionServices::PushStack(cgThis, ClassStack::kPage, "Campaign", true);
}

void PanelStoryInforElement::SetInforPlayer() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    const int id = static_cast<int>(hub->storyData.characterSelect);
    if (IsCustomHero(id)) {
        const int form = kFirstCustomForm + 2 * hub->UserEmpty.indexClass;
        if (auto stats = hub->GetFighterStats(form))
            FillStats(*stats, lcHpPlayer, lcMpPlayer, lcAtkPlayer, lcCritPlayer);
        FighterArt::ShowCustomHero(skeletonPlayer, vectorScale * 2.0f);
        if (txtPlayerName) txtPlayerName->text = hub->UserEmpty.strCustomName.value_or("");
        return;
    }
    auto stats = hub->GetFighterStats(id);
    // Leaving before any field is written keeps the panel on the fighter it last showed.
    if (!stats) {
        engine::Log::Error("Story level panel: no stats record for the story fighter " + std::to_string(id));
        return;
    }
    if (txtPlayerName) txtPlayerName->text = stats->strName;
    FighterArt::ShowIdle(skeletonPlayer, *stats, vectorScale);
    FillStats(*stats, lcHpPlayer, lcMpPlayer, lcAtkPlayer, lcCritPlayer);
}

void PanelStoryInforElement::SetInforNpc(int index) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    const ElementStoryData* level = StoryLookup::Level(index);
    if (!hub || !level) return;
    // The opponent's stats come from the level's own record, not from GetFighterStats, so one
    // fighter can have different values on different levels.
    const CharacterPrivateData& opponent = level->characterStoryData;
    const int id = static_cast<int>(opponent.name);
    hub->idNpcChoose = id;
    std::string name = opponent.strName;
    // If the creep list has no entry either, the name stored with the level stays.
    if (id > kLastRosterId) {
        const CreepInfor* creep = hub->creepData.GetInforCreep(opponent.name);
        if (creep) {
            name = creep->creepName;
        } else {
            engine::Log::Error("Story level panel: no creep record for opponent " + std::to_string(id));
        }
    }
    if (txtNPCName) txtNPCName->text = name;
    // The opponent keeps the scale of its own transform; vectorScale is passed when there is no
    // skeleton to read.
    FighterArt::ShowIdle(skeletonNPC, opponent, skeletonNPC ? skeletonNPC->transform->localScale() : vectorScale);
    FillStats(opponent, lcHpNPC, lcMpNPC, lcAtkNPC, lcCritNPC);
}

// The argument is a fighter id and serves to check that the pick is unlocked. SetInforPlayer then
// draws storyData.characterSelect, so the new choice must be stored there before the event is
// raised.
void PanelStoryInforElement::CheckSelectedState(int index) {
    engine::Log::Info("Select character story");
    const ManagerFightMode* holder = ObjectPooling::ManagerFightMode.get();
    if (!holder || holder->fightMode != FightMode::StoryMode) return;
    ObjectPooling* hub = ObjectPooling::THIS.get();
    const ElementDataCharacter* record = hub ? hub->GetDataCollectElementById(index) : nullptr;
    if (record && record->unlockType == UnlockType::None) SetInforPlayer();
}

// The stored key keeps the hints away for good: a later OpenPanel finds it and destroys them
// instead of showing them.
void PanelStoryInforElement::TabToEndTut() {
    DestroyHints();
    engine::PlayerPrefs::SetInt(kHintKey, 1);
    engine::PlayerPrefs::Save();
}

void PanelStoryInforElement::ChangeCharacterStory() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (Chooser* chooser = Chooser::THIS.get(); chooser && hub) {
        chooser->isChangeHeroStory = true;
        chooser->indexCharacterCache = static_cast<int>(hub->storyData.characterSelect);
    }
    if (MainMenuCanvas* home = ObjectPooling::MainMenu.get()) home->ClickChangeHero();
}

void PanelStoryInforElement::FightStory() {
    if (isFlag) return;
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub || !StoryLookup::Level(hub->storyData.currentMapOpen)) {
        engine::Log::Error("Story level panel: no story level to fight");
        return;
    }
    // Set after the level check, so a failed attempt leaves the button usable. Nothing here clears
    // it again, and further presses return at once.
    isFlag = true;
    const int level = hub->storyData.currentMapOpen;
    // Level indexes count from zero: if LevelShowAds returned 5, index 4 would be the first to
    // pass true.
    StoryFlow::GoOn(TypeInterstitial::NewGame, level + 1 >= StoryLookup::LevelShowAds());
}
