/*
 * Drives a paged leaderboard from server replies. Opening or turning a page sets indexPage, then
 * LoadScore updates the labels and sends the request; OnTopScore later replaces the rows and
 * reloads the scroller, which reads them back through the data source callbacks. The player's rank
 * travels by a separate request and touches only its own label. Replies reach the panel through a
 * reference that is checked first, since the panel may be gone by then.
 */
#include "online/leaderboard/Ranking/ScrollController.h"

#include <algorithm>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/ScrollerController.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "flow/SoundManager.h"
#include "flow/home/ClassStack.h"
#include "online/identity/PlayerBadge.h"
#include "online/leaderboard/Ranking/CellView.h"
#include "online/server/GameServerClient.h"

namespace UICanvas::Ranking {

engine::Ref<ScrollController> ScrollController::THIS;

ENGINE_RESET_HOOK(RankingScrollController_THIS, [] { ScrollController::THIS = nullptr; });

void ScrollController::Start() { THIS = this; }

void ScrollController::FirstOpenPanel() {
    if (vScroller && vScroller->dataSource() != this) vScroller->SetDataSource(this);
    if (!isFirstLoadData) {
        // Set when the rank is requested, not when it arrives, so a failed request is not repeated
        // on the next opening.
        isFirstLoadData = true;
        _data.clear();
        GetRank();
    }
    // Must precede LoadScore: OnTopScore compares the reply's page with this field.
    indexPage = 0;
    SetShown(objPrevScorePage, false);
    // A board left at its last page is opened again at page 0, which has a next page.
    SetShown(objNextScorePage, true);
    LoadScore(indexPage);
    ShowPlayer();
}

void ScrollController::ShowPlayer() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Leaderboard: no data hub");
        return;
    }
    PlayerBadge::ShowFlag(imgFlag, hub->dataPVP.locationCountry);
    PlayerBadge::ShowAvatar(imgPlayerAvatar, hub->dataPVP.avatar);
    if (txtPlayer) txtPlayer->text = hub->dataPVP.userName.value_or("");
}

void ScrollController::LoadScore(int page) {
    if (const ObjectPooling* hub = ObjectPooling::THIS.get(); hub && txtPoint) {
        txtPoint->text = kPointLabel + std::to_string(hub->dataPVP.LPoint);
    }
    // Pages count from 0 inside and from 1 on screen: page 0 reads as 1, page 9 as 10.
    if (paramPage) paramPage->SetParameterValue("PAGE", std::to_string(page + 1), false);
    if (lcPage) lcPage->SetTerm("PAGESCORE");
    LoadTopScore(page);
}

void ScrollController::LoadTopScore(int page) {
    // Shown before sending, so that a reply handled during Send would still be the last to set it.
    SetShown(objLoading, true);
    engine::Ref<ScrollController> self(this);
    GameServerClient::Send(ServerEndpoints::kTopScore, Page{page},
                           [self, page](const ServerResult<TopScoreReply>& result) {
                               if (ScrollController* board = self.get()) board->OnTopScore(page, result);
                           });
}

void ScrollController::OnTopScore(int page, const ServerResult<TopScoreReply>& result) {
    // Leaves before the indicator is hidden, because the request for the current page may still be
    // running.
    if (page != indexPage) return;
    CloseLoadingObject();
    if (!result) {
        engine::Log::Error("Error save data");
        // The previous rows stay on a failure, although the page label already names the requested
        // page.
        return;
    }
    _data.clear();
    engine::Log::Info(engine::Json::Write(result.value().list_score));
    for (const ElementScore& element : result.value().list_score) _data.push_back(DataCell::From(element));
    if (vScroller) vScroller->ReloadData();
}

void ScrollController::GetRank() {
    engine::Ref<ScrollController> self(this);
    // The leading :: selects the request type; inside this class the plain name means this method.
    GameServerClient::Send(ServerEndpoints::kRank, ::GetRank{}, [self](const ServerResult<RankReply>& result) {
        if (ScrollController* board = self.get()) board->OnRank(result);
    });
}

void ScrollController::OnRank(const ServerResult<RankReply>& result) {
    // A failed request leaves the rank label as it was.
    if (!result) return;
    const int rank = result.value().rank;
    if (rank < 1) {
        engine::Log::Error("Leaderboard: the server gave rank " + std::to_string(rank) + "; the label is kept");
        return;
    }
    if (txtMyRanking) txtMyRanking->text = std::to_string(rank) + kRankSuffix;
}

void ScrollController::LoadNextPage() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    SetShown(objPrevScorePage, true);
    // From page 8 the increment gives 9, which is above 8, so the next button goes. Another call
    // at page 9 gives 10 and is set back to 9.
    if (++indexPage > kLastPage - 1) {
        indexPage = kLastPage;
        SetShown(objNextScorePage, false);
    }
    LoadScore(indexPage);
}

void ScrollController::LoadPrevPage() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    // Tested before the decrement: page 1 is about to become page 0, which has no previous page.
    if (indexPage == 1) SetShown(objPrevScorePage, false);
    SetShown(objNextScorePage, true);
    // At page 0 the index stays 0 and that page is simply requested again.
    indexPage = std::max(0, indexPage - 1);
    LoadScore(indexPage);
}

void ScrollController::ClickFindMatch() {
    if (!panelLoadingFindMatch) {
        engine::Log::Error("Leaderboard: no find-match panel");
        return;
    }
    panelLoadingFindMatch->OpenPanel(ClassStack::kPopup, true);
}

void ScrollController::CloseLoadingObject() { SetShown(objLoading, false); }

int ScrollController::GetNumberOfCells(engine::ScrollerController*) { return static_cast<int>(_data.size()); }

float ScrollController::GetCellViewSize(engine::ScrollerController*, int) { return kRowHeight; }

engine::ScrollerCellView* ScrollController::GetCellView(engine::ScrollerController* scroller, int dataIndex, int) {
    engine::ScrollerCellView* view = scroller->GetCellView(vCellViewPrefab);
    auto* row = dynamic_cast<CellView*>(view);
    if (!row) {
        if (view) engine::Log::Error("Leaderboard: row template \"" + vCellViewPrefab + "\" is not a leaderboard row");
        // A view of another type is still handed to the scroller, unfilled; null is passed on
        // without a log entry.
        return view;
    }
    row->gameObject->name = "Cell " + std::to_string(dataIndex);
    // _data can be emptied before the scroller reloads, so an index from the earlier list may lie
    // past its end.
    if (dataIndex >= 0 && static_cast<size_t>(dataIndex) < _data.size())
        row->SetData(&_data[static_cast<size_t>(dataIndex)]);
    return row;
}

}  // namespace UICanvas::Ranking
