#include "core/planner/export/result_rows.h"
#include "core/planner/export/shown_text.h"

#include <algorithm>

#include "core/numbers/numbers.h"
#include "core/planner/model/room_acoustics_input.h"

namespace planner {
std::optional<StiFigures> StiFiguresOf(const RoomResult& room) {
  if (!room.Map || !room.Map->Sti) {
    return std::nullopt;
  }
  const StiSummary& sti = *room.Map->Sti;
  StiFigures figures{sti.MinSti, sti.MeanSti, sti.ShareOk * 100};
  const auto check = std::find_if(room.Checks.begin(), room.Checks.end(),
                                  [](const CheckResult& c) { return c.Clause == "STI"; });
  if (check != room.Checks.end() && !check->Ok) {
    figures.MeanFailing = sti.MeanSti < check->Bound;
    figures.ShareFailing = sti.ShareOk < sti.ShareBound;
  }
  return figures;
}

std::string LayoutFigures::Text() const {
  return std::to_string(Count) + " (" + std::to_string(Rows) + "×" + std::to_string(Columns) + ")";
}

RoomRow MakeRoomRow(int number, const RoomResult& room) {
  RoomRow row;
  row.Number = number;
  row.Name = ShownText(room.Name);
  row.Figures = room.Figures;
  if (room.Layout.Count > 0) {
    row.Layout =
        LayoutFigures{room.Layout.Count, room.Layout.Rows, room.Layout.Columns, room.TappedPowerW};
  }
  row.Map = room.Map;
  row.Sti = StiFiguresOf(room);
  row.Assessment = RoomVerdict(room);
  row.Stopped = room.Stopped;
  row.Warnings = room.Warnings;
  return row;
}

LineRow MakeLineRow(const LineResult& line) {
  LineRow row;
  row.Id = ShownText(line.Id);
  row.Name = ShownText(line.Name);
  row.Speakers = line.Speakers;
  row.LoadW = line.LoadW;
  row.AmplifierMinW = line.AmplifierMinW;
  row.AmplifierW = line.AmplifierW;
  if (!line.Problem) {
    row.Cable = CableFigures{
        line.ResistanceOhm,
        line.EffectiveResistanceOhm,
        line.LoadImpedanceOhm > 0 ? std::optional(line.LoadImpedanceOhm) : std::nullopt,
        line.LossPercent,
        line.LossDb,
        line.EndVoltageV,
        line.CurrentA,
        line.CurrentNormA};
  }
  row.Assessment = LineVerdict(line);
  row.Problem = line.Problem;
  return row;
}

std::vector<RoomRow> RoomRows(const ProjectResults& results) {
  std::vector<RoomRow> rows;
  rows.reserve(results.Rooms.size());
  for (const RoomResult& room : results.Rooms) {
    rows.push_back(MakeRoomRow(static_cast<int>(rows.size()) + 1, room));
  }
  return rows;
}

std::vector<LineRow> LineRows(const ProjectResults& results) {
  std::vector<LineRow> rows;
  rows.reserve(results.Lines.size());
  for (const LineResult& line : results.Lines) {
    rows.push_back(MakeLineRow(line));
  }
  return rows;
}

std::string StiPointBoundText(const ProjectResults& results) {
  double bound = AllIntelligibilityCriteria().front().PointBound;
  for (const RoomResult& room : results.Rooms) {
    if (room.Map && room.Map->Sti) {
      bound = room.Map->Sti->PointBound;
      break;
    }
  }
  return FormatFixed(bound, 2, NumberLocale::Russian());
}

}  // namespace planner
