// The results as JSON for other tools: SI units, figures rounded to what they mean (millimetres,
// hundredths of a decibel), null where a figure does not exist. Written room by room into the
// sink, so that a project of any size costs no more memory than its results; the rooms' text is
// laid out on every core.
#include <tbb/task_arena.h>

#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "core/planner/export/exporters.h"
#include "core/planner/export/in_order.h"
#include "core/planner/export/json_stream.h"

namespace planner {

namespace {

// Rooms laid out ahead of the writing: a few megabytes of text at most.
constexpr std::size_t kRoomsAhead = 256;

void OptionalString(JsonStream& out, const std::optional<std::string>& text) {
  if (text) {
    out.String(*text);
  } else {
    out.Null();
  }
}

void OptionalNumber(JsonStream& out, const std::optional<double>& value, int decimals) {
  if (value) {
    out.Number(*value, decimals);
  } else {
    out.Null();
  }
}

// The loudspeakers where the room's own coordinates put them, as a file's `loudspeakers` take
// them: an outline room's layout is made in its enclosing rectangle's frame.
void WriteLayout(JsonStream& out, const RoomLayout& layout,
                 const std::optional<EnclosingRectangle>& frame) {
  out.BeginObject();
  out.Key("count");
  out.Integer(layout.Count);
  out.Key("rows");
  out.Integer(layout.Rows);
  out.Key("columns");
  out.Integer(layout.Columns);
  out.Key("loudspeakers");
  out.BeginArray();
  for (PlacedSpeaker s : layout.Speakers) {
    if (frame) {
      const PlanPoint at = frame->FromFrame({s.X, s.Y});
      const PlanPoint aim = frame->DirectionFromFrame(s.AimX, s.AimY);
      s.X = at.X;
      s.Y = at.Y;
      s.AimX = aim.X;
      s.AimY = aim.Y;
    }
    out.BeginObject();
    const std::pair<const char*, double> figures[] = {{"x", s.X},        {"y", s.Y},
                                                      {"z", s.Z},        {"aim_x", s.AimX},
                                                      {"aim_y", s.AimY}, {"aim_z", s.AimZ}};
    for (std::size_t k = 0; k < std::size(figures); ++k) {
      out.Key(figures[k].first);
      out.Number(figures[k].second, k < 3 ? 3 : 4);
    }
    out.EndObject();
  }
  out.EndArray();
  out.EndObject();
}

void WriteMap(JsonStream& out, const MapSummary& m) {
  out.BeginObject();
  out.Key("height_m");
  out.Number(m.HeightM, 3);
  out.Key("step_m");
  out.Number(m.StepM, 3);
  out.Key("points_x");
  out.Integer(m.PointsX);
  out.Key("points_y");
  out.Integer(m.PointsY);
  out.Key("points");
  out.Integer(m.Points);
  out.Key("min_db");
  out.Number(m.MinDb, 2);
  out.Key("max_db");
  out.Number(m.MaxDb, 2);
  out.Key("mean_db");
  out.Number(m.MeanDb, 2);
  out.Key("threshold_db");
  out.Number(m.ThresholdDb, 2);
  out.Key("threshold_clause");
  if (m.ThresholdClause.empty()) {
    out.Null();
  } else {
    out.String(m.ThresholdClause);
  }
  out.Key("share_ok");
  out.Number(m.ShareOk, 4);
  out.Key("failing_points");
  out.Integer(m.FailingPoints);
  out.EndObject();
}

void WriteAcoustics(JsonStream& out, const RoomAcousticsResult& a, bool reverberant) {
  out.BeginObject();
  out.Key("volume_m3");
  out.Number(a.VolumeM3, 3);
  out.Key("surface_m2");
  out.Number(a.SurfaceM2, 3);
  out.Key("reverberation_s");
  out.BeginArray();
  for (const double t : a.ReverberationS) {
    out.Number(t, 3);
  }
  out.EndArray();
  out.Key("room_constant_m2");
  out.BeginArray();
  for (const double r : a.RoomConstantM2) {
    out.Number(r, 2);
  }
  out.EndArray();
  out.Key("field");
  out.String(reverberant ? "direct+reverberant" : "direct");
  out.EndObject();
}

void WriteIntelligibility(JsonStream& out, const StiSummary& s) {
  out.BeginObject();
  out.Key("points");
  out.Integer(s.Points);
  out.Key("sti_min");
  out.Number(s.MinSti, 3);
  out.Key("sti_mean");
  out.Number(s.MeanSti, 3);
  out.Key("share_ok");
  out.Number(s.ShareOk, 4);
  // The bounds as the criteria give them, unrounded.
  out.Key("mean_bound");
  out.Double(s.MeanBound);
  out.Key("point_bound");
  out.Double(s.PointBound);
  out.Key("share_bound");
  out.Double(s.ShareBound);
  out.EndObject();
}

void WriteRoom(JsonStream& out, const RoomResult& room) {
  out.BeginObject();
  out.Key("name");
  out.String(room.Name);
  out.Key("stopped");
  OptionalString(out, room.Stopped);
  const auto figure = [&](const char* key, double CoverageFigures::*member) {
    out.Key(key);
    OptionalNumber(out,
                   room.Figures ? std::optional<double>((*room.Figures).*member) : std::nullopt, 3);
  };
  figure("level_db", &CoverageFigures::LevelDb);
  figure("range_m", &CoverageFigures::RangeM);
  figure("area_m2", &CoverageFigures::AreaM2);
  out.Key("count");
  room.Figures ? out.Integer(room.Figures->Count) : out.Null();
  out.Key("warnings");
  out.BeginArray();
  for (const std::string& warning : room.Warnings) {
    out.String(warning);
  }
  out.EndArray();
  out.Key("tapped_power_w");
  room.Figures ? out.Integer(room.TappedPowerW) : out.Null();
  out.Key("line_power_w");
  OptionalNumber(out, room.Figures ? std::optional<double>(room.LinePowerW) : std::nullopt, 3);
  out.Key("layout");
  if (room.Layout.Count > 0) {
    WriteLayout(out, room.Layout, room.Frame);
  } else {
    out.Null();
  }
  out.Key("map");
  if (room.Map) {
    WriteMap(out, *room.Map);
  } else {
    out.Null();
  }
  // Only rooms with acoustics have these, so that the results of a project without stay as they
  // were.
  if (room.Acoustics) {
    out.Key("acoustics");
    WriteAcoustics(out, *room.Acoustics, room.Map && room.Map->Reverberant);
  }
  if (room.Map && room.Map->Sti) {
    out.Key("intelligibility");
    WriteIntelligibility(out, *room.Map->Sti);
  }
  out.Key("checks");
  out.BeginArray();
  for (const CheckResult& check : room.Checks) {
    out.BeginObject();
    out.Key("clause");
    out.String(check.Clause);
    out.Key("ok");
    out.Bool(check.Ok);
    out.Key("text");
    out.String(check.Text);
    out.Key("value");
    out.Number(check.Value, 3);
    out.Key("bound");
    out.Number(check.Bound, 3);
    out.EndObject();
  }
  out.EndArray();
  out.Key("ok");
  out.Bool(room.ChecksOk());
  out.EndObject();
}

void WriteLine(JsonStream& out, const LineResult& line) {
  const auto number = [&out](const char* key, double value, int decimals = 3) {
    out.Key(key);
    out.Number(value, decimals);
  };
  out.BeginObject();
  out.Key("id");
  out.String(line.Id);
  out.Key("name");
  out.String(line.Name);
  out.Key("speakers");
  out.Integer(line.Speakers);
  number("load_w", line.LoadW);
  number("amplifier_min_w", line.AmplifierMinW);
  out.Key("amplifier_w");
  OptionalNumber(out, line.AmplifierW, 3);
  out.Key("amplifier_ok");
  out.Bool(line.AmplifierOk);
  number("resistance_ohm", line.ResistanceOhm, 4);
  number("effective_resistance_ohm", line.EffectiveResistanceOhm, 4);
  number("load_impedance_ohm", line.LoadImpedanceOhm);
  number("loss_percent", line.LossPercent);
  number("loss_db", line.LossDb);
  number("end_voltage_v", line.EndVoltageV);
  number("current_a", line.CurrentA);
  out.Key("current_norm_a");
  OptionalNumber(out, line.CurrentNormA, 3);
  out.Key("loss_ok");
  out.Bool(line.LossOk);
  out.Key("current_ok");
  out.Bool(line.CurrentOk);
  out.Key("problem");
  OptionalString(out, line.Problem);
  out.Key("ok");
  out.Bool(line.Ok());
  out.EndObject();
}

bool WriteDocument(const ProjectResults& results,
                   const std::function<bool(std::string_view)>& sink) {
  JsonStream out(sink);
  out.BeginObject();
  out.Key("format");
  out.String("pa-results");
  out.Key("version");
  out.Integer(1);
  out.Key("name");
  out.String(results.Name);
  out.Key("rules");
  out.String(results.Rules);
  out.Key("ok");
  out.Bool(results.AllOk());
  out.Key("rooms");
  out.BeginArray();
  // The rooms are laid out on every core, a batch at a time, and written in their order.
  MakeInOrder<std::string>(
      results.Rooms.size(), kRoomsAhead,
      [&results](std::size_t i) {
        JsonStream room(2);
        WriteRoom(room, results.Rooms[i]);
        return std::move(room).Text();
      },
      [&out](std::size_t, std::string&& room) {
        out.Fragment(room);
        return !out.Failed();
      });
  out.EndArray();
  out.Key("lines");
  out.BeginArray();
  for (const LineResult& line : results.Lines) {
    WriteLine(out, line);
  }
  out.EndArray();
  out.Key("bill");
  out.BeginArray();
  for (const BillItem& item : results.Bill) {
    out.BeginObject();
    out.Key("item");
    out.String(item.Item);
    out.Key("quantity");
    out.Number(item.Quantity, 3);
    out.Key("unit");
    out.String(item.Unit);
    out.EndObject();
  }
  out.EndArray();
  out.EndObject();
  return out.Finish();
}

}  // namespace

bool WriteJson(const ProjectResults& results, const std::function<bool(std::string_view)>& sink,
               unsigned threads) {
  bool written = false;
  tbb::task_arena arena(threads == 0 ? tbb::task_arena::automatic : static_cast<int>(threads));
  arena.execute([&] { written = WriteDocument(results, sink); });
  return written;
}

std::string ExportJson(const ProjectResults& results) {
  std::string text;
  WriteJson(results, [&text](std::string_view piece) {
    text.append(piece);
    return true;
  });
  return text;
}

}  // namespace planner
