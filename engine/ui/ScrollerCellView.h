#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

class ScrollerController;

// Base of a row of a ScrollerController. Rows are made from a template, shown for one
// data index at a time, and recycled for another when they scroll out of view; the
// data source fills a row each time the scroller asks it for one.
class ScrollerCellView : public Component {
public:
    const std::string& templateKey() const { return templateKey_; }
    // The row it shows; -1 while it waits to be reused.
    int dataIndex() const { return dataIndex_; }
    int cellIndex() const { return cellIndex_; }

private:
    friend class ScrollerController;
    std::string templateKey_;
    int dataIndex_ = -1;
    int cellIndex_ = -1;
};

}  // namespace engine
