/*
 * Keeps rows alive only for the part of a list near the viewport. ReloadData asks the data source
 * for the row count and sizes and sums them into offsets_, where entry i is the top of row i and
 * the last entry is the bottom of the last row. Refresh then recycles rows outside the visible
 * band, asks the source for those that are lacking and places them; scrolling and resizing run it
 * again. GetCellView offers recycled rows before it makes new ones. While refreshing_ is set,
 * nested refreshes and reloads are turned away.
 */
#include "engine/ui/ScrollerController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

ScrollerDataSource* ScrollerController::dataSource() const { return SourceAlive() ? source_ : nullptr; }

void ScrollerController::SetDataSource(ScrollerDataSource* source) {
    source_ = source;
    // An engine Object is watched through its life block. Any other source counts as alive until
    // it is replaced, so its owner must unset it here before destroying it.
    const auto* object = dynamic_cast<const Object*>(source);
    sourceLife_ = object ? object->lifeBlock() : nullptr;
    // The reload waits for the next Update, unless ReloadData is called sooner and clears the
    // flag.
    reloadPending_ = source != nullptr;
}

bool ScrollerController::SourceAlive() const { return source_ && (!sourceLife_ || sourceLife_->alive); }

void ScrollerController::SetViewportHeight(float height) {
    viewport_ = std::max(0.0f, height);
    // A taller viewport leaves less to scroll: with content of 1000, growing it from 300 to 400
    // brings a position of 700 down to 600.
    scroll_ = std::clamp(scroll_, 0.0f, ScrollSize());
    Refresh();
}

void ScrollerController::SetScrollPosition(float position) {
    scroll_ = std::clamp(position, 0.0f, ScrollSize());
    Refresh();
}

float ScrollerController::ScrollSize() const { return std::max(0.0f, ContentHeight() - viewport_); }

void ScrollerController::ReloadData(float scrollPositionFactor) {
    // Refresh relies on offsets_ and shown_ while it calls the source, so they must not be rebuilt
    // under it.
    if (refreshing_) {
        Log::Error("ScrollerController: \"" + gameObject->name + "\" reloaded while it asks for rows; ignored");
        return;
    }
    reloadPending_ = false;
    const std::vector<Ref<ScrollerCellView>> shown = shown_;
    for (const auto& row : shown) {
        if (row) Recycle(*row);
    }
    shown_.clear();
    count_ = 0;
    // Holds count_ + 1 entries: sizes 50 and 30 give 0, 50, 80.
    offsets_.assign(1, 0.0f);
    if (!SourceAlive()) {
        Log::Error("ScrollerController: \"" + gameObject->name + "\" has no data source");
        scroll_ = 0;
        return;
    }
    const int count = source_->GetNumberOfCells(this);
    if (count < 0) Log::Error("ScrollerController: negative row count " + std::to_string(count) + "; none shown");
    count_ = std::max(0, count);
    offsets_.reserve(static_cast<size_t>(count_) + 1);
    for (int i = 0; i < count_; ++i) {
        float size = source_->GetCellViewSize(this, i);
        // A negative or NaN size would put offsets_ out of order, and the binary searches in
        // Refresh need it sorted.
        if (!std::isfinite(size) || size < 0) {
            Log::Error("ScrollerController: row " + std::to_string(i) + " has size " + std::to_string(size) +
                       "; taken as 0");
            size = 0;
        }
        offsets_.push_back(offsets_.back() + size);
    }
    if (count_ > 0 && viewport_ <= 0)
        Log::Error("ScrollerController: \"" + gameObject->name + "\" has no viewport height; no row is shown");
    // A factor of 0 is the top, 1 the end of the scroll range.
    scroll_ = std::clamp(scrollPositionFactor, 0.0f, 1.0f) * ScrollSize();
    Refresh();
}

void ScrollerController::JumpToDataIndex(int dataIndex) {
    if (count_ == 0) return;
    const int row = std::clamp(dataIndex, 0, count_ - 1);
    // The position is clamped there, so a row near the end may come to rest below the viewport's
    // top.
    SetScrollPosition(offsets_[static_cast<size_t>(row)]);
}

