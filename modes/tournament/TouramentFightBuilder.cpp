/*
 * Assembles the tournament result screen under the given canvas, hiding the revive group and
 * waking the root only after the component's fields are filled.
 */
#include "modes/tournament/TouramentFightBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "flow/UiBuilder.h"
#include "modes/tournament/WinLoseTourament.h"

namespace TouramentFightBuilder {

void BuildResult(engine::Transform* canvas) {
    // Built inactive, so that the screen wakes with its fields in place.
    engine::GameObject* root = uibuild::Child(canvas, "WinLoseTourament", false);
    auto* screen = root->AddComponent<WinLoseTourament>();
    engine::CanvasGroup* revive = uibuild::HiddenGroup(root->transform, "Revive");
    screen->cgRevive = revive;
    // Both callbacks capture the raw screen pointer, so the screen has to live as long as these
    // buttons; they sit below the same root.
    uibuild::NewButton(revive->transform, "BtnWatch", [screen] { screen->ShowAdRevive(); });
    uibuild::NewButton(revive->transform, "BtnNo", [screen] { screen->ClickBtnNoRevive(); });
    screen->imgSliderRevive = uibuild::NewImage(revive->transform, "Slider");
    root->SetActive(true);
}

}  // namespace TouramentFightBuilder
