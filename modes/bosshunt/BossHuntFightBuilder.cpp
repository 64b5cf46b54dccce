/*
 * Creates the boss fight's result layer with two views of the same make, one for a win and one for
 * a loss. Each view is returned as a small bundle of pointers, which BuildResult then copies into
 * the matching fields of the one screen component that both confirm buttons call.
 */
#include "modes/bosshunt/BossHuntFightBuilder.h"

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "flow/UiBuilder.h"
#include "modes/bosshunt/WinLoseBossHunController.h"

namespace BossHuntFightBuilder {

namespace {

using engine::Transform;

// Puts the parameter component on the label's own object and returns it, since the screen keeps
// only that one to fill in numbers.
engine::LocalizationParamsManager* NewLabel(Transform* parent, const std::string& name, const std::string& term) {
    return uibuild::NewTerm(parent, name, term)->gameObject->AddComponent<engine::LocalizationParamsManager>();
}

// What one view hands back; it carries pointers only and is dropped once they are copied.
struct View {
    engine::CanvasGroup* group;
    engine::SkeletonGraphic* banner;
    engine::LocalizationParamsManager* damage;
    engine::LocalizationParamsManager* healthLeft;
};

View BuildView(WinLoseBossHunController* screen, Transform* root, const std::string& name) {
    // Both views start hidden, so neither result shows until the screen picks one.
    engine::CanvasGroup* group = uibuild::HiddenGroup(root, name);
    Transform* view = group->transform;
    engine::SkeletonGraphic* banner = uibuild::NewBanner(view, "Banner", name);
    // Braced values are evaluated in order, so "Damage" is created before "HealthLeft".
    View built{group, banner, NewLabel(view, "Damage", "BossHuntDamage"),
               NewLabel(view, "HealthLeft", "BossHuntHealthLeft")};
    uibuild::NewButton(view, "BtnConfirm", [screen] { screen->Confirm(); });
    return built;
}

}  // namespace

void BuildResult(Transform* canvas) {
    // Lives to the end of the function, so the screen's fields are all assigned while the scope is
    // still open.
    engine::World::ConstructionScope scope;
    engine::GameObject* root = uibuild::Child(canvas, "WinLoseBossHun");
    auto* screen = root->AddComponent<WinLoseBossHunController>();
    const View win = BuildView(screen, root->transform, "Win");
    const View lose = BuildView(screen, root->transform, "Lose");
    // Win goes to the "Clear" fields and lose to the "Lose" fields; both sets have the same types,
    // so a mix-up would still compile.
    screen->cgWin = win.group;
    screen->skeletonWin = win.banner;
    screen->lcParamDmgClear = win.damage;
    screen->lcParamHpRemainClear = win.healthLeft;
    screen->cgLose = lose.group;
    screen->skeletonLose = lose.banner;
    screen->lcParamDmgLose = lose.damage;
    screen->lcParamHpRemainLose = lose.healthLeft;
}

}  // namespace BossHuntFightBuilder
