#pragma once

#include "core/records/IapEnum.h"
#include "engine/core/Vector.h"

class PopupUnlockCharacter;

// What the gifts pay, in one place for the gift codes and the ad gift.
namespace GiftGrants {

// Credits the amounts at once through the currency counters, with icons flying from the
// given points; an amount of 0 pays nothing. Without counters (a scene without the top bar)
// the player record is credited directly, logged.
void PayGoldAndGems(int gold, int gem, engine::Vector3 goldFrom, engine::Vector3 gemFrom);

// Unlocks the fighter through the unlock celebration (the given one, else the collection
// screen's), which saves it, and opens the celebration as a page.
void UnlockFighter(PopupUnlockCharacter* celebration, int id);

// Grants a catalogue product through the store client as a purchase would (never as a
// restore), without a store call and never reported as paid revenue. Without a store client
// nothing is granted, logged.
void GrantCatalogueProduct(IapEnum product);

}  // namespace GiftGrants
