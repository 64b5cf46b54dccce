/*
 * Picks the message and the ad bonus text by currency; every unlock type other than gems reads as
 * coins.
 */
#include "flow/selection/standins/PopupNotEnoughMoney.h"

#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"

void PopupNotEnoughMoney::SetText(UnlockType unlockType) {
    const bool gems = unlockType == UnlockType::UnlockGems;
    if (lcInfor) lcInfor->SetTerm(gems ? "NOTENOUGHGEM" : "NOTENOUGHCOIN");
    if (txtBonus) txtBonus->text = gems ? "5 <sprite=1>" : "320 <sprite=0>";
}
