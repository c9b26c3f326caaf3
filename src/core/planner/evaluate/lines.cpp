// A line's load and amplifier, and the loss in the loop of both conductors with the whole load at
// the end or spread evenly along the cable.
#include "core/planner/evaluate/lines.h"

#include <charconv>
#include <cmath>

#include "core/line/line_tables.h"

namespace planner {

namespace {

// The temperature the table's resistivities hold at.
constexpr double kReferenceC = 18;

const MaterialRow* MaterialOf(const std::string& name) {
  for (const MaterialRow& row : kMaterials) {
    if (row.Name == name) {
      return &row;
    }
  }
  return nullptr;
}

}  // namespace

std::optional<double> LoopResistance(const Line& line) {
  const MaterialRow* row = MaterialOf(line.Material);
  if (row == nullptr || !(line.SectionMm2 > 0)) {
    return std::nullopt;
  }
  const double base = 2 * row->Resistivity * line.LengthM / line.SectionMm2;
  return base * (1 + row->TempCoef * (line.TemperatureC - kReferenceC));
}

std::optional<double> CurrentNorm(const Line& line) {
  const MaterialRow* row = MaterialOf(line.Material);
  if (row == nullptr || (row != &kMaterials[0] && row != &kMaterials[kAluminiumRow])) {
    return std::nullopt;
  }
  for (const SectionRow& section : kSections) {
    // The items are written with a point; compare the numbers, not the texts.
    double value = 0;
    std::from_chars(section.Item.data(), section.Item.data() + section.Item.size(), value);
    if (std::fabs(value - line.SectionMm2) < 1e-9) {
      return row == &kMaterials[kAluminiumRow] ? section.Norm * 0.75 : section.Norm;
    }
  }
  return std::nullopt;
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
  if (line.Load == LineLoadModel::Spread && load.Speakers > 0) {
    const double n = load.Speakers;
    r.EffectiveResistanceOhm = *resistance * (n + 1) / (2 * n);
  }
  if (load.PowerW > 0 && line.VoltageV > 0) {
    const double u = line.VoltageV;
    const double z = u * u / load.PowerW;
    const double total = r.EffectiveResistanceOhm + z;
    r.LoadImpedanceOhm = z;
    r.LossPercent = 100 * r.EffectiveResistanceOhm / total;
    r.LossDb = 10 * std::log10(total / z);
    r.EndVoltageV = u * z / total;
    r.CurrentA = u / total;
  }
  r.LossOk = r.LossPercent <= project.MaxLossPercent;
  r.CurrentOk = !r.CurrentNormA || r.CurrentA <= *r.CurrentNormA;
  return r;
}

}  // namespace planner
