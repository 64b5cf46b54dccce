#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class LocalizationParamsManager;
class SkeletonGraphic;
class Text;
}  // namespace engine

// The story level panel: the player's story fighter against the level's opponent, the
// level's reward and mission stars, the change of fighter and the fight button. It starts
// one fight per home scene; a level the story data does not hold opens no panel.
class PanelStoryInforElement : public engine::Component {
public:
    inline static const std::string kHintKey = "ChangeHeroTutorial";

    engine::Text* txtPlayerName = nullptr;
    engine::Text* txtNPCName = nullptr;
    engine::Text* txtGold = nullptr;
    engine::Text* txtGems = nullptr;
    engine::LocalizationParamsManager* lcHpPlayer = nullptr;
    engine::LocalizationParamsManager* lcMpPlayer = nullptr;
    engine::LocalizationParamsManager* lcAtkPlayer = nullptr;
    engine::LocalizationParamsManager* lcCritPlayer = nullptr;
    engine::LocalizationParamsManager* lcHpNPC = nullptr;
    engine::LocalizationParamsManager* lcMpNPC = nullptr;
    engine::LocalizationParamsManager* lcAtkNPC = nullptr;
    engine::LocalizationParamsManager* lcCritNPC = nullptr;
    engine::SkeletonGraphic* skeletonPlayer = nullptr;
    engine::SkeletonGraphic* skeletonNPC = nullptr;
    engine::CanvasGroup* cgThis = nullptr;
    std::array<engine::Image*, 3> imgStars{};
    engine::Image* imgCharacterReward = nullptr;
    std::array<engine::GameObject*, 3> objReward{};  // gold, gems, the reward fighter
    engine::GameObject* objTut1 = nullptr;
    engine::GameObject* objTut2 = nullptr;
    bool isFirstOpen = false;
    engine::Vector3 vectorScale{0.8f, 0.8f, 1};
    bool isFlag = false;

    void Awake() override;
    void OnDestroy() override;

    void OpenPanel(int index);
    void SetInforPlayer();
    void SetInforNpc(int index);
    void CheckSelectedState(int index);
    void TabToEndTut();
    void ChangeCharacterStory();
    void FightStory();

private:
    void DestroyHints();
    int listener_ = 0;
};
