#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollerCellView.h"
#include "engine/ui/ScrollerDataSource.h"

namespace engine {

// A virtualised vertical list. Only the rows that intersect the viewport, widened by
// lookAhead above and below, exist as active objects; a row that leaves that band is
// deactivated and kept for reuse, and a row that enters it is asked of the data source.
// Positions run downwards from the top of the content: row i begins at the sum of the
// sizes of the rows before it. Rows are children of the scroller's object, placed at
// local y = scrollPosition - (top of the row), so the viewport's top edge is y = 0.
class ScrollerController : public Component {
public:
    // Extra distance kept alive above and below the viewport; 0 keeps exactly the rows
    // that intersect it.
    float lookAhead = 0;

    ScrollerDataSource* dataSource() const;
    // The list loads on its next frame unless ReloadData comes first.
    void SetDataSource(ScrollerDataSource* source);

    float viewportHeight() const { return viewport_; }
    void SetViewportHeight(float height);

    float scrollPosition() const { return scroll_; }
    // Clamped to 0..ScrollSize().
    void SetScrollPosition(float position);
    // How far the content scrolls: its height less the viewport, at least 0.
    float ScrollSize() const;
    float ContentHeight() const { return offsets_.back(); }
    int NumberOfCells() const { return count_; }

    // Asks the data source again for the count, the sizes and every shown row, and
    // scrolls to scrollPositionFactor (0 top, 1 bottom) of the scroll size.
    void ReloadData(float scrollPositionFactor = 0);
    // Scrolls so that the row begins at the viewport's top, as far as the content allows;
    // an index outside the list is taken as the nearest row.
    void JumpToDataIndex(int dataIndex);

    // For the data source: a recycled row made from the template (an asset template key),
    // or a new one. Null, with a logged error, when the template is unknown or has no
    // ScrollerCellView on its root.
    ScrollerCellView* GetCellView(const std::string& templateKey);

    // The rows shown, in data order.
    std::vector<ScrollerCellView*> ActiveCellViews() const;

    void Update() override;

private:
    void Refresh();
    void Recycle(ScrollerCellView& row);
    bool IsShown(const ScrollerCellView* row) const;
    bool SourceAlive() const;

    ScrollerDataSource* source_ = nullptr;
    std::shared_ptr<LifeBlock> sourceLife_;  // when the source is an engine object
    bool reloadPending_ = false;
    bool refreshing_ = false;
    float viewport_ = 0;
    float scroll_ = 0;
    int count_ = 0;
    std::vector<float> offsets_{0};  // offsets_[i]: top of row i; the last one: content height
    std::vector<Ref<ScrollerCellView>> shown_;
    std::vector<Ref<ScrollerCellView>> recycled_;
};

}  // namespace engine
