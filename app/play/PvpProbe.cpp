#include "app/play/PvpProbe.h"

#include <algorithm>
#include <charconv>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "modes/pvp/WinLosePVP.h"

namespace {

bool Shown(const engine::CanvasGroup* group) {
    return group && group->gameObject->activeInHierarchy() &&
           engine::CanvasGroup::EffectiveAlphaOf(*group->gameObject) > 0;
}

// The whole number a reward text shows; 0 for none.
int Amount(const engine::Text* text) {
    if (!text) return 0;
    const std::string& shown = text->text;
    int amount = 0;
    std::from_chars(shown.data(), shown.data() + shown.size(), amount);
    return amount;
}

// The find-match screen takes a fake opponent's name from the game's list: a name of that
// list is a fake opponent, any other one a player the server gave.
bool IsFakeName(const ObjectPooling& hub, const std::string& name) {
    return std::any_of(hub.objectData.begin(), hub.objectData.end(),
                       [&name](const DataFake& fake) { return fake.Name == name; });
}

}  // namespace

std::optional<PvpResultView> PvpProbe::Read() {
    if (engine::SceneManager::GetActiveSceneName() != "GamePlay") return std::nullopt;
    const WinLosePVP* screen = GameManager::WinLosePVP.get();
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!screen || !hub) return std::nullopt;
    const bool won = Shown(screen->cgWin);
    if (!won && !Shown(screen->cgLose)) return std::nullopt;
    PvpResultView view;
    view.screen = screen->lifeBlock();
    view.won = won;
    view.opponent = hub->dataPVPNpc.userName.value_or("");
    view.opponentPoints = hub->dataPVPNpc.LPoint;
    view.opponentReal = !IsFakeName(*hub, view.opponent);
    view.pointsAfter = hub->dataPVP.LPoint;
    // A win has added its points already; a loss costs none.
    view.pointsBefore = view.pointsAfter - (won ? screen->pointsWon() : 0);
    if (won) {
        view.gold = Amount(screen->txtRewardGold);
        view.gems = Amount(screen->txtRewardGem);
        view.claimed = screen->paid();
    }
    return view;
}
