/*
 * Shows the chapter map one page at a time from the saved progress in storyData.maxIndexOpen.
 * InitStart works out the furthest chapter, stores it in maxBigMapOpen and opens that page; the
 * marker, the page locks and the scroll position all depend on that value, so it is set first.
 * ClickBigMap moves the one shared set of level nodes to the chosen page and refills it.
 * CheckIsHaveGift is also called from outside after a milestone claim, to bring the stars and the
 * gift icon up to date.
 */
#include "modes/story/StoryController.h"

#include <algorithm>
#include <string>

#include "core/ObjectPooling.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "flow/home/ClassStack.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/selection/ChooseFighter/ScrollController.h"
#include "modes/story/BossStoryClickPopup.h"
#include "modes/story/PopupRewardStory.h"
#include "modes/story/StoryFlow.h"
#include "modes/story/StoryLookup.h"
#include "modes/story/StoryMapArt.h"

engine::Ref<StoryController> StoryController::THIS;

// A reset drops the static reference, so lookups through THIS find no map until the next OnAwake.
ENGINE_RESET_HOOK(StoryController_THIS, [] { StoryController::THIS.reset(); });

namespace {

constexpr int kPagesBeforeShown = 3;
constexpr float kGiftPulseScale = 1.15f;
constexpr float kGiftPulseSeconds = 0.5f;

int MaxIndexOpen() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    return hub ? hub->storyData.maxIndexOpen : 0;
}

// A missing hub, a chapter without a reward fighter (id 0) and a missing record all count as not
// locked, so no notice appears for them.
bool RewardFighterLocked(int chapter) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    const int id = StoryLookup::RewardFighter(chapter);
    const ElementDataCharacter* record = hub && id != 0 ? hub->GetDataCollectElementById(id) : nullptr;
    return record && record->unlockType != UnlockType::None;
}

void PlayFigure(engine::SkeletonGraphic* figure) {
    if (!figure || !figure->skeletonData()) return;
    figure->state().SetAnimation(0, "Start", false);
    // Queued on the same track, so Idle follows once Start has finished.
    figure->state().AddAnimation(0, "Idle", false, 0);
}

}  // namespace

void StoryController::OnAwake() { THIS = this; }

void StoryController::Start() { InitStart(); }

void StoryController::FirstOpenPanel() {
    // The story level panel sets this flag before it opens the selection; opening the map clears
    // it again.
    if (auto* chooser = UICanvas::ChooseFighter::ScrollController::THIS.get()) chooser->isChangeHeroStory = false;
}

void StoryController::InitStart() {
    // No page has index -1, so the ClickBigMap below cannot return early as if its page were
    // already shown.
    indexBigMap = -1;
    const int maxIndex = MaxIndexOpen();
    // Progress past the last chapter stays on the last one. Otherwise the division gives the
    // chapter: index 40 is chapter 2, node 4, both counted from zero.
    const int chapter =
        maxIndex < StoryLookup::kMaxChapters * kNodes ? maxIndex / kNodes : StoryLookup::kMaxChapters - 1;
    // A save further on than the pages the map has shows the last of them.
    maxBigMapOpen = Pages() > 0 ? std::min(chapter, Pages() - 1) : 0;
    if (maxBigMapOpen != chapter) {
        engine::Log::Error("Story map: chapter " + std::to_string(chapter) + " has no page; showing " +
                           std::to_string(maxBigMapOpen));
    }
    ClickBigMap(maxBigMapOpen);
    SetLock_UnlockScroll();
    StartCoroutine(IeWaitScroll());
    CheckIsHaveGift(maxBigMapOpen);
}

void StoryController::ClickBigMap(int indexMap) {
    if (indexMap < 0 || indexMap >= Pages()) {
        engine::Log::Error("Story map: no chapter page " + std::to_string(indexMap));
        if (Pages() == 0) return;
        indexMap = std::clamp(indexMap, 0, Pages() - 1);
    }
    // Choosing the page already shown refreshes nothing; a full redraw goes through InitStart.
    if (indexMap == indexBigMap) return;
    PlayFigure(skeletonBoss1);
    PlayFigure(skeletonBoss2);
    indexBigMap = indexMap;
    if (trnChooseList) {
        // The range check above keeps this index valid. The nodes are moved rather than created
        // for each page, then centred on their new parent.
        trnChooseList->SetParent(listTrnParent[static_cast<size_t>(indexMap)], false);
        trnChooseList->SetLocalPosition({0, 0, 0});
    }
    SetShown(objArrow, indexMap == maxBigMapOpen);
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    const int maxIndex = MaxIndexOpen();
    // With maxIndexOpen at 40, pages 0 to 2 are open and page 3 is locked.
    Lock_UnlockMap(maxIndex / kNodes >= indexMap, indexMap);
    for (int j = 0; j < static_cast<int>(listElements.size()); ++j) {
        const int level = indexMap * kNodes + j;
        const bool isOpen = indexMap == maxBigMapOpen && j == maxIndex % kNodes;
        Story::ElementStory* node = listElements[static_cast<size_t>(j)];
        if (isOpen && objArrow) {
            // Once everything is won, the remainder no longer points at a level to play. With 180
            // levels, 180 % 18 is 0 and the marker would fall on the first node, so it goes to the
            // boss node instead, or to the last node of a shorter list.
            const bool allWon = hub && maxIndex == hub->numberAllMap;
            const int markerNode = allWon ? std::min(kBossNode, static_cast<int>(listElements.size()) - 1) : j;
            objArrow->transform->SetParent(listElements[static_cast<size_t>(markerNode)]->transform, false);
            objArrow->transform->SetLocalPosition({0, 0, 0});
        }
        node->SetInforElement(StoryLookup::Stars(level), isOpen, level);
    }
    ShowBossNode(indexMap);
    CheckIsHaveGift(indexMap);
}

