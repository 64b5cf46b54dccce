#pragma once

#include "flow/selection/FighterCellView.h"

namespace UICanvas::ChooseFighter {

class ScrollController;

// A cell of the fighter selection: its marker follows the fighter on the info card.
class RowCellView : public FighterCellView {
public:
    engine::GameObject* objPlayerChoose = nullptr;

    RowCellView();

    void OnSelectChar() override;
    void CheckSelectedState(int id) override;
    void InitCheckStateSelect() override;

private:
    ScrollController* Screen() const;
    void ShowMarker(int id);
};

}  // namespace UICanvas::ChooseFighter
