// Fuzzes the project reader with arbitrary bytes. Every input is either refused with a reason
// that names its place, or read into a project that the checks accept, that writes and reads
// back to the same text, and whose small rooms evaluate to finite figures only.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "core/planner/evaluate/evaluate.h"
#include "core/planner/export/exporters.h"
#include "core/planner/io/project_file.h"
#include "fuzz/fuzz_support.h"

namespace {

void CheckFinite(double v, const char* what, std::string_view input) {
  fuzz::Check(std::isfinite(v), what, input);
}

// Rooms small enough to evaluate within the fuzzer's time per input.
bool Small(const planner::Project& project) {
  if (project.Rooms.size() > 8) {
    return false;
  }
  for (const planner::Room& room : project.Rooms) {
    if (room.LengthM * room.WidthM > 400) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const planner::Result<planner::Project> read = planner::ParseProject(input);
  if (!read) {
    // A reason, and a line or a path but never both.
    const planner::Error& error = read.Err();
    fuzz::Check(!error.Message.empty() && !(error.LineNo > 0 && !error.Place.empty()),
                "an error without its reason or with both a line and a path", input);
    return 0;
  }
  const planner::Project& project = *read;
  fuzz::Check(planner::CheckProject(project).Ok(), "a project read from a file fails the checks",
              input);
  const std::string text = planner::SerializeProject(project);
  const planner::Result<planner::Project> again = planner::ParseProject(text);
  fuzz::Check(again.Ok() && *again == project && planner::SerializeProject(*again) == text,
              "the written project does not read back to itself", input);
  if (!Small(project)) {
    return 0;
  }
  planner::EvaluateOptions options;
  options.Threads = 1;
  const planner::ProjectResults results = planner::Evaluate(project, options);
  for (const planner::RoomResult& room : results.Rooms) {
    if (room.Map) {
      CheckFinite(room.Map->MinDb, "a map minimum", input);
      CheckFinite(room.Map->MaxDb, "a map maximum", input);
      CheckFinite(room.Map->MeanDb, "a map mean", input);
    }
    for (const planner::CheckResult& check : room.Checks) {
      CheckFinite(check.Value, "a checked figure", input);
    }
  }
  for (const planner::LineResult& line : results.Lines) {
    CheckFinite(line.LossPercent, "a line loss", input);
    CheckFinite(line.EndVoltageV, "a line's end voltage", input);
    CheckFinite(line.CurrentA, "a line current", input);
  }
  // The printed tables, with the names (which may hold any text) taken out. The JSON writes a
  // figure that is not a number as null, so only its well-formedness is checked.
  std::string shown = planner::ExportText(results);
  fuzz::Check(nlohmann::json::accept(planner::ExportJson(results)), "the JSON output is not JSON",
              input);
  const auto erase = [&shown](const std::string& name) {
    for (std::size_t at; !name.empty() && (at = shown.find(name)) != std::string::npos;) {
      shown.erase(at, name.size());
    }
  };
  for (const planner::Room& room : project.Rooms) {
    erase(room.Name);
  }
  for (const planner::Line& line : project.Lines) {
    erase(line.Id);
    erase(line.Name);
  }
  for (const planner::BillItem& item : results.Bill) {
    erase(item.Item);
  }
  erase(project.Name);
  erase(project.Rules);
  for (const char* bad : {"nan", "inf", "NaN", "Inf"}) {
    fuzz::Check(shown.find(bad) == std::string::npos, "the output shows nan or inf", input);
  }
  return 0;
}
