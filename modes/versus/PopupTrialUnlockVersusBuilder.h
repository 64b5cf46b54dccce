#pragma once

namespace engine {
class Transform;
}

class PopupConfirm;
class PopupNotEnoughMoney;
class PopupTrialUnlockVersus;

// Builds the versus locked-fighter popup "PopupTrialUnlockVersus" under the canvas, hidden:
// Skeleton, txtName, the stat lines lcHp, lcAtk, lcMp, lcCrit (parameter "value"), the trial
// button ClickTrialBtn and the unlock button ButtonPrice with its label ButtonPrice/lcUnlock.
PopupTrialUnlockVersus* BuildPopupTrialUnlockVersus(engine::Transform* canvas, PopupConfirm* confirm,
                                                    PopupNotEnoughMoney* notEnoughMoney);
