#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/ScrollerDataSource.h"
#include "flow/home/PanelBase.h"
#include "online/leaderboard/Ranking/DataCell.h"
#include "online/server/ServerReplies.h"

namespace engine {
class GameObject;
class Image;
class LocalizationParamsManager;
class Localize;
class ScrollerController;
class Text;
}  // namespace engine

namespace UICanvas::Ranking {

// The leaderboard panel: the server's PVP ranking in pages of ten, ten pages deep, the
// player's points, rank, avatar, flag and name, and the way to the find-match screen.
// Every opening starts again at page 0; the rank is asked for on the first opening only.
// Only the reply to the page shown is taken: a late reply to a page left meanwhile is
// dropped. The loading indicator shows while that page is asked for.
class ScrollController : public PanelBase, public engine::ScrollerDataSource {
public:
    static constexpr int kLastPage = 9;
    static constexpr float kRowHeight = 70;
    inline static const std::string kPointLabel = "WARRIOR POINT:<color=#FFBC96>";
    inline static const std::string kRankSuffix = "<sup>th</sup>";

    static engine::Ref<ScrollController> THIS;

    std::vector<DataCell> _data;
    engine::GameObject* objLoading = nullptr;
    engine::ScrollerController* vScroller = nullptr;
    std::string vCellViewPrefab;  // template key of a row
    engine::Text* txtPlayer = nullptr;
    engine::Image* imgFlag = nullptr;
    engine::Image* imgPlayerAvatar = nullptr;
    engine::Text* txtPoint = nullptr;
    engine::Text* txtMyRanking = nullptr;
    PanelBase* panelLoadingFindMatch = nullptr;
    bool isFirstLoadData = false;
    int indexPage = 0;
    engine::GameObject* objNextScorePage = nullptr;
    engine::GameObject* objPrevScorePage = nullptr;
    engine::Localize* lcPage = nullptr;
    engine::LocalizationParamsManager* paramPage = nullptr;

    void Start() override;
    void FirstOpenPanel() override;

    void LoadScore(int page);
    void LoadTopScore(int page);
    void GetRank();
    void LoadNextPage();
    void LoadPrevPage();
    void ClickFindMatch();
    void CloseLoadingObject();

    int GetNumberOfCells(engine::ScrollerController* scroller) override;
    float GetCellViewSize(engine::ScrollerController* scroller, int dataIndex) override;
    engine::ScrollerCellView* GetCellView(engine::ScrollerController* scroller, int dataIndex, int cellIndex) override;

private:
    void OnTopScore(int page, const ServerResult<TopScoreReply>& result);
    void OnRank(const ServerResult<RankReply>& result);
    void ShowPlayer();
};

}  // namespace UICanvas::Ranking
