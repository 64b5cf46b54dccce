#pragma once

#include <array>

#include "flow/home/PanelBase.h"

namespace engine {
class GameObject;
class Image;
class LocalizationParamsManager;
class Text;
}  // namespace engine

// The star milestones of a chapter, at 18, 36 and 54 stars. A claim records the milestone
// and credits its reward in one save, then shows it in the shared reward popup, whose video
// doubles it.
class PopupRewardStory : public PanelBase {
public:
    std::array<engine::Image*, 3> sliderRewards{};
    std::array<engine::Text*, 3> txtProgress{};
    std::array<engine::Text*, 3> txtValues{};
    std::array<engine::GameObject*, 3> objClaimed{};
    std::array<engine::GameObject*, 3> objCanClaim{};
    std::array<engine::GameObject*, 3> objCanotClaim{};
    std::array<engine::GameObject*, 3> objGrayClaimed{};
    engine::LocalizationParamsManager* paramCollectStar = nullptr;
    int indexMap = 0;

    void ShowPopup(int index);
    void ClickReward(int indexGift);

private:
    void ShowMilestones();
};
