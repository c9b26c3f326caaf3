// The results as JSON for other tools: SI units, figures rounded to what they mean (millimetres,
// hundredths of a decibel), null where a figure does not exist.
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/planner/export/exporters.h"

namespace planner {

namespace {

using ordered_json = nlohmann::ordered_json;

ordered_json Round(double v, int decimals) {
  if (!std::isfinite(v)) {
    return nullptr;
  }
  const double scale = std::pow(10.0, decimals);
  const double r = std::round(v * scale) / scale;
  if (r == std::floor(r) && std::fabs(r) < 1e15) {
    return static_cast<std::int64_t>(r);
  }
  return r;
}

template <typename T, typename F>
ordered_json Optional(const std::optional<T>& value, F make) {
  return value ? make(*value) : ordered_json(nullptr);
}

ordered_json RoomValue(const RoomResult& room) {
  ordered_json out;
  out["name"] = room.Name;
  out["stopped"] = Optional(room.Stopped, [](const std::string& s) { return ordered_json(s); });
  const auto figure = [&room](double CoverageFigures::*member) {
    return room.Figures ? Round((*room.Figures).*member, 3) : ordered_json(nullptr);
  };
  out["level_db"] = figure(&CoverageFigures::LevelDb);
  out["range_m"] = figure(&CoverageFigures::RangeM);
  out["area_m2"] = figure(&CoverageFigures::AreaM2);
  out["count"] = room.Figures ? ordered_json(room.Figures->Count) : ordered_json(nullptr);
  out["warnings"] = room.Warnings;
  out["tapped_power_w"] = room.Figures ? ordered_json(room.TappedPowerW) : ordered_json(nullptr);
  out["line_power_w"] = room.Figures ? Round(room.LinePowerW, 3) : ordered_json(nullptr);
  if (room.Layout.Count > 0) {
    ordered_json layout;
    layout["count"] = room.Layout.Count;
    layout["rows"] = room.Layout.Rows;
    layout["columns"] = room.Layout.Columns;
    layout["loudspeakers"] = ordered_json::array();
    for (const PlacedSpeaker& s : room.Layout.Speakers) {
      layout["loudspeakers"].push_back({{"x", Round(s.X, 3)},
                                        {"y", Round(s.Y, 3)},
                                        {"z", Round(s.Z, 3)},
                                        {"aim_x", Round(s.AimX, 4)},
                                        {"aim_y", Round(s.AimY, 4)},
                                        {"aim_z", Round(s.AimZ, 4)}});
    }
    out["layout"] = std::move(layout);
  } else {
    out["layout"] = nullptr;
  }
  if (room.Map) {
    const MapSummary& m = *room.Map;
    out["map"] = {{"height_m", Round(m.HeightM, 3)},
                  {"step_m", Round(m.StepM, 3)},
                  {"points_x", m.PointsX},
                  {"points_y", m.PointsY},
                  {"min_db", Round(m.MinDb, 2)},
                  {"max_db", Round(m.MaxDb, 2)},
                  {"mean_db", Round(m.MeanDb, 2)},
                  {"threshold_db", Round(m.ThresholdDb, 2)},
                  {"threshold_clause", m.ThresholdClause.empty() ? ordered_json(nullptr)
                                                                 : ordered_json(m.ThresholdClause)},
                  {"share_ok", Round(m.ShareOk, 4)},
                  {"failing_points", m.FailingPoints}};
  } else {
    out["map"] = nullptr;
  }
  // Only rooms with acoustics have these, so that the results of a project without stay as they
  // were.
  if (room.Acoustics) {
    const RoomAcousticsResult& a = *room.Acoustics;
    ordered_json times = ordered_json::array(), constants = ordered_json::array();
    for (std::size_t k = 0; k < a.ReverberationS.size(); ++k) {
      times.push_back(Round(a.ReverberationS[k], 3));
      constants.push_back(Round(a.RoomConstantM2[k], 2));
    }
    out["acoustics"] = {
        {"volume_m3", Round(a.VolumeM3, 3)},
        {"surface_m2", Round(a.SurfaceM2, 3)},
        {"reverberation_s", std::move(times)},
        {"room_constant_m2", std::move(constants)},
        {"field", room.Map && room.Map->Reverberant ? "direct+reverberant" : "direct"}};
  }
  if (room.Map && room.Map->Sti) {
    const StiSummary& s = *room.Map->Sti;
    out["intelligibility"] = {{"points", s.Points},
                              {"sti_min", Round(s.MinSti, 3)},
                              {"sti_mean", Round(s.MeanSti, 3)},
                              {"share_ok", Round(s.ShareOk, 4)},
                              {"mean_bound", s.MeanBound},
                              {"point_bound", s.PointBound},
                              {"share_bound", s.ShareBound}};
  }
  out["checks"] = ordered_json::array();
  for (const CheckResult& check : room.Checks) {
    out["checks"].push_back({{"clause", check.Clause},
                             {"ok", check.Ok},
                             {"text", check.Text},
                             {"value", Round(check.Value, 3)},
                             {"bound", Round(check.Bound, 3)}});
  }
  out["ok"] = room.ChecksOk();
  return out;
}

ordered_json LineValue(const LineResult& line) {
  const auto number = [](double v) { return Round(v, 3); };
  ordered_json out;
  out["id"] = line.Id;
  out["name"] = line.Name;
  out["speakers"] = line.Speakers;
  out["load_w"] = number(line.LoadW);
  out["amplifier_min_w"] = number(line.AmplifierMinW);
  out["amplifier_w"] = Optional(line.AmplifierW, number);
  out["amplifier_ok"] = line.AmplifierOk;
  out["resistance_ohm"] = Round(line.ResistanceOhm, 4);
  out["effective_resistance_ohm"] = Round(line.EffectiveResistanceOhm, 4);
  out["load_impedance_ohm"] = number(line.LoadImpedanceOhm);
  out["loss_percent"] = number(line.LossPercent);
  out["loss_db"] = number(line.LossDb);
  out["end_voltage_v"] = number(line.EndVoltageV);
  out["current_a"] = number(line.CurrentA);
  out["current_norm_a"] = Optional(line.CurrentNormA, number);
  out["loss_ok"] = line.LossOk;
  out["current_ok"] = line.CurrentOk;
  out["problem"] = Optional(line.Problem, [](const std::string& s) { return ordered_json(s); });
  out["ok"] = line.Ok();
  return out;
}

}  // namespace

std::string ExportJson(const ProjectResults& results) {
  ordered_json out;
  out["format"] = "pa-results";
  out["version"] = 1;
  out["name"] = results.Name;
  out["rules"] = results.Rules;
  out["ok"] = results.AllOk();
  out["rooms"] = ordered_json::array();
  for (const RoomResult& room : results.Rooms) {
    out["rooms"].push_back(RoomValue(room));
  }
  out["lines"] = ordered_json::array();
  for (const LineResult& line : results.Lines) {
    out["lines"].push_back(LineValue(line));
  }
  out["bill"] = ordered_json::array();
  for (const BillItem& item : results.Bill) {
    out["bill"].push_back(
        {{"item", item.Item}, {"quantity", Round(item.Quantity, 3)}, {"unit", item.Unit}});
  }
  return out.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace planner
