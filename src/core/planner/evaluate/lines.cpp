// A line's load and amplifier, and the loss in the loop of both conductors with the whole load at
// the end or tapped along the cable, solved as a ladder.
#include "core/planner/evaluate/lines.h"

#include <cmath>

#include "core/line/line_rules.h"
#include "core/line/line_tables.h"
#include "core/line/line_wire.h"

namespace planner {

std::optional<double> LoopResistance(const Line& line) {
  const std::optional<int> row = MaterialRowOf(line.Material);
  if (!row || !(line.SectionMm2 > 0)) {
    return std::nullopt;
  }
  // Both conductors: twice the one the line page works out.
  const std::optional<double> one = WireResistanceOhm(
      kMaterials[static_cast<std::size_t>(*row)], line.LengthM, line.SectionMm2, line.TemperatureC);
  return one ? std::optional(2 * *one) : std::nullopt;
}

std::optional<double> CurrentNorm(const Line& line) {
  const std::optional<int> row = MaterialRowOf(line.Material);
  const std::optional<int> section = SectionRowOf(line.SectionMm2);
  if (!row || !HasTableNorm(*row) || !section) {
    return std::nullopt;
  }
  return TableCurrentA(*row, *section);
}

LineResult EvaluateLine(const Line& line, const LineLoad& load, const Project& project) {
  LineResult r;
  r.Id = line.Id;
  r.Name = line.Name;
  r.Speakers = load.Speakers;
  r.LoadW = load.PowerW;
  r.AmplifierMinW = load.PowerW * project.AmplifierHeadroom;
  r.AmplifierW = line.AmplifierW;
  r.AmplifierOk = !line.AmplifierW || *line.AmplifierW >= r.AmplifierMinW;
  r.CurrentNormA = CurrentNorm(line);
  r.EndVoltageV = line.VoltageV;
  const auto resistance = LoopResistance(line);
  if (!resistance) {
    r.Problem = "Материал «" + line.Material + "» не найден в таблице проводов";
    return r;
  }
  r.ResistanceOhm = *resistance;
  r.EffectiveResistanceOhm = *resistance;
  std::vector<TapRun> runs = load.Runs;
  if (runs.empty() && load.Speakers > 0) {
    runs.push_back({static_cast<std::size_t>(load.Speakers), load.PowerW / load.Speakers});
  }
  const double u = line.VoltageV;
  LadderSolution ladder = SolveLadder(u, *resistance, runs, line.Load != LineLoadModel::Spread);
  r.TapVoltageV = std::move(ladder.TapVoltageV);
  if (load.PowerW > 0 && u > 0) {
    const double z = u * u / load.PowerW;
    r.LoadImpedanceOhm = z;
    r.LossPercent = 100 * ladder.WireShare;
    r.LossDb = ladder.FarDropDb;
    r.EndVoltageV = r.TapVoltageV.empty() ? u : r.TapVoltageV.back();
    r.CurrentA = ladder.CurrentA;
    // Z·s / (1 − s) with s the cable's share: the whole load at the end behind it loses as much.
    if (const double e = z * ladder.WireShare / ladder.LoadShare;
        ladder.LoadShare > 0 && std::isfinite(e)) {
      r.EffectiveResistanceOhm = e;
    }
  }
  r.LossBoundPercent = project.MaxLossPercent;
  r.LossOk = r.LossPercent <= project.MaxLossPercent;
  r.CurrentOk = !r.CurrentNormA || r.CurrentA <= *r.CurrentNormA;
  return r;
}

}  // namespace planner
