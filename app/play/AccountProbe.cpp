/*
 * Gathers one frame's account facts by polling live singletons, each of which may be absent. A
 * missing object gives a neutral answer (false, an empty name, no leaderboard or 0) instead of an
 * error, so a read is possible in any scene. The combined read fills in the name only after the
 * stored-login check has passed.
 */
#include "app/play/AccountProbe.h"

#include <charconv>

#include "core/ObjectPooling.h"
#include "core/hub/LoginToken.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "online/account/LoginManager.h"
#include "online/leaderboard/Ranking/ScrollController.h"

namespace {

constexpr const char* kHomeScene = "HomeScene";

bool InHome() { return engine::SceneManager::GetActiveSceneName() == kHomeScene; }

// The number the rank label begins with ("3<sup>th</sup>"); 0 when it shows none.
int RankOf(const engine::Text* label) {
    if (!label) return 0;
    const std::string& shown = label->text;
    int rank = 0;
    // Parsing stops at the first non-digit, so "3<sup>th</sup>" gives 3; text with no leading
    // number leaves the 0 set above.
    std::from_chars(shown.data(), shown.data() + shown.size(), rank);
    return rank;
}

}  // namespace

AccountView AccountProbe::Read(bool askAccount) {
    AccountView view;
    if (askAccount && AccountStored()) {
        view.stored = true;
        view.name = AccountName();
    }
    view.leaderboard = Leaderboard();
    view.uploadsInFlight = UploadsInFlight();
    return view;
}

bool AccountProbe::AccountStored() {
    if (!InHome()) return false;
    const LoginManager* manager = LoginManager::THIS.get();
    // The emptiness test comes first so that two empty tokens never pass for a login.
    return manager && !manager->tokenIdUser.empty() && LoginToken::Read() == manager->tokenIdUser;
}

std::string AccountProbe::AccountName() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    return hub ? hub->dataPVP.userName.value_or("") : std::string();
}

std::optional<LeaderboardView> AccountProbe::Leaderboard() {
    if (!InHome()) return std::nullopt;
    const auto* board = UICanvas::Ranking::ScrollController::THIS.get();
    if (!board || board->_data.empty()) return std::nullopt;
    const engine::GameObject& panel = *board->gameObject;
    // A panel can be active yet fully faded out, so its effective alpha is checked too.
    if (!panel.activeInHierarchy() || engine::CanvasGroup::EffectiveAlphaOf(panel) <= 0) return std::nullopt;
    if (board->objLoading && board->objLoading->activeInHierarchy()) return std::nullopt;
    // indexPage counts from 0: index 0 is reported as page 1.
    return LeaderboardView{board->indexPage + 1, static_cast<int>(board->_data.size()), RankOf(board->txtMyRanking)};
}

int AccountProbe::UploadsInFlight() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    return hub ? hub->uploader.InFlight() : 0;
}
