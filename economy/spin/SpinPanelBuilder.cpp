/*
 * Creates the spin page's objects in code and stores pointers to them in the public fields of the
 * SpinController that NewPanel returns. Buttons reach the controller through the pointer their
 * handlers capture, and the controller reaches its texts, marks and pictures through the fields
 * set here. A parent is made before its children, since each helper takes the parent's transform.
 */
#include "economy/spin/SpinPanelBuilder.h"

#include <string>

#include "economy/currency/CurrencySprites.h"
#include "economy/spin/SpinController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "flow/UiBuilder.h"

namespace {

using uibuild::Child;
using uibuild::NewButton;

// Puts the text, its parameters and its term on one object. It returns the parameters, not the
// text, because the controller's lc fields hold those.
engine::LocalizationParamsManager* ParamLine(engine::Transform* parent, const std::string& name,
                                             const std::string& term) {
    engine::Text* line = uibuild::NewText(parent, name);
    auto* params = line->gameObject->AddComponent<engine::LocalizationParamsManager>();
    line->gameObject->AddComponent<engine::Localize>()->SetTerm(term);
    return params;
}

}  // namespace

SpinController* BuildSpinPanel(engine::Transform* canvas) {
    auto* spin = uibuild::NewPanel<SpinController>(canvas, "LuckySpinPanel", "LUCKYSPIN");
    engine::Transform* root = spin->transform;
    spin->rectRotate = Child(root, "Wheel")->transform;

    // The handlers capture the raw controller pointer. The buttons sit under the controller's own
    // transform, so they belong to the same panel.
    engine::Button* free = NewButton(root, "ClickSpinRotateFree", [spin] { spin->ClickSpinRotateFree(); });
    spin->objFree = free->gameObject;
    spin->objNotificationRotateFree = Child(free->transform, "NotificationRotateFree", false);
    spin->objTimeToFreeRoll = Child(root, "TimeToFreeRoll", false);
    spin->txtTimeToFree = uibuild::NewText(spin->objTimeToFreeRoll->transform, "TxtTimeToFree");
    NewButton(root, "RollSpinBy300Gold", [spin] { spin->RollSpinBy300Gold(); });
    NewButton(root, "ShowAds", [spin] { spin->ShowAds(); });
    engine::Button* ten = NewButton(root, "Roll10Time", [spin] { spin->Roll10Time(); });
    spin->lcNumberRoll10Time = ParamLine(ten->transform, "NumberRoll", "SpinRollCount");

    spin->objClaim = NewButton(root, "ClickClaimCharacter", [spin] { spin->ClickClaimCharacter(); })->gameObject;
    // The button is hidden in a step of its own, where Child takes a flag for it.
    spin->objClaim->SetActive(false);
    spin->objClaimed = Child(root, "Claimed", false);
    spin->txtName = uibuild::NewText(root, "TxtName");
    spin->lcHp = ParamLine(root, "Hp", "FighterHp");
    spin->lcAtk = ParamLine(root, "Atk", "FighterAtk");
    spin->lcMp = ParamLine(root, "Mp", "FighterMp");
    spin->lcCrit = ParamLine(root, "Crit", "FighterCrit");
    spin->lcParamNumberSpin = ParamLine(root, "NumberSpin", "SpinRollToUnlock");

    engine::GameObject* slot = Child(root, "FighterSlot");
    spin->imgCharacter = uibuild::NewImage(slot->transform, "Icon");
    spin->txtGem = uibuild::NewText(slot->transform, "TxtGem");
    spin->sprGems = kGoldGemSprites[1];
    // Gives "Avatar/62", from the same constant that SpinData::Load compares slot 7 with, so the
    // picture and the prize name one fighter.
    spin->listCharacterSpin.sprAvatar = "Avatar/" + std::to_string(SpinData::kPrizeFighter);
    spin->imgLockSpin = Child(root, "LockSpin", false);
    return spin;
}
