#pragma once

class PopupNotEnoughMoney;
class PopupUnlockCharacter;

// The unlock celebration and the not-enough popup that the home panels share with the
// collection screen, for a panel that was not wired to its own: the wired one when given,
// else the registered collection screen's; null, logged with who asked, when neither.
PopupUnlockCharacter* CelebrationFor(PopupUnlockCharacter* wired, const char* who);
PopupNotEnoughMoney* NotEnoughFor(PopupNotEnoughMoney* wired, const char* who);
