#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollerDataSource.h"
#include "engine/ui/UiEvent.h"
#include "online/leaderboard/PickAvatar/DataCell.h"

namespace engine {
class CanvasGroup;
class Image;
class ScrollerController;
}  // namespace engine

namespace UICanvas::PickAvatar {

// The avatar picker, a popup on its own opacity group: every avatar from index 2 on that
// has a sprite, in rows of numberOfCellsPerRow. A pick only moves the highlight; confirm
// makes it the player's avatar, saves the PVP record, shows it outside the picker and
// uploads it; closing without confirming leaves the avatar as it was.
class ScrollController : public engine::Component, public engine::ScrollerDataSource {
public:
    static constexpr int kFirstAvatar = 2;
    static constexpr float kRowHeight = 175;

    static engine::Ref<ScrollController> THIS;
    // Raised with the avatar picked; every live avatar cell follows it.
    inline static engine::UiEvent<int> onSelectedChangeDelegate;

    engine::CanvasGroup* cgThis = nullptr;
    int numberOfCellsPerRow = 9;
    std::vector<DataCell> _data;
    engine::ScrollerController* vScroller = nullptr;
    std::string vCellViewPrefab;  // template key of a row
    engine::Image* imgAvatarChange = nullptr;
    engine::Image* imgAvatarChangeSetting = nullptr;

    void Start() override;
    void OnDestroy() override;

    void InitData();
    void ShowPanel();
    void OnButtonClick(int index);
    void ConfirmChooseAvatar();
    void ClosePanel();
    // The avatar picked and not yet confirmed.
    int SelectedAvatar() const { return selected_; }

    int GetNumberOfCells(engine::ScrollerController* scroller) override;
    float GetCellViewSize(engine::ScrollerController* scroller, int dataIndex) override;
    engine::ScrollerCellView* GetCellView(engine::ScrollerController* scroller, int dataIndex, int cellIndex) override;

private:
    int CellsPerRow() const;
    // The row that holds the avatar; the first row when the list does not.
    int RowOf(int avatar) const;

    int selected_ = 0;
    int listener_ = 0;
};

}  // namespace UICanvas::PickAvatar
