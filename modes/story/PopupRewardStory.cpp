/*
 * Draws the star milestones of one chapter and pays out a claimed one. ShowPopup stores the
 * chapter in indexMap, which both the drawing and a later ClickReward read, so it has to run
 * first. ClickReward changes the chapter record and the player's account inside one batch, redraws
 * from the record, hands the line to the shared popup and has the map refresh its gift icon.
 */
#include "modes/story/PopupRewardStory.h"

#include <string>
#include <vector>

#include "core/ObjectPooling.h"
#include "core/hub/RecordStore.h"
#include "economy/reward/PopupReward.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "flow/home/ClassStack.h"
#include "modes/story/StoryController.h"
#include "modes/story/StoryLookup.h"

namespace {

using Milestones = RewardCollectionStarInStoryMode;

// A list shorter than the milestones is accepted: an index past its end reads as false.
bool Flag(const std::vector<bool>& flags, size_t index) { return index < flags.size() && flags[index]; }

// The shared reward popup shows the line, already credited; its video adds to it.
void ShowInRewardPopup(const RewardElement& line) {
    PopupReward* popup = ObjectPooling::PopupReward.get();
    // The reward is credited and saved by now, so without a popup just the display is lost.
    if (!popup) {
        engine::Log::Error("Story milestone: no reward popup to show the reward");
        return;
    }
    popup->OpenPopupOwed({line}, TypeRewardPopup::RewardX2, false);
}

}  // namespace

void PopupRewardStory::ShowPopup(int index) {
    if (!StoryLookup::Chapter(index)) return;
    indexMap = index;
    ShowMilestones();
    OpenPanel(ClassStack::kPage, false);
}

void PopupRewardStory::ShowMilestones() {
    const Milestones* chapter = StoryLookup::Chapter(indexMap);
    if (!chapter) return;
    const int total = static_cast<int>(chapter->totalStarsCollected);
    if (paramCollectStar) {
        paramCollectStar->SetParameterValue("campaignName", "MapName" + std::to_string(indexMap), true);
        paramCollectStar->SetParameterValue("valueProgress", std::to_string(total) + "/54", false);
    }
    for (size_t s = 0; s < Milestones::kMilestones; ++s) {
        const int threshold = Milestones::kStarsPerMilestone * static_cast<int>(s + 1);
        if (txtValues[s]) {
            txtValues[s]->text =
                s < chapter->rewardSteps.size() ? std::to_string(chapter->rewardSteps[s].valueReward) : "0";
        }
        if (txtProgress[s]) {
            // The text stops at its threshold: with 20 stars the first milestone shows 18/18 and
            // the second 20/36.
            txtProgress[s]->text = std::to_string(std::min(total, threshold)) + "/" + std::to_string(threshold);
        }
        if (sliderRewards[s]) sliderRewards[s]->SetFillAmount(static_cast<float>(total) / threshold);
        const bool reached = Flag(chapter->isCanClaims, s);
        const bool claimed = Flag(chapter->isClaimeds, s);
        // A claimed milestone keeps its reached flag, so the two flags give one of three states:
        // claimed, claimable or not yet reached.
        SetShown(objClaimed[s], reached && claimed);
        SetShown(objGrayClaimed[s], reached && claimed);
        SetShown(objCanClaim[s], reached && !claimed);
        SetShown(objCanotClaim[s], !reached);
    }
}

void PopupRewardStory::ClickReward(int indexGift) {
    Milestones* chapter = StoryLookup::Chapter(indexMap);
    ObjectPooling* hub = ObjectPooling::THIS.get();
    const auto gift = static_cast<size_t>(indexGift);
    if (!chapter || !hub || indexGift < 0 || gift >= chapter->rewardSteps.size()) {
        engine::Log::Error("Story milestone: no milestone " + std::to_string(indexGift) + " in chapter " +
                           std::to_string(indexMap));
        return;
    }
    // Only a reached milestone not yet claimed pays, once.
    if (!Flag(chapter->isCanClaims, gift) || Flag(chapter->isClaimeds, gift)) return;
    const RewardElement line = chapter->rewardSteps[gift];
    {
        // The claim flag and the credit belong in the same batch. Saved apart, a stop between them
        // could lose the reward or let it be claimed twice.
        RecordStore::Batch batch;
        chapter->isCanClaims[gift] = true;
        // Flag can read past a short list, but the write below needs the slot to exist.
        if (chapter->isClaimeds.size() <= gift) chapter->isClaimeds.resize(Milestones::kMilestones, false);
        chapter->isClaimeds[gift] = true;
        PopupReward::CreditLines({line}, hub->UserEmpty);
        hub->SaveUserEmpty();
        hub->SaveStoryData();
        batch.Commit();
    }
    ShowMilestones();
    ShowInRewardPopup(line);
    if (StoryController* map = StoryController::THIS.get()) map->CheckIsHaveGift(indexMap);
}
