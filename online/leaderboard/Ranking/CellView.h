#pragma once

#include "engine/ui/ScrollerCellView.h"
#include "online/leaderboard/Ranking/DataCell.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace UICanvas::Ranking {

// One leaderboard row: ranks 1 to 3 get their medal and background, every other rank its
// number on the common background. The name is another player's text, shown as typed.
class CellView : public engine::ScrollerCellView {
public:
    static constexpr int kMedals = 3;

    engine::Image* imgAvatar = nullptr;
    engine::Image* imgRank = nullptr;
    engine::Image* imgBgRank = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtScore = nullptr;
    engine::Text* txtIndex = nullptr;

    // Nothing happens without a row.
    void SetData(const DataCell* data);
};

}  // namespace UICanvas::Ranking
