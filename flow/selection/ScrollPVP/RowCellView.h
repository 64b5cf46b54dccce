#pragma once

#include "flow/selection/FighterCellView.h"

namespace UICanvas::ScrollPVP {

class ScrollController;

// A cell of the PVP lobby's grid: the lock badge of a fighter not owned and the marker of
// the player's pick.
class RowCellView : public FighterCellView {
public:
    engine::GameObject* objPlayerChoose = nullptr;

    RowCellView();

    void OnSelectChar() override;
    void CheckSelectedState(int id) override;
    void InitCheckStateSelect() override;

protected:
    void ShowBadges(const ElementDataCharacter& record) override;

private:
    ScrollController* Screen() const;
    void Mark(bool isPick);
};

}  // namespace UICanvas::ScrollPVP
