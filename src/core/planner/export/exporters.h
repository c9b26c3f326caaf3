// The exports of a project's results as bytes: aligned text tables, JSON for other tools, CSV
// for spreadsheets, a workbook, and one SVG or DXF plan per room. Writing them is the caller's.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/planner/evaluate/results.h"
#include "core/planner/model/project.h"
#include "core/planner/model/result.h"

namespace planner {

// A file an export makes: its name within the chosen folder and its bytes.
struct ExportFile {
  std::string Name;
  std::string Bytes;
};

// The rooms, lines, checks and bill as aligned Russian tables, UTF-8, for a terminal.
std::string ExportText(const ProjectResults& results);
// The same text handed to `sink` in pieces as it is written, table by table, so that the tables
// of a large project are never held whole; false when the sink refused a piece.
bool WriteText(const ProjectResults& results, const std::function<bool(std::string_view)>& sink);

// The results as JSON (UTF-8, SI units): the interface for other tools.
std::string ExportJson(const ProjectResults& results);
// The same text handed to `sink` in pieces as it is written, in order, from the calling thread;
// the rooms are laid out on `threads` cores (0: every core). False when the sink refused a piece.
bool WriteJson(const ProjectResults& results, const std::function<bool(std::string_view)>& sink,
               unsigned threads = 0);

// rooms.csv, lines.csv, checks.csv and bill.csv: semicolons, UTF-8 with a byte-order mark, CR LF,
// the decimal comma.
std::vector<ExportFile> ExportCsv(const ProjectResults& results);

// A workbook with the sheets "Помещения", "Линии", "Проверки" and "Спецификация", or the reason
// the library failed.
Result<std::string> ExportWorkbook(const ProjectResults& results);

// A room's plan: outline with dimensions, loudspeakers, covered circles, the level map with its
// legend and the failing points. The map is computed again for the drawing. A plan one of whose
// numbers cannot be written is refused with the room's name.
Result<std::string> RoomSvg(const Room& room, const RoomResult& result);
Result<std::string> RoomDxf(const Room& room, const RoomResult& result);

// One plan per room that has a layout; names "NN-<room>.svg", with characters a file name cannot
// hold replaced.
Result<std::vector<ExportFile>> ExportSvg(const Project& project, const ProjectResults& results);
Result<std::vector<ExportFile>> ExportDxf(const Project& project, const ProjectResults& results);

// A file name made from a room's name: no folder separators, no control characters, no leading
// dot, at most 100 bytes of whole UTF-8 characters.
std::string SafeFileName(int index, const std::string& roomName, const std::string& extension);

}  // namespace planner
