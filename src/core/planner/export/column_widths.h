// The widths of a table's columns for a printed sheet, measured from what the cells show, since
// the workbook library cannot fit them itself.
#pragma once

#include <vector>

#include "core/planner/export/export_tables.h"

namespace planner {

// Characters of the widest thing a column shows, plus a margin of two: a number as its decimals
// write it, a text by its longest line, the header by its longest word (the header row wraps).
// No column is narrower than 4 or wider than 60 (a longer text wraps inside it).
inline constexpr double kMinColumnWidth = 4;
inline constexpr double kMaxColumnWidth = 60;
std::vector<double> ColumnWidths(const ExportTable& table);

}  // namespace planner
