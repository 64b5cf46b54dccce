#pragma once

#include "engine/core/Vector.h"
#include "flow/home/PanelBase.h"

namespace engine {
class LocalizationParamsManager;
class SkeletonGraphic;
class Text;
}  // namespace engine

class BossUIController;

// The boss fight's preview: the player's boss-hunt fighter against the current boss (its
// health left in percent), a change of fighter through the fighter selection, and the fight
// button, which spends the ticket and starts the fight once per home scene.
class PanelBossInfor : public PanelBase {
public:
    BossUIController* bossUIController = nullptr;
    bool isFirstOpen = false;
    engine::Text* txtPlayerName = nullptr;
    engine::Text* txtNPCName = nullptr;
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
    engine::Vector3 vectorScale{0.8f, 0.8f, 1};
    bool isClickFight = false;

    void OnDestroy() override;

    void OpenPopupFight();
    void SetInforNpc();
    void SetInforPlayer();
    void CheckSelectedState(int index);
    void ChangeHero();
    void ClickFight();

private:
    int listener_ = 0;
};
