/*
 * Assembles the top bar's currency display as a tree of objects and hands the pieces to one
 * controller through its public fields. The texts are made before the icon flights, which take
 * them as targets. The drawer is left in the state the controller expects at the start, so its
 * first toggle opens it.
 */
#include "economy/currency/CoinGemLayout.h"

#include <string>

#include "economy/currency/CoinGemController.h"
#include "economy/currency/CurrencySprites.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CollectEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/UiBuilder.h"

namespace {

using uibuild::Child;
using uibuild::NewButton;

// The counter must not be null, since its transform is read here as the place the icons fly to.
engine::CollectEffect* NewCollectEffect(engine::Transform* parent, const std::string& name, engine::Text* counter,
                                        const std::string& sprite) {
    auto* effect = Child(parent, name)->AddComponent<engine::CollectEffect>();
    effect->target = counter->transform;
    effect->iconSprite = sprite;
    return effect;
}

}  // namespace

CoinGemController* BuildCoinGemCounters(engine::Transform* bar) {
    auto* counters = Child(bar, "CoinGem")->AddComponent<CoinGemController>();
    engine::Transform* root = counters->transform;
    counters->txt_Golds = uibuild::NewText(root, "TxtGold");
    counters->txt_Gems = uibuild::NewText(root, "TxtGem");
    counters->imgCoin = Child(root, "ImgCoin")->AddComponent<engine::Image>();
    counters->imgGem = Child(root, "ImgGem")->AddComponent<engine::Image>();
    // The index follows the sprite list's order, 0 for gold and 1 for gem, and must match the text
    // passed beside it.
    counters->collectEffectCoin = NewCollectEffect(root, "CollectCoin", counters->txt_Golds, kGoldGemSprites[0]);
    counters->collectEffectGem = NewCollectEffect(root, "CollectGem", counters->txt_Gems, kGoldGemSprites[1]);
    // The handlers keep a bare pointer to the controller. The buttons are built under the
    // controller's own object, so they belong to the same tree.
    NewButton(root, "ClickSetting", [counters] { counters->ClickSetting(); });
    NewButton(root, "ClickRateUs", [counters] { counters->ClickRateUs(); });
    NewButton(root, "ClickFeedback", [counters] { counters->ClickFeedback(); });
    NewButton(root, "OpenPanelSetting", [counters] { counters->OpenPanelSetting(); });

    engine::GameObject* drawer = Child(root, "PanelSetting");
    counters->cgPanelSetting = drawer->AddComponent<engine::CanvasGroup>();
    // isOpenSetting starts as false, so the drawer has to start hidden and at the closed x. The
    // first OpenPanelSetting call then shows it and slides it from 600 to 0.
    counters->cgPanelSetting->SetShown(false);
    counters->trnContrainSettingPanel = Child(drawer->transform, "Content")->transform;
    counters->trnContrainSettingPanel->SetLocalPosition({CoinGemController::kDrawerClosedX, 0, 0});
    return counters;
}
