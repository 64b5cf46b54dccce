#pragma once

#include "core/records/CharacterPrivateData.h"
#include "core/records/ElementDataCharacter.h"
#include "core/records/IapEnum.h"
#include "flow/home/PanelBase.h"

class PopupConfirm;
class PopupNotEnoughMoney;
namespace engine {
class GameObject;
class Localize;
class LocalizationParamsManager;
class SkeletonGraphic;
class Text;
}  // namespace engine

// The versus screen's popup for a fighter the player does not own: its idle figure, name
// and stats, a trial for a rewarded video (only on the player's side of a versus screen
// with no trial running) and the unlock button of the fighter's unlock type.
class PopupTrialUnlockVersus : public PanelBase {
public:
    engine::SkeletonGraphic* skeleton = nullptr;
    engine::Text* txtName = nullptr;
    engine::Localize* txtLcUnlock = nullptr;
    engine::LocalizationParamsManager* lcHp = nullptr;
    engine::LocalizationParamsManager* lcAtk = nullptr;
    engine::LocalizationParamsManager* lcMp = nullptr;
    engine::LocalizationParamsManager* lcCrit = nullptr;
    engine::LocalizationParamsManager* lcParamUnlock = nullptr;
    // Copies: the collection may be re-sorted while the popup is open.
    ElementDataCharacter cacheElement;
    CharacterPrivateData newCharacterPrivateData;
    engine::GameObject* objBtnTrial = nullptr;
    PopupConfirm* m_PopupConfirm = nullptr;
    PopupNotEnoughMoney* m_PopupNotEnoughMoney = nullptr;
    IapEnum iapEnum = IapEnum::OneForAllPack;

    // Called by the versus grid for a locked fighter; an id without a collection or stats
    // record opens nothing (logged).
    void OpenPopup(int id);
    // The unlock button's term and parameters, by the fighter's unlock type; also after an
    // unlock video was counted.
    void SetupInforBtnGreen();
    // The trial button: asks for the trial video, which the versus grid turns into the trial.
    void ClickTrialBtn();
    // The unlock button.
    void ButtonPrice();

    // The price the store gave the product, else its offline price; empty for a product the
    // catalogue does not hold.
    static std::string PriceOf(IapEnum product);
};