void StoryController::ShowBossNode(int chapter) {
    const auto avatar = [this](int index) {
        return index < static_cast<int>(sprBossAvatar.size()) ? sprBossAvatar[static_cast<size_t>(index)]
                                                              : std::string();
    };
    // The avatars are stored in pairs by chapter: chapter 3 uses entries 6 and 7.
    if (imgBoss1) imgBoss1->sprite = avatar(2 * chapter);
    if (imgBoss2) imgBoss2->sprite = avatar(2 * chapter + 1);
    // The notice needs both conditions: the boss level unwon (index 53 for chapter 2) and its
    // fighter still locked.
    const bool notice = !StoryLookup::IsWon(chapter * kNodes + kBossNode) && RewardFighterLocked(chapter);
    if (notice) idCharacterNotification = StoryLookup::RewardFighter(chapter);
    SetShown(objNotification, notice);
}

void StoryController::SetLock_UnlockScroll() {
    for (int k = 0; k < Pages(); ++k) {
        const bool open = k <= maxBigMapOpen;
        // Open pages lose their material; locked ones keep the one they have. Both lists may be
        // shorter than the number of pages.
        if (k < static_cast<int>(imgScrollBgs.size()) && open) imgScrollBgs[static_cast<size_t>(k)]->material.clear();
        if (k < static_cast<int>(objLockScrollMaps.size())) SetShown(objLockScrollMaps[static_cast<size_t>(k)], !open);
    }
}

engine::Routine StoryController::IeWaitScroll() {
    co_await engine::NextFrame();
    // The strip stands three pages before the furthest chapter: 5 gives page 2, while 1 gives -2,
    // which GoToPage raises to 0.
    scrollSnap.GoToPage(maxBigMapOpen - kPagesBeforeShown);
}

void StoryController::Lock_UnlockMap(bool isUnlock, int index) {
    // The name is written for a locked chapter alone; opening an unlocked one leaves the old text
    // in place.
    if (!isUnlock && txtMapName) {
        const bool named = index >= 0 && index < static_cast<int>(stringMapNames.size());
        txtMapName->text = named
                               ? engine::LocalizationManager::GetTranslation(stringMapNames[static_cast<size_t>(index)])
                               : std::string();
    }
    SetShown(objLockMap, !isUnlock);
}

void StoryController::CheckIsHaveGift(int indexMap) {
    const RewardCollectionStarInStoryMode* chapter = StoryLookup::Chapter(indexMap);
    if (!chapter) return;
    const float total = chapter->totalStarsCollected;
    if (imgSilderStar) imgSilderStar->SetFillAmount(total / kStarsPerChapter);
    // Whole milestones reached: 40 stars at 18 each give 2, so two stars are lit while the bar
    // stands at 40/54, about 0.74.
    const int reached = static_cast<int>(total) / RewardCollectionStarInStoryMode::kStarsPerMilestone;
    bool claimable = false;
    for (size_t s = 0; s < imgStarCollected.size(); ++s) {
        if (imgStarCollected[s]) {
            imgStarCollected[s]->sprite = static_cast<int>(s) < reached ? StoryMapArt::kStarOn : StoryMapArt::kStarOff;
        }
        const bool can = s < chapter->isCanClaims.size() && chapter->isCanClaims[s];
        const bool claimed = s < chapter->isClaimeds.size() && chapter->isClaimeds[s];
        claimable |= can && !claimed;
    }
    PlayGift(claimable);
}

void StoryController::PlayGift(bool on) {
    if (!imgGift) return;
    if (!on) {
        // The tween is stopped before the scale is reset, or it would go on writing its own scale
        // over it.
        tweenGift.Kill();
        imgGift->transform->SetLocalScale(engine::Vector3::one());
        imgGift->material = StoryMapArt::kMaterialGray;
        return;
    }
    imgGift->material.clear();
    // A running pulse is left alone. A second tween would work on the same scale and start from
    // wherever the first had brought it.
    if (tweenGift.IsActive()) return;
    tweenGift =
        engine::DOScale(imgGift->transform, kGiftPulseScale, kGiftPulseSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

void StoryController::ClickNotification() {
    if (!bossClickBossPopup) return;
    // The popup gets the chapter on display before it opens.
    bossClickBossPopup->SetData(indexBigMap);
    bossClickBossPopup->OpenPanel(ClassStack::kPopup, false);
}

void StoryController::ChangeCharacterStory() {
    StoryFlow::PlayClick();
    // The map's own selection panel comes first, then the one held by the home menu.
    PanelBase* chooser = chooseFightCharacterPanel;
    if (!chooser) {
        const MainMenuCanvas* home = ObjectPooling::MainMenu.get();
        chooser = home ? home->chooseFightCharacterPanel : nullptr;
    }
    if (!chooser) {
        engine::Log::Error("Story map: no fighter selection to open");
        return;
    }
    chooser->OpenPanel(ClassStack::kPage, true);
}

void StoryController::ClickReward() {
    if (popupRewardStory) popupRewardStory->ShowPopup(indexBigMap);
}
