#pragma once

#include <optional>
#include <vector>

#include "engine/ui/ScrollerCellView.h"

// One row of a fighter grid: cell i shows entry startIndex + i of the screen's cell list,
// or stays empty past its end or past the cells per row.
template <class DataCellT, class RowCellT>
class FighterRowView : public engine::ScrollerCellView {
public:
    using Cell = RowCellT;

    std::vector<RowCellT*> rowCellViews;  // left to right

    void SetData(const std::vector<DataCellT>& data, int startIndex, size_t cellsPerRow) {
        for (size_t i = 0; i < rowCellViews.size(); ++i) {
            const size_t index = static_cast<size_t>(startIndex) + i;
            const bool shown = i < cellsPerRow && index < data.size();
            rowCellViews[i]->SetData(shown ? std::optional<int>(data[index].id) : std::nullopt);
        }
    }
};
