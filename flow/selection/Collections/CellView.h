/*
 * Binds the shared fighter row to this screen's own cell data and cell view.
 */
#pragma once

#include "flow/selection/Collections/DataCell.h"
#include "flow/selection/Collections/RowCellView.h"
#include "flow/selection/FighterRowView.h"

namespace UICanvas::Collections {

class CellView : public FighterRowView<DataCell, RowCellView> {};

}  // namespace UICanvas::Collections
