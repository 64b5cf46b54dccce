#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/UiEvent.h"
#include "flow/selection/FighterGrid.h"
#include "flow/selection/FighterInfoCard.h"
#include "flow/selection/ScrollPVP/CellView.h"

namespace engine {
class Image;
class LocalizationParamsManager;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace UICanvas::ScrollPVP {

// The PVP lobby, the last step before a PVP fight: both players' flags, names and points,
// and 10 s to pick an owned fighter while the opponent's fighter is drawn. When the
// countdown ends the opponent's level is chosen from the player's PVP record, the
// opponent's fighter is revealed with the VS animation, a player who picked none gets a
// random owned fighter, and 2 s later the fight starts. One countdown runs at a time.
class ScrollController : public FighterGrid<::DataCell, CellView> {
public:
    static constexpr float kRowHeight = 156;
    static constexpr int kCountDownSeconds = 10;
    static constexpr int kWarningSecond = 5;
    static constexpr float kVsSeconds = 2;
    // The chance in percent, drawn once per load of the home scene, that the opponent is a
    // custom hero.
    static constexpr int kCustomNpcPercent = 26;

    static engine::Ref<ScrollController> THIS;
    static engine::UiEvent<int> onSelectedChangeDelegate;

    engine::SkeletonGraphic* skeletonPlayer = nullptr;
    engine::SkeletonGraphic* skeletonNpc = nullptr;
    FighterInfoCard playerCard;  // lcPlayerName, lcPlayerHp, lcPlayerMp, lcPlayerAtk, lcPlayerCrit
    FighterInfoCard npcCard;     // lcNpcName, lcNpcHp, lcNpcMp, lcNpcAtk, lcNpcCrit
    engine::Text* txtUserName_Real = nullptr;
    engine::Text* txtNpcName_Real = nullptr;
    engine::Text* txtCountDownTime = nullptr;
    engine::GameObject* objLoadingNPC = nullptr;
    int intTimeCountDown = kCountDownSeconds;
    engine::WaitForSeconds waitOne{1};
    engine::GameObject* objLockStart = nullptr;
    engine::LocalizationParamsManager* paramUserScore = nullptr;
    engine::LocalizationParamsManager* paramNpcScore = nullptr;
    engine::Image* imgFlagUser = nullptr;
    engine::Image* imgFlagNPC = nullptr;
    engine::GameObject* objTopPanel = nullptr;
    engine::SkeletonGraphic* skeletonGraphicsVS = nullptr;
    engine::Vector3 vectorScale{0.7f, 0.7f, 1};
    bool isSelectCustomNpc = false;

    void Start() override;
    void FirstOpenPanel() override;

    void Reload();
    void UnlockNewCharacter() { Reload(); }
    void SetupInforChar();
    void SetUpInforNpcOnline();
    void CheckTimeCountDown();
    void OnButtonClick(int id);
    // A cell's tap.
    void SelectCell(RowCellView* cell);

    engine::Routine IeCountDown();
    engine::Routine IEWaitLockStart();
    engine::Routine IeWaitChooseCharacter();

    // The countdown's text: "0:09" for 9 s.
    static std::string CountDownText(int seconds);
    bool isCountingDown() const { return running_; }

protected:
    float RowHeight() const override { return kRowHeight; }

private:
    void ShowCard(bool isPlayer);
    void DrawOpponent();
    void DrawCustomNpcFlag();

    bool running_ = false;    // from the countdown's start to the scene switch
    bool flagDrawn_ = false;  // isSelectCustomNpc is drawn for this load of the home scene
    bool locked_ = false;     // the VS phase: the pick is final
};

}  // namespace UICanvas::ScrollPVP
