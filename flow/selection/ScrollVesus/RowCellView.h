#pragma once

#include "flow/selection/FighterCellView.h"

namespace UICanvas::ScrollVesus {

class ScrollController;

// A cell of the versus grid: markers for both picks, and the trial and lock badges, which
// depend on the side being picked and on whether a trial runs.
class RowCellView : public FighterCellView {
public:
    engine::GameObject* objPlayerChoose = nullptr;
    engine::GameObject* objCompsChoose = nullptr;
    engine::GameObject* objTrialAds = nullptr;

    RowCellView();

    void OnSelectChar() override;
    void CheckSelectedState(int id) override;
    void InitCheckStateSelect() override;

protected:
    void ShowBadges(const ElementDataCharacter& record) override;

private:
    ScrollController* Screen() const;
};

}  // namespace UICanvas::ScrollVesus
