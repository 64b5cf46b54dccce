/*
 * Binds the shared fighter row to DataCell records and this lobby's cell type.
 */
#pragma once

#include "core/records/DataCell.h"
#include "flow/selection/FighterRowView.h"
#include "flow/selection/ScrollPVP/RowCellView.h"

namespace UICanvas::ScrollPVP {

class CellView : public FighterRowView<::DataCell, RowCellView> {};

}  // namespace UICanvas::ScrollPVP
