#pragma once

#include "flow/selection/FighterCellView.h"

namespace UICanvas::Collections {

class ScrollController;

// A cell of the collection screen; its marker is enabled on the fighter shown.
class RowCellView : public FighterCellView {
public:
    engine::Image* imgPlayerChoose = nullptr;

    RowCellView();

    void OnSelectChar() override;
    void CheckSelectedState(int id) override;
    void InitCheckStateSelect() override;

private:
    ScrollController* Screen() const;
};

}  // namespace UICanvas::Collections
