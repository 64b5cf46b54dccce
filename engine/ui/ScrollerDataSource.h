#pragma once

namespace engine {

class ScrollerController;
class ScrollerCellView;

// What a ScrollerController asks of the screen that owns its rows.
class ScrollerDataSource {
public:
    virtual ~ScrollerDataSource() = default;
    virtual int GetNumberOfCells(ScrollerController* scroller) = 0;
    // The row's height.
    virtual float GetCellViewSize(ScrollerController* scroller, int dataIndex) = 0;
    // A filled row for dataIndex, taken from scroller->GetCellView(templateKey). The list
    // does not wrap around, so cellIndex always equals dataIndex.
    virtual ScrollerCellView* GetCellView(ScrollerController* scroller, int dataIndex, int cellIndex) = 0;
};

}  // namespace engine
