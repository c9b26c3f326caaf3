// Every value of a project checked against what the calculations and the file can take: sizes
// and figures within the bounds past which a room's loudspeakers or map points would run into the
// millions, names the tables know, lines the rooms name.
#include "core/planner/io/project_checker.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>

#include "core/coverage/coverage_lists.h"
#include "core/line/line_tables.h"
#include "core/planner/acoustics/finishes.h"
#include "core/planner/geometry/enclosing_rectangle.h"
#include "core/planner/geometry/outline_fault.h"
#include "core/planner/geometry/outline_geometry.h"
#include "core/planner/io/file_format.h"
#include "core/planner/io/first_fault.h"
#include "core/planner/model/rule_sets.h"

namespace planner {

namespace {

constexpr double kMaxRoomSideM = 1000;
constexpr double kMaxCeilingM = 100;
// Where a room may lie in its storey's plan, and its corners around its own (0, 0): further than
// a thousand kilometres is a drawing in the wrong units.
constexpr double kMaxPlanCoordinateM = 1000000;
// A loudspeaker this near the wall is on it (the file's decimals).
constexpr double kOnWallM = 0.001;
constexpr double kMaxLineLengthM = 1000000;
constexpr double kMaxVoltageV = 1000;
constexpr double kMaxSectionMm2 = 1000;
constexpr double kMinTemperatureC = -70;
constexpr double kMaxTemperatureC = 500;
constexpr double kMaxHeadroom = 10;
constexpr double kMaxPowerW = 100000;
// Sizes below a centimetre are no room a plan can be drawn of; their numbers would run to tens
// of decimals in the drawings.
constexpr double kMinSizeM = 0.01;
// The longest text a workbook's cell holds, in characters.
constexpr std::size_t kMaxTextCharacters = 32767;

// A bound as the message writes it: whole numbers without a decimal part.
std::string BoundText(double v) {
  nlohmann::json number = v;
  if (v == std::floor(v) && std::fabs(v) < 1e15) {
    number = static_cast<std::int64_t>(v);
  }
  return number.dump();
}

class Checker : public FirstFault {
 public:
  void Finite(const std::string& place, double v) {
    if (!std::isfinite(v)) {
      Fail(place, "ожидается число");
    }
  }
  void Positive(const std::string& place, double v, double upper) {
    if (!std::isfinite(v) || v <= 0) {
      Fail(place, "ожидается положительное число");
    } else if (v > upper) {
      Fail(place, "ожидается положительное число не больше " + BoundText(upper));
    }
  }
  // A size in metres: positive, at least a centimetre, at most `upper`.
  void Size(const std::string& place, double v, double upper) {
    Positive(place, v, upper);
    if (std::isfinite(v) && v > 0 && v < kMinSizeM) {
      Fail(place, "ожидается размер не меньше 1 см (0.01 м)");
    }
  }
  // A name the outputs show: at most as long as a workbook's cell can hold.
  void Name(const std::string& place, const std::string& text) {
    std::size_t characters = 0;
    for (const char c : text) {
      characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    if (characters > kMaxTextCharacters) {
      Fail(place, "текст длиннее 32 767 знаков (" + std::to_string(characters) +
                      "): столько не вмещает ячейка книги");
    }
  }
  void Between(const std::string& place, double v, double lower, double upper) {
    if (!std::isfinite(v) || v < lower || v > upper) {
      Fail(place, "ожидается число от " + BoundText(lower) + " до " + BoundText(upper));
    }
  }
};

// A count the engineer fixed, or loudspeakers the engineer placed: inside the room, under its
// ceiling, each aimed somewhere.
void CheckOwnLayout(Checker& c, const Room& room, const std::string& path) {
  const auto at = [&path](const char* key) { return PlaceOf(path, key); };
  if (room.Count && !room.Speakers.empty()) {
    c.Fail(at("loudspeakers"), "задается либо count, либо loudspeakers");
  }
  if (room.Count && (*room.Count < 1 || *room.Count > kMaxRoomSpeakers)) {
    c.Fail(at("count"), "ожидается целое число от 1 до " + BoundText(kMaxRoomSpeakers));
  }
  if (room.Speakers.size() > static_cast<std::size_t>(kMaxRoomSpeakers)) {
    c.Fail(at("loudspeakers"),
           "больше " + BoundText(kMaxRoomSpeakers) + " громкоговорителей в одном помещении");
  }
  for (std::size_t i = 0; i < room.Speakers.size() && !c.Failed(); ++i) {
    const PlacedSpeaker& s = room.Speakers[i];
    const std::string place = PlaceOf(PlaceOf(path, "loudspeakers"), i);
    if (room.Outline.empty()) {
      c.Between(PlaceOf(place, "x"), s.X, 0, room.LengthM);
      c.Between(PlaceOf(place, "y"), s.Y, 0, room.WidthM);
    } else {
      c.Finite(PlaceOf(place, "x"), s.X);
      c.Finite(PlaceOf(place, "y"), s.Y);
      if (!c.Failed() && !OutlineCovers(room.Outline, {s.X, s.Y}, kOnWallM)) {
        c.Fail(PlaceOf(place, "x"), "громкоговоритель вне контура помещения");
      }
    }
    c.Between(PlaceOf(place, "z"), s.Z, 0, room.CeilingM);
    const double aim[] = {s.AimX, s.AimY, s.AimZ};
    const char* keys[] = {"aim_x", "aim_y", "aim_z"};
    for (int k = 0; k < 3; ++k) {
      c.Between(PlaceOf(place, keys[k]), aim[k], -1, 1);
    }
    if (std::fabs(s.AimX) + std::fabs(s.AimY) + std::fabs(s.AimZ) < 1e-6) {
      c.Fail(PlaceOf(place, "aim_z"), "направление не задано: все три составляющие равны 0");
    }
  }
}

// Past a minute no announcement is understood and the figures stop meaning anything; past a
// million people a room is no room the map can describe.
constexpr double kMaxReverberationS = 60;
constexpr int kMaxPeople = 1000000;
// A band's level relative to the others: a hundred decibels apart is already no noise spectrum.
constexpr double kMaxBandOffsetDb = 100;

void CheckAcoustics(Checker& c, const Room& room, const std::string& path) {
  const auto at = [&path](const char* key) { return PlaceOf(PlaceOf(path, "acoustics"), key); };
  if (room.Acoustics) {
    const RoomAcousticsInput& acoustics = *room.Acoustics;
    if (!acoustics.Surfaces) {
      const std::size_t n = acoustics.ReverberationS.size();
      if (n != 1 && n != 7) {
        c.Fail(at("reverberation_s"),
               "ожидается одно время реверберации или семь, по октавам от 125 до 8000 Гц (задано " +
                   std::to_string(n) + ")");
      }
      for (std::size_t i = 0; i < n; ++i) {
        c.Positive(n == 1 ? at("reverberation_s") : PlaceOf(at("reverberation_s"), i),
                   acoustics.ReverberationS[i], kMaxReverberationS);
      }
    } else {
      const std::pair<const char*, const std::string*> surfaces[] = {
          {"floor", &acoustics.Surfaces->Floor},
          {"ceiling", &acoustics.Surfaces->Ceiling},
          {"walls", &acoustics.Surfaces->Walls}};
      for (const auto& [key, id] : surfaces) {
        if (FindFinish(*id) == nullptr) {
          std::string ids;
          for (const Finish& finish : Finishes()) {
            ids += (ids.empty() ? "" : ", ") + std::string(finish.Id);
          }
          c.Fail(PlaceOf(at("surfaces"), key),
                 "неизвестная отделка «" + *id + "» (есть: " + ids + ")");
        }
      }
    }
    if (acoustics.People) {
      if (!acoustics.Surfaces) {
        c.Fail(at("people"),
               "people задается только вместе с surfaces: время реверберации "
               "уже учитывает людей");
      } else if (*acoustics.People < 0 || *acoustics.People > kMaxPeople) {
        c.Fail(at("people"), "ожидается целое число от 0 до " + BoundText(kMaxPeople));
      }
    }
  }
  if (!room.NoiseSpectrumDb.empty()) {
    const std::string place = PlaceOf(path, "noise_spectrum_db");
    if (room.NoiseSpectrumDb.size() != 7) {
      c.Fail(place, "ожидается семь уровней, по октавам от 125 до 8000 Гц (задано " +
                        std::to_string(room.NoiseSpectrumDb.size()) + ")");
    }
    for (std::size_t i = 0; i < room.NoiseSpectrumDb.size(); ++i) {
      c.Between(PlaceOf(place, i), room.NoiseSpectrumDb[i], -kMaxBandOffsetDb, kMaxBandOffsetDb);
    }
  }
}

// The floor: a rectangle's sides, or an outline that encloses floor without crossing itself,
// no larger than the largest rectangle.
void CheckFloor(Checker& c, const Room& room, const std::string& path) {
  const auto at = [&path](const char* key) { return PlaceOf(path, key); };
  c.Name(at("floor"), room.Floor);
  if (room.Origin) {
    c.Between(PlaceOf(at("origin"), 0), room.Origin->X, -kMaxPlanCoordinateM, kMaxPlanCoordinateM);
    c.Between(PlaceOf(at("origin"), 1), room.Origin->Y, -kMaxPlanCoordinateM, kMaxPlanCoordinateM);
  }
  if (room.Outline.empty()) {
    c.Size(at("length_m"), room.LengthM, kMaxRoomSideM);
    c.Size(at("width_m"), room.WidthM, kMaxRoomSideM);
    return;
  }
  for (std::size_t i = 0; i < room.Outline.size() && !c.Failed(); ++i) {
    const std::string corner = PlaceOf(at("outline"), i);
    c.Between(PlaceOf(corner, 0), room.Outline[i].X, -kMaxPlanCoordinateM, kMaxPlanCoordinateM);
    c.Between(PlaceOf(corner, 1), room.Outline[i].Y, -kMaxPlanCoordinateM, kMaxPlanCoordinateM);
  }
  if (c.Failed()) {
    return;
  }
  if (const auto fault = FindOutlineFault(room.Outline)) {
    c.Fail(PlaceOf(at("outline"), fault->Corner), fault->Message);
    return;
  }
  const EnclosingRectangle box = SmallestEnclosingRectangle(room.Outline);
  if (box.LengthM > kMaxRoomSideM) {
    c.Fail(at("outline"), "помещение длиннее " + BoundText(kMaxRoomSideM) + " м");
  }
}

void CheckRoom(Checker& c, const Room& room, const std::string& path,
               const std::set<std::string>& lineIds) {
  const auto at = [&path](const char* key) { return PlaceOf(path, key); };
  if (room.Name.empty()) {
    c.Fail(at("name"), "ожидается непустая строка");
  }
  c.Name(at("name"), room.Name);
  CheckFloor(c, room, path);
  c.Size(at("ceiling_m"), room.CeilingM, kMaxCeilingM);
  if (room.MountHeightM) {
    c.Size(at("mount_height_m"), *room.MountHeightM, kMaxCeilingM);
    if (*room.MountHeightM > room.CeilingM) {
      c.Fail(at("mount_height_m"), "громкоговоритель не может быть выше потолка");
    }
  }
  if (const CatalogueModel* model = ModelOf(room.Speaker)) {
    if (model->Mount() != room.Mount) {
      c.Fail(at("mount"), "модель " + model->Name() + " устанавливается как «" +
                              MountText(model->Mount()) + "»");
    }
  } else {
    const SpeakerFigures& figures = FiguresOf(room.Speaker);
    c.Positive(at("loudspeaker.power_w"), figures.PowerW, kMaxPowerW);
    c.Finite(at("loudspeaker.sensitivity_db"), figures.SensitivityDb);
  }
  if (room.Tap < 1 || room.Tap > 3) {
    c.Fail(at("tap"), "ожидается «1», «1/2» или «1/3»");
  }
  // The angles and levels go to the first page's calculation as they are: its own checks give
  // the room its message when one is out of range.
  const std::pair<const char*, std::optional<double>> optional[] = {
      {"directivity_deg", room.DirectivityDeg},
      {"vertical_deg", room.VerticalDeg},
      {"tilt_deg", room.TiltDeg}};
  for (const auto& [key, value] : optional) {
    if (value) {
      c.Finite(at(key), *value);
    }
  }
  c.Finite(at("overlap_db"), room.OverlapDb);
  c.Finite(at("listening_height_cm"), room.ListeningHeightCm);
  c.Finite(at("noise_db"), room.NoiseDb);
  if (room.RoomType) {
    if (!RoomTypeNoiseDb(*room.RoomType)) {
      c.Fail(at("room_type"), "неизвестный тип помещения «" + *room.RoomType + "»");
    }
  }
  c.Size(at("head_height_m"), room.HeadHeightM, kMaxCeilingM);
  if (room.Purpose == RoomPurpose::Sleeping && room.HeadHeightM >= room.CeilingM) {
    c.Fail(at("head_height_m"), "высота головы должна быть ниже потолка");
  }
  if (!room.Line.empty() && lineIds.count(room.Line) == 0) {
    c.Fail(at("line"), "линия «" + room.Line + "» не описана в lines");
  }
  CheckOwnLayout(c, room, path);
  CheckAcoustics(c, room, path);
}

void CheckLine(Checker& c, const Line& line, const std::string& path) {
  const auto at = [&path](const char* key) { return PlaceOf(path, key); };
  if (line.Id.empty()) {
    c.Fail(at("id"), "ожидается непустая строка");
  }
  c.Name(at("id"), line.Id);
  c.Name(at("name"), line.Name);
  c.Positive(at("voltage_v"), line.VoltageV, kMaxVoltageV);
  bool known = false;
  std::string names;
  for (const MaterialRow& row : kMaterials) {
    known = known || row.Name == line.Material;
    names += (names.empty() ? "" : ", ") + std::string(row.Name);
  }
  if (!known) {
    c.Fail(at("material"), "ожидается материал из таблицы: " + names);
  }
  c.Positive(at("section_mm2"), line.SectionMm2, kMaxSectionMm2);
  c.Between(at("length_m"), line.LengthM, 0, kMaxLineLengthM);
  c.Between(at("temperature_c"), line.TemperatureC, kMinTemperatureC, kMaxTemperatureC);
  if (line.AmplifierW) {
    c.Positive(at("amplifier_w"), *line.AmplifierW, kMaxPowerW * 100);
  }
}

}  // namespace

Status CheckProject(const Project& project) {
  Checker c;
  if (!FindRuleSet(project.Rules)) {
    std::string ids;
    for (const RuleSet& set : RuleSets()) {
      ids += (ids.empty() ? "" : ", ") + std::string(set.Id);
    }
    c.Fail("rules", "неизвестный набор правил «" + project.Rules + "» (есть: " + ids + ")");
  }
  if (!project.Intelligibility.empty() && !FindIntelligibilityCriteria(project.Intelligibility)) {
    c.Fail("intelligibility", "неизвестные требования к разборчивости «" + project.Intelligibility +
                                  "» (есть: " + IntelligibilityIds() + ")");
  }
  c.Name("name", project.Name);
  c.Between("amplifier_headroom", project.AmplifierHeadroom, 1, kMaxHeadroom);
  if (!std::isfinite(project.MaxLossPercent) || project.MaxLossPercent <= 0 ||
      project.MaxLossPercent >= 100) {
    c.Fail("max_loss_percent", "ожидается число больше 0 и меньше 100");
  }
  std::set<std::string> ids;
  for (std::size_t i = 0; i < project.Lines.size() && !c.Failed(); ++i) {
    const std::string path = PlaceOf("lines", i);
    CheckLine(c, project.Lines[i], path);
    if (!ids.insert(project.Lines[i].Id).second) {
      c.Fail(PlaceOf(path, "id"), "линия «" + project.Lines[i].Id + "» уже описана");
    }
  }
  for (std::size_t i = 0; i < project.Rooms.size() && !c.Failed(); ++i) {
    CheckRoom(c, project.Rooms[i], PlaceOf("rooms", i), ids);
  }
  return c.AsStatus();
}

}  // namespace planner
