#pragma once

namespace engine {
class Transform;
}

class SpinController;

// Builds the lucky spin page, hidden, under the canvas: "LuckySpinPanel" (title "LUCKYSPIN")
// with the wheel "Wheel", the buttons named after their handlers ("ClickSpinRotateFree",
// holding the ready mark "NotificationRotateFree"; "RollSpinBy300Gold"; "ShowAds";
// "Roll10Time"; "ClickClaimCharacter", hidden until fighter 76 can be claimed), the free
// spin's countdown "TimeToFreeRoll/TxtTimeToFree" (hidden), the claimed mark "Claimed",
// fighter 76's card ("TxtName", "Hp", "Atk", "Mp", "Crit", "NumberSpin"), the fighter
// slot "FighterSlot" ("Icon", "TxtGem") and the lock overlay "LockSpin" (hidden).
SpinController* BuildSpinPanel(engine::Transform* canvas);