ScrollerCellView* ScrollerController::GetCellView(const std::string& templateKey) {
    // Destroyed rows go first, since the search below dereferences each one.
    std::erase_if(recycled_, [](const Ref<ScrollerCellView>& row) { return !row; });
    const auto reusable = std::find_if(recycled_.begin(), recycled_.end(), [&](const Ref<ScrollerCellView>& row) {
        return row->templateKey_ == templateKey;
    });
    if (reusable != recycled_.end()) {
        ScrollerCellView* row = reusable->get();
        recycled_.erase(reusable);
        // Nothing here resets the row's content; the source has to fill it again.
        row->gameObject->SetActive(true);
        return row;
    }
    GameObject* made = Assets::Instantiate(templateKey, transform);
    if (!made) return nullptr;
    auto* row = made->GetComponent<ScrollerCellView>();
    if (!row) {
        Log::Error("ScrollerController: template \"" + templateKey + "\" has no ScrollerCellView on its root");
        Destroy(made);
        return nullptr;
    }
    // Remembered so that the row is reused only for the same template.
    row->templateKey_ = templateKey;
    made->SetActive(true);
    return row;
}

std::vector<ScrollerCellView*> ScrollerController::ActiveCellViews() const {
    std::vector<ScrollerCellView*> rows;
    for (const auto& row : shown_) {
        if (row) rows.push_back(row.get());
    }
    return rows;
}

void ScrollerController::Update() {
    if (reloadPending_) ReloadData();
}

bool ScrollerController::IsShown(const ScrollerCellView* row) const {
    return std::any_of(shown_.begin(), shown_.end(), [row](const Ref<ScrollerCellView>& r) { return r.get() == row; });
}

void ScrollerController::Recycle(ScrollerCellView& row) {
    row.dataIndex_ = -1;
    row.cellIndex_ = -1;
    row.gameObject->SetActive(false);
    recycled_.emplace_back(&row);
}

void ScrollerController::Refresh() {
    if (refreshing_) return;
    refreshing_ = true;
    std::erase_if(shown_, [](const Ref<ScrollerCellView>& row) { return !row; });

    // The band of content kept alive; row i lives while [top_i, top_i+1) meets it.
    const float from = scroll_ - lookAhead;
    const float to = scroll_ + viewport_ + lookAhead;
    const auto tops = offsets_.begin();
    // The range from tops + 1 holds the row bottoms, so first counts the rows that end at or
    // before from, and last is the final row whose top lies before to. With three rows of 100,
    // scroll 100, viewport 150 and lookAhead 0, the band is 100..250: one bottom is not past 100,
    // so first is 1, and all three tops are below 250, so last is 2.
    const int first = static_cast<int>(std::upper_bound(tops + 1, offsets_.end(), from) - (tops + 1));
    const int last = static_cast<int>(std::lower_bound(tops, tops + count_, to) - tops) - 1;

    // A copy, because the loop removes rows from shown_.
    const std::vector<Ref<ScrollerCellView>> shown = shown_;
    for (const auto& row : shown) {
        if (!row || (row->dataIndex_ >= first && row->dataIndex_ <= last)) continue;
        std::erase_if(shown_, [&](const Ref<ScrollerCellView>& r) { return r.get() == row.get(); });
        Recycle(*row);
    }
    for (int i = first; i <= last; ++i) {
        const bool present = std::any_of(shown_.begin(), shown_.end(),
                                         [i](const Ref<ScrollerCellView>& row) { return row && row->dataIndex_ == i; });
        // Asked again for each row, as a call into the source may end its life.
        if (present || !SourceAlive()) continue;
        ScrollerCellView* row = source_->GetCellView(this, i, i);
        if (!row) {
            Log::Error("ScrollerController: no row for data index " + std::to_string(i));
            continue;
        }
        // Accepting a row twice would take it away from the index it already shows.
        if (IsShown(row)) {
            Log::Error("ScrollerController: the row given for data index " + std::to_string(i) +
                       " already shows index " + std::to_string(row->dataIndex_));
            continue;
        }
        // The source may return a row still waiting for reuse; left in the list, it could be
        // handed out again while shown.
        std::erase_if(recycled_, [row](const Ref<ScrollerCellView>& r) { return r.get() == row; });
        row->dataIndex_ = i;
        row->cellIndex_ = i;
        if (!row->gameObject->activeSelf()) row->gameObject->SetActive(true);
        shown_.emplace_back(row);
    }
    // Rows destroyed during the calls above must go before the sort dereferences them.
    std::erase_if(shown_, [](const Ref<ScrollerCellView>& row) { return !row; });
    std::sort(shown_.begin(), shown_.end(), [](const Ref<ScrollerCellView>& a, const Ref<ScrollerCellView>& b) {
        return a->dataIndex_ < b->dataIndex_;
    });
    for (const auto& row : shown_) {
        // At scroll 100, a row whose top is 300 gets y = -200; rows further down have smaller y.
        row->transform->SetLocalPosition({0, scroll_ - offsets_[static_cast<size_t>(row->dataIndex_)], 0});
    }
    refreshing_ = false;
}

}  // namespace engine
