#pragma once

#include <cstddef>
#include <vector>

#include "engine/ui/ScrollerCellView.h"
#include "online/leaderboard/PickAvatar/DataCell.h"
#include "online/leaderboard/PickAvatar/RowCellView.h"

namespace UICanvas::PickAvatar {

// One row of the picker: cell i shows entry first + i of the avatar list, or nothing past
// its end.
class CellView : public engine::ScrollerCellView {
public:
    std::vector<RowCellView*> rowCellViews;  // left to right

    void SetData(const std::vector<DataCell>& data, size_t first, int selected) {
        for (size_t i = 0; i < rowCellViews.size(); ++i) {
            const size_t index = first + i;
            rowCellViews[i]->SetData(index < data.size() ? std::optional<int>(data[index].idAvatar) : std::nullopt,
                                     selected);
        }
    }
};

}  // namespace UICanvas::PickAvatar
