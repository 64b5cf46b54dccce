#pragma once

#include "core/records/CharacterID.h"
#include "core/records/CharacterPrivateData.h"
#include "core/records/FightMode.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/ui/UiEvent.h"
#include "flow/selection/ChooseFighter/CellView.h"
#include "flow/selection/DifficultyBlock.h"
#include "flow/selection/FighterGrid.h"
#include "flow/selection/FighterInfoCard.h"
#include "flow/selection/UnlockButton.h"

class PopupConfirm;
class PopupNotEnoughMoney;
class PopupUnlockCharacter;
namespace engine {
class Button;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace UICanvas::ChooseFighter {

// The fighter selection page: the player picks the fighter of story, tournament, training,
// boss hunt or survival. Only an owned fighter is written to the mode's pick slot; any
// fighter can be looked at on the info card. Go leads on by mode.
class ScrollController : public FighterGrid<DataCell, CellView> {
public:
    static constexpr float kRowHeight = 138;

    static engine::Ref<ScrollController> THIS;
    static engine::UiEvent<int> onSelectedChangeDelegate;
    static engine::UiEvent<int> onChangeCharacterStory;
    static engine::UiEvent<int> onChangeCharacterBossHun;

    FighterInfoCard card;  // lcName, lcParamHP, lcParamMP, lcParamATK, lcParamCrit
    UnlockButton unlock;   // btnPrice, lcUnlock, lcParamUnlock
    engine::SkeletonGraphic* skeletonPlayer = nullptr;
    PanelBase* touramentPanel = nullptr;
    PanelBase* panelStoryMap = nullptr;
    PanelBase* panelBossHun = nullptr;
    PopupConfirm* m_PopupConfirm = nullptr;
    PopupNotEnoughMoney* m_PopupNotEnoughMoney = nullptr;
    PopupUnlockCharacter* m_PopupUnlockCharacter = nullptr;  // the collection screen's
    engine::Button* btnGo = nullptr;
    // Laid over Go, which it keeps from being tapped.
    engine::GameObject* objBtnNotFight = nullptr;
    engine::Text* txtNotUnlock = nullptr;
    engine::GameObject* objReward_Mode = nullptr;
    DifficultyBlock modeBlock;  // lcMode, txtRewardGold, txtRewardGem, objModePrev, objModeNext
    engine::Vector3 vectorScale = engine::Vector3::one();

    bool isChangeHeroStory = false;
    bool isChangeHeroBossHun = false;
    int indexCharacterCache = 0;
    // The pick found when the page opened, and the fighter on the info card, by id: the
    // collection is re-sorted by unlocks, so records are looked up when needed.
    int cacheElement = -1;
    int cacheCollectionData = -1;
    CharacterPrivateData cacheElementData;

    void Start() override;
    void FirstOpenPanel() override;

    void Reload();
    void Reload_Data() { Reload(); }
    void InitData();
    void OnButtonClick(int id);
    void SetupInforChar(int id);
    void ShowFight_NotFightBtn(const ElementDataCharacter* record);
    // A cell's tap.
    void SelectCell(int id);

    void ButtonPrice();
    void ButtonGo();
    void ClickNotFight();
    void ClickPrevMode();
    void ClickNextMode();
    void ShowAIMode();
    // The ads controller's call once the unlock video this screen asked for is watched,
    // whether or not the screen is still fully shown.
    void WatchAdsUnlock();
    void UnlockNewCharacter();
    void CLickWhenBuy(int id);
    void ChangeHero();
    void ChangeHeroBossHun();

    // The pick slot of a mode; null for a mode without one.
    static CharacterID* PickSlot(FightMode mode);

protected:
    float RowHeight() const override { return kRowHeight; }

private:
    static DifficultyBlock::Rewards TouramentRewards();
};

}  // namespace UICanvas::ChooseFighter
