/*
 * Binds the shared fighter row to DataCell records and the versus cell type.
 */
#pragma once

#include "core/records/DataCell.h"
#include "flow/selection/FighterRowView.h"
#include "flow/selection/ScrollVesus/RowCellView.h"

namespace UICanvas::ScrollVesus {

class CellView : public FighterRowView<::DataCell, RowCellView> {};

}  // namespace UICanvas::ScrollVesus
