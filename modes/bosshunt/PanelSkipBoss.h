#pragma once

#include "flow/home/PanelBase.h"

namespace engine {
class LocalizationParamsManager;
class SkeletonGraphic;
class Text;
}  // namespace engine

class BossUIController;

// The skip offer: the next boss and the tickets it takes to go straight to it. The last
// boss has no next one, so no skip.
class PanelSkipBoss : public PanelBase {
public:
    engine::LocalizationParamsManager* lcHpPlayer = nullptr;
    engine::LocalizationParamsManager* lcMpPlayer = nullptr;
    engine::LocalizationParamsManager* lcAtkPlayer = nullptr;
    engine::LocalizationParamsManager* lcCritPlayer = nullptr;
    engine::LocalizationParamsManager* lcSkipBoss = nullptr;
    engine::LocalizationParamsManager* lcNameBossNext = nullptr;
    engine::LocalizationParamsManager* lcYourTicket = nullptr;
    engine::Text* txtGold = nullptr;
    engine::Text* txtGem = nullptr;
    engine::Text* txtTicket = nullptr;
    int numberTickerSkip = 0;
    int indexBossNext = 0;
    BossUIController* bossUIController = nullptr;
    engine::SkeletonGraphic* skeletonBoss = nullptr;

    void ShowSkipBoss();
    void ClickYes();
};
