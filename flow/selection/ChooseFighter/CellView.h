/*
 * Binds the shared row view to this screen's cell data and cell view, adding nothing of its own.
 */
#pragma once

#include "flow/selection/ChooseFighter/DataCell.h"
#include "flow/selection/ChooseFighter/RowCellView.h"
#include "flow/selection/FighterRowView.h"

namespace UICanvas::ChooseFighter {

class CellView : public FighterRowView<DataCell, RowCellView> {};

}  // namespace UICanvas::ChooseFighter
