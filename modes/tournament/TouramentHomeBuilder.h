#pragma once

namespace engine {
class Transform;
}

class TouramentController;

// The tournament parts of the home scene: the bracket page "TouramentUIPanel" (the slots
// "Entrants/Slot0" to "Slot15", "Quarter/Slot0" to "Slot7", "Semi/Slot0" to "Slot3",
// "Final/Slot0" and "Slot1", each with its "Line"; the buttons "BtnPlay" and
// "BtnNewTournament"), the confirmation popup "PopupNewTournament" ("ButtonYes",
// "ButtonNo") and the reward popup "PopupRewardTourament" ("BtnWatchAd", "BtnClaim",
// "BtnNothanks").
namespace TouramentHomeBuilder {

TouramentController* Build(engine::Transform* canvas);

}  // namespace TouramentHomeBuilder
