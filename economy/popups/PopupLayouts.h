#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PopupNotEnoughMoney;
class PopupRate;
class PopupRemoveAds;
class PopupUnlockCharacter;

// The layouts of the shared unlock and prompt popups. Panels start hidden; every button is
// an object named after its handler.

// "PopupUnlockCharacter": "imgPanel", "SkeletonGraphic", "Effect_Buy_Hero", "imgWhite" (off),
// "Group_Appear/txtNameCharacter" and "Button_Confirm_Stop_Particle".
PopupUnlockCharacter* BuildPopupUnlockCharacter(engine::Transform* canvas);
// "PopupNotEnoughMoney": "txtNotif", "txtWatchAdsBonus", "ShowAdGetResource", "Button_Shop".
PopupNotEnoughMoney* BuildPopupNotEnoughMoney(engine::Transform* canvas);
// "PopupRemoveAds" with its close button, which goes back through the home stack.
PopupRemoveAds* BuildPopupRemoveAds(engine::Transform* canvas);
// The rating popup on the given object (which keeps it across scenes): "PopupRate" with the
// stars "Star0" to "Star4", "txtInfor", "RateUs" (its text "Text") and "ClosePanel".
PopupRate* BuildPopupRate(engine::GameObject* host);
