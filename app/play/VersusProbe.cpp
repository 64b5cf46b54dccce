/*
 * Copies a versus fight's outcome and reward out of its result screen. The outcome comes from the
 * screen's own won and lost state, and with neither set Read gives an empty optional.
 */
#include "app/play/VersusProbe.h"

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "flow/GameManager.h"
#include "modes/versus/WinLoseVersusController.h"

std::optional<VersusResultView> VersusProbe::Read() {
    if (engine::SceneManager::GetActiveSceneName() != "GamePlay") return std::nullopt;
    const WinLoseVersusController* screen = GameManager::WinLoseVersus.get();
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!screen || !hub || !(screen->won() || screen->lost())) return std::nullopt;
    VersusResultView view;
    view.screen = screen->lifeBlock();
    view.difficulty = hub->UserEmpty.versusMode;
    view.won = screen->won();
    // After a loss gold and gems keep their defaults of 0.
    if (view.won) {
        view.gold = screen->ShownGold();
        view.gems = screen->ShownGems();
    }
    return view;
}
