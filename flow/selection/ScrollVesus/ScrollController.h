#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/UiEvent.h"
#include "flow/selection/DifficultyBlock.h"
#include "flow/selection/FighterGrid.h"
#include "flow/selection/FighterInfoCard.h"
#include "flow/selection/ScrollVesus/CellView.h"

class PanelGift;
class PopupTrialUnlockVersus;
class PopupUnlockCharacter;
namespace engine {
class CanvasGroup;
class Localize;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace UICanvas::ScrollVesus {

// The versus screen: the player picks their fighter, then the opponent (0 is a random
// one), sets the difficulty and presses Fight. A fighter that is not owned can be played
// on trial for 899 s after a rewarded ad.
class ScrollController : public FighterGrid<::DataCell, CellView> {
public:
    static constexpr float kRowHeight = 170;
    static constexpr double kTrialSeconds = 899;

    static engine::Ref<ScrollController> THIS;
    static engine::UiEvent<int> onSelectedChangeDelegate;

    bool isChoosePlayer = true;
    engine::SkeletonGraphic* skeletonPlayer = nullptr;
    engine::SkeletonGraphic* skeletonNpc = nullptr;
    FighterInfoCard playerCard;  // lcPlayerName, lcPlayerHp, lcPlayerMp, lcPlayerAtk, lcPlayerCrit
    FighterInfoCard npcCard;     // lcNpcName, lcNpcHp, lcNpcMp, lcNpcAtk, lcNpcCrit
    PopupTrialUnlockVersus* popupTrialUnlockVersus = nullptr;
    engine::Localize* lcInfor = nullptr;
    PopupUnlockCharacter* popupUnlockCharacter = nullptr;
    PanelGift* panelGift = nullptr;
    engine::GameObject* objTrial = nullptr;
    engine::WaitForSeconds waitOneSec{1};
    engine::Text* txtTrialInfor = nullptr;
    bool isWatchAdsTrial = false;
    // The last locked fighter tapped, by id (records move when the collection is sorted),
    // and its cell.
    int cacheElement = -1;
    engine::Ref<RowCellView> cacheRowCell;
    engine::GameObject* objFight = nullptr;
    engine::Localize* lcPickRepick = nullptr;
    engine::CanvasGroup* cgPowerBoost = nullptr;
    engine::GameObject* objChoosePlayer = nullptr;
    engine::GameObject* objChooseNpc = nullptr;
    DifficultyBlock modeBlock;  // lcMode, txtRewardGold, txtRewardGem, objModePrev, objModeNext
    engine::Vector3 vectorScale{0.7f, 0.7f, 1};

    void Start() override;
    void FirstOpenPanel() override;

    void Reload();
    void SetupInforChar(bool isPlayer);
    void OnButtonClick(int id);
    // A cell's tap.
    void SelectCell(RowCellView* cell);
    void ShowPanelCharacterLock(const ElementDataCharacter& record, RowCellView* cell);
    void ClickPick();
    void ButtonFight();
    void ClickPrevMode();
    void ClickNextMode();
    void ShowAIMode();

    void CheckTimeTrial();
    void ShowTimeTrial();
    void ResetTrial();
    void WatchAdsTrialCharacter();
    // The ads controller's call once the unlock video this screen asked for is watched,
    // whether or not the screen is still fully shown.
    void WatchAdsUnlock();
    void UnlockNewCharacter();
    void CLickWhenBuy(int id);

    // The countdown's text: hours (of the day), minutes and seconds, "0:13:18".
    static std::string FormatTrialTime(float seconds);

protected:
    float RowHeight() const override { return kRowHeight; }

private:
    engine::Routine IeShowTime(float remaining);
    void SelectFighter(int id);
    static DifficultyBlock::Rewards VersusRewards();

    engine::Coroutine countdown_;
};

}  // namespace UICanvas::ScrollVesus
