// The project written back with the keys in the file's order, and saved through the atomic
// writer.
#include "core/planner/io/project_writer.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "core/planner/io/file_format.h"
#include "core/planner/io/project_checker.h"
#include "core/report/report_file.h"

namespace planner {

namespace {

using ordered_json = nlohmann::ordered_json;

const char* TapText(int tap) {
  switch (tap) {
    case 2:
      return "1/2";
    case 3:
      return "1/3";
    default:
      return "1";
  }
}

// Whole values are written as whole numbers, so that a file reads as it was typed.
ordered_json NumberValue(double v) {
  if (v == std::floor(v) && std::fabs(v) < 1e15) {
    return static_cast<std::int64_t>(v);
  }
  return v;
}

ordered_json PointValue(PlanPoint p) {
  return ordered_json::array({NumberValue(p.X), NumberValue(p.Y)});
}

ordered_json NumbersValue(const std::vector<double>& numbers) {
  ordered_json out = ordered_json::array();
  for (double v : numbers) {
    out.push_back(NumberValue(v));
  }
  return out;
}

ordered_json AcousticsValue(const RoomAcousticsInput& acoustics) {
  ordered_json out;
  if (acoustics.Surfaces) {
    out["surfaces"] = {{"floor", acoustics.Surfaces->Floor},
                       {"ceiling", acoustics.Surfaces->Ceiling},
                       {"walls", acoustics.Surfaces->Walls}};
  } else if (acoustics.ReverberationS.size() == 1) {
    out["reverberation_s"] = NumberValue(acoustics.ReverberationS[0]);
  } else {
    out["reverberation_s"] = NumbersValue(acoustics.ReverberationS);
  }
  if (acoustics.People) {
    out["people"] = *acoustics.People;
  }
  return out;
}

ordered_json RoomValue(const Room& room) {
  ordered_json out;
  out["name"] = room.Name;
  if (!room.Floor.empty()) {
    out["floor"] = room.Floor;
  }
  if (room.Origin) {
    out["origin"] = PointValue(*room.Origin);
  }
  if (!room.Outline.empty()) {
    out["outline"] = ordered_json::array();
    for (const PlanPoint& corner : room.Outline) {
      out["outline"].push_back(PointValue(corner));
    }
  } else {
    out["length_m"] = NumberValue(room.LengthM);
    out["width_m"] = NumberValue(room.WidthM);
  }
  out["ceiling_m"] = NumberValue(room.CeilingM);
  out["mount"] = MountText(room.Mount);
  if (room.MountHeightM) {
    out["mount_height_m"] = NumberValue(*room.MountHeightM);
  }
  if (const CatalogueModel* model = ModelOf(room.Speaker)) {
    out["loudspeaker"] = model->Name();
  } else {
    const SpeakerFigures& figures = FiguresOf(room.Speaker);
    out["loudspeaker"] = {{"power_w", NumberValue(figures.PowerW)},
                          {"sensitivity_db", NumberValue(figures.SensitivityDb)}};
  }
  out["tap"] = TapText(room.Tap);
  if (room.DirectivityDeg) {
    out["directivity_deg"] = NumberValue(*room.DirectivityDeg);
  }
  if (room.VerticalDeg) {
    out["vertical_deg"] = NumberValue(*room.VerticalDeg);
  }
  if (room.TiltDeg) {
    out["tilt_deg"] = NumberValue(*room.TiltDeg);
  }
  out["overlap_db"] = NumberValue(room.OverlapDb);
  out["listening_height_cm"] = NumberValue(room.ListeningHeightCm);
  if (room.RoomType) {
    out["room_type"] = *room.RoomType;
  } else {
    out["noise_db"] = NumberValue(room.NoiseDb);
  }
  out["purpose"] = PurposeText(room.Purpose);
  if (room.Purpose == RoomPurpose::Sleeping || room.HeadHeightM != Room{}.HeadHeightM) {
    out["head_height_m"] = NumberValue(room.HeadHeightM);
  }
  out["spacing"] = SpacingText(room.Spacing);
  if (!room.Line.empty()) {
    out["line"] = room.Line;
  }
  if (room.Count) {
    out["count"] = *room.Count;
  }
  if (!room.Speakers.empty()) {
    out["loudspeakers"] = ordered_json::array();
    for (const PlacedSpeaker& s : room.Speakers) {
      out["loudspeakers"].push_back({{"x", NumberValue(s.X)},
                                     {"y", NumberValue(s.Y)},
                                     {"z", NumberValue(s.Z)},
                                     {"aim_x", NumberValue(s.AimX)},
                                     {"aim_y", NumberValue(s.AimY)},
                                     {"aim_z", NumberValue(s.AimZ)}});
    }
  }
  if (room.Acoustics) {
    out["acoustics"] = AcousticsValue(*room.Acoustics);
  }
  if (!room.NoiseSpectrumDb.empty()) {
    out["noise_spectrum_db"] = NumbersValue(room.NoiseSpectrumDb);
  }
  return out;
}

ordered_json LineValue(const Line& line) {
  ordered_json out;
  out["id"] = line.Id;
  out["name"] = line.Name;
  out["voltage_v"] = NumberValue(line.VoltageV);
  out["material"] = line.Material;
  out["section_mm2"] = NumberValue(line.SectionMm2);
  out["length_m"] = NumberValue(line.LengthM);
  out["temperature_c"] = NumberValue(line.TemperatureC);
  out["load"] = LoadText(line.Load);
  if (line.AmplifierW) {
    out["amplifier_w"] = NumberValue(*line.AmplifierW);
  }
  return out;
}

}  // namespace

std::string SerializeProject(const Project& project) {
  ordered_json out;
  out["format"] = kProjectFormat;
  out["version"] = kProjectVersion;
  out["name"] = project.Name;
  out["rules"] = project.Rules;
  if (!project.Intelligibility.empty()) {
    out["intelligibility"] = project.Intelligibility;
  }
  out["amplifier_headroom"] = NumberValue(project.AmplifierHeadroom);
  out["max_loss_percent"] = NumberValue(project.MaxLossPercent);
  out["lines"] = ordered_json::array();
  for (const Line& line : project.Lines) {
    out["lines"].push_back(LineValue(line));
  }
  out["rooms"] = ordered_json::array();
  for (const Room& room : project.Rooms) {
    out["rooms"].push_back(RoomValue(room));
  }
  // Texts that are not valid UTF-8 are written with the replacement character rather than
  // refused: the rest of the project must not be lost over one name.
  return out.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

Status SaveProjectFile(const std::string& path, const Project& project) {
  if (const Status checked = CheckProject(project); !checked) {
    return Error{"Проект не сохранен: " + ErrorText(checked.Err(), path), ""};
  }
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") {
    return Error{"Не удалось записать файл " + path + ": не задано имя файла.", ""};
  }
  if (auto failure =
          WriteFileReplacing(slash == 0 ? "/" : folder, name, SerializeProject(project))) {
    return Error{std::move(*failure), ""};
  }
  return {};
}

}  // namespace planner
