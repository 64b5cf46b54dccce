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

// Grants a catalogue product as a purchase would, never as a restore and never reported as
// paid revenue. Stands in for the store client's grant until the in-app purchase work is
// joined here: until then the grant is logged as not given.
void GrantCatalogueProduct(IapEnum product);

}  // namespace GiftGrants
