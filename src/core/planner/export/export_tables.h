// The four tables the spreadsheet exports share (rooms, lines, checks, bill): cells that are text,
// numbers with the decimals they are shown with, or empty. The CSV files and the workbook only
// write these cells out, so both always hold the same columns.
#pragma once

#include <string>
#include <vector>

#include "core/planner/evaluate/results.h"

namespace planner {

struct TableCell {
  enum class Kind { Empty, Text, Number };
  Kind Type = Kind::Empty;
  std::string Text;
  double Number = 0;
  int Decimals = 0;  // how many decimals a number is shown with

  static TableCell Of(std::string text) { return {Kind::Text, std::move(text), 0, 0}; }
  static TableCell Of(double number, int decimals) { return {Kind::Number, {}, number, decimals}; }
};

struct ExportTable {
  std::string FileName;   // "rooms.csv"
  std::string SheetName;  // "Помещения"
  std::vector<std::string> Header;
  std::vector<std::vector<TableCell>> Rows;  // each as long as the header
};

// Rooms, lines, checks and the bill, in that order. A figure that cannot be worked out (a stopped
// room, a line whose cable is unknown) is an empty cell, never a made-up number.
std::vector<ExportTable> ExportTables(const ProjectResults& results);

}  // namespace planner
