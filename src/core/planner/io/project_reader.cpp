// The "pa-project" file read into the project model: every key must be known and every value of
// the type its key takes; then the checker looks at the values.
#include "core/planner/io/project_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>

#include "core/coverage/coverage_lists.h"
#include "core/planner/io/file_format.h"
#include "core/planner/io/first_fault.h"
#include "core/planner/io/json_reader.h"
#include "core/planner/io/project_checker.h"

namespace planner {

namespace {

using json = nlohmann::json;

// Larger than any real building's project by far; a bigger file is refused before it is read.
constexpr off_t kMaxFileBytes = 64 * 1024 * 1024;

// An object's keys must all be known; the reader then takes them one by one. A value of the wrong
// type is a fault and reads as its fallback, so that the read goes on to its end with the first
// fault kept.
class ObjectReader {
 public:
  ObjectReader(FirstFault& faults, const json& object, std::string path,
               std::initializer_list<const char*> keys)
      : faults_(faults), object_(object), path_(std::move(path)) {
    if (!object.is_object()) {
      faults_.Fail(path_, "ожидается объект");
      return;
    }
    const std::set<std::string> known(keys.begin(), keys.end());
    for (const auto& [key, value] : object.items()) {
      if (known.count(key) == 0) {
        faults_.Fail(PlaceOf(path_, key), "неизвестный ключ");
      }
    }
  }

  std::string PathOf(const char* key) const { return PlaceOf(path_, key); }
  bool Has(const char* key) const { return object_.is_object() && object_.contains(key); }

  const json& Required(const char* key) const {
    if (!Has(key)) {
      faults_.Fail(PathOf(key), "обязательный ключ не задан");
      return Missing();
    }
    return object_.at(key);
  }

  double Number(const char* key) const {
    const json& value = Required(key);
    if (!value.is_number()) {
      if (Has(key)) {
        faults_.Fail(PathOf(key), "ожидается число");
      }
      return 0;
    }
    return value.get<double>();
  }
  double Number(const char* key, double fallback) const {
    return Has(key) ? Number(key) : fallback;
  }
  std::optional<double> OptionalNumber(const char* key) const {
    if (!Has(key)) {
      return std::nullopt;
    }
    return Number(key);
  }

  std::string String(const char* key) const {
    const json& value = Required(key);
    if (!value.is_string()) {
      if (Has(key)) {
        faults_.Fail(PathOf(key), "ожидается строка");
      }
      return "";
    }
    return value.get<std::string>();
  }
  std::string String(const char* key, const std::string& fallback) const {
    return Has(key) ? String(key) : fallback;
  }

  // One of the texts of `values`; `fallback` when the key is missing.
  template <typename Enum, std::size_t N>
  Enum Choice(const char* key, const std::array<Enum, N>& values, const char* (*text)(Enum),
              Enum fallback) const {
    if (!Has(key)) {
      return fallback;
    }
    const json& value = object_.at(key);
    std::string list;
    for (const Enum v : values) {
      if (value.is_string() && value.get<std::string>() == text(v)) {
        return v;
      }
      list += (list.empty() ? "" : ", ") + std::string(text(v));
    }
    faults_.Fail(PathOf(key), "ожидается одно из: " + list);
    return fallback;
  }

  const json& Array(const char* key) const {
    const json& value = Required(key);
    if (!value.is_array()) {
      if (Has(key)) {
        faults_.Fail(PathOf(key), "ожидается массив");
      }
      return Empty();
    }
    return value;
  }

 private:
  static const json& Missing() {
    static const json missing;
    return missing;
  }
  static const json& Empty() {
    static const json empty = json::array();
    return empty;
  }

  FirstFault& faults_;
  const json& object_;
  std::string path_;
};

constexpr std::array<MountType, 4> kMounts{MountType::Ceiling, MountType::Wall,
                                           MountType::RoundHorn, MountType::SquareHorn};
constexpr std::array<RoomPurpose, 3> kPurposes{RoomPurpose::Evacuation, RoomPurpose::Sleeping,
                                               RoomPurpose::Background};
constexpr std::array<LayoutSpacing, 5> kSpacings{
    LayoutSpacing::Calculated, LayoutSpacing::EdgeToEdge, LayoutSpacing::MinimumOverlap,
    LayoutSpacing::CentreToCentre, LayoutSpacing::Fewest};
constexpr std::array<LineLoadModel, 2> kLoads{LineLoadModel::End, LineLoadModel::Spread};

Loudspeaker ReadLoudspeaker(FirstFault& faults, const json& value, const std::string& path) {
  if (value.is_string()) {
    const std::string name = value.get<std::string>();
    const auto model = CatalogueModel::Named(name);
    if (!model) {
      faults.Fail(path, "неизвестная модель громкоговорителя «" + name + "»");
      return CatalogueModel();
    }
    return *model;
  }
  if (!value.is_object()) {
    faults.Fail(path, "ожидается модель из каталога или объект с power_w и sensitivity_db");
    return CatalogueModel();
  }
  const ObjectReader in(faults, value, path, {"power_w", "sensitivity_db"});
  SpeakerFigures figures;
  figures.PowerW = in.Number("power_w");
  figures.SensitivityDb = in.Number("sensitivity_db");
  return figures;
}

// A loudspeaker as the JSON output writes it; an aim left out points straight down.
PlacedSpeaker ReadPlacedSpeaker(FirstFault& faults, const json& value, const std::string& path) {
  const ObjectReader in(faults, value, path, {"x", "y", "z", "aim_x", "aim_y", "aim_z"});
  PlacedSpeaker s;
  s.X = in.Number("x");
  s.Y = in.Number("y");
  s.Z = in.Number("z");
  s.AimX = in.Number("aim_x", s.AimX);
  s.AimY = in.Number("aim_y", s.AimY);
  s.AimZ = in.Number("aim_z", s.AimZ);
  return s;
}

// A point of a plan as [x, y] in metres.
PlanPoint ReadPlanPoint(FirstFault& faults, const json& value, const std::string& path) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    faults.Fail(path, "ожидается точка [x, y] в метрах");
    return {};
  }
  return {value[0].get<double>(), value[1].get<double>()};
}

// Numbers one by one into a list; `single` also takes one number alone. The checker then counts
// them.
std::vector<double> ReadNumbers(FirstFault& faults, const json& value, const std::string& path,
                                bool single) {
  if (single && value.is_number()) {
    return {value.get<double>()};
  }
  if (!value.is_array()) {
    faults.Fail(path, single ? "ожидается число или массив чисел" : "ожидается массив чисел");
    return {};
  }
  std::vector<double> numbers;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number()) {
      faults.Fail(PlaceOf(path, i), "ожидается число");
      return {};
    }
    numbers.push_back(value[i].get<double>());
  }
  return numbers;
}

RoomAcousticsInput ReadAcoustics(FirstFault& faults, const json& value, const std::string& path) {
  const ObjectReader in(faults, value, path, {"reverberation_s", "surfaces", "people"});
  RoomAcousticsInput acoustics;
  if (in.Has("reverberation_s") == in.Has("surfaces")) {
    faults.Fail(path, "задается либо reverberation_s, либо surfaces");
    return acoustics;
  }
  if (in.Has("reverberation_s")) {
    acoustics.ReverberationS =
        ReadNumbers(faults, in.Required("reverberation_s"), in.PathOf("reverberation_s"), true);
  } else {
    const ObjectReader surfaces(faults, in.Required("surfaces"), in.PathOf("surfaces"),
                                {"floor", "ceiling", "walls"});
    acoustics.Surfaces = SurfaceFinishes{surfaces.String("floor"), surfaces.String("ceiling"),
                                         surfaces.String("walls")};
  }
  if (in.Has("people")) {
    const json& people = in.Required("people");
    if (people.is_number_integer() || people.is_number_unsigned()) {
      acoustics.People = people.is_number_unsigned() && people.get<std::uint64_t>() > 1000000000u
                             ? 1000000000
                             : static_cast<int>(std::clamp<std::int64_t>(people.get<std::int64_t>(),
                                                                         -1, 1000000000));
    } else {
      faults.Fail(in.PathOf("people"), "ожидается целое число");
    }
  }
  return acoustics;
}

Room ReadRoom(FirstFault& faults, const json& value, const std::string& path) {
  const ObjectReader in(faults, value, path,
                        {"name",
                         "floor",
                         "origin",
                         "outline",
                         "length_m",
                         "width_m",
                         "ceiling_m",
                         "mount",
                         "mount_height_m",
                         "loudspeaker",
                         "tap",
                         "directivity_deg",
                         "vertical_deg",
                         "tilt_deg",
                         "overlap_db",
                         "listening_height_cm",
                         "noise_db",
                         "room_type",
                         "purpose",
                         "head_height_m",
                         "spacing",
                         "line",
                         "count",
                         "loudspeakers",
                         "acoustics",
                         "noise_spectrum_db"});
  Room room;
  room.Name = in.String("name");
  room.Floor = in.String("floor", "");
  if (in.Has("origin")) {
    room.Origin = ReadPlanPoint(faults, in.Required("origin"), in.PathOf("origin"));
  }
  if (in.Has("outline")) {
    for (const char* side : {"length_m", "width_m"}) {
      if (in.Has(side)) {
        faults.Fail(in.PathOf(side), "задается либо outline, либо length_m и width_m");
      }
    }
    const json& corners = in.Array("outline");
    for (std::size_t i = 0; i < corners.size() && !faults.Failed(); ++i) {
      room.Outline.push_back(ReadPlanPoint(faults, corners[i], PlaceOf(in.PathOf("outline"), i)));
    }
    if (corners.size() < 3 && in.Required("outline").is_array()) {
      faults.Fail(in.PathOf("outline"),
                  "ожидается не меньше трех углов (задано " + std::to_string(corners.size()) + ")");
    }
  } else {
    room.LengthM = in.Number("length_m");
    room.WidthM = in.Number("width_m");
  }
  room.CeilingM = in.Number("ceiling_m");
  if (in.Has("loudspeaker")) {
    room.Speaker = ReadLoudspeaker(faults, in.Required("loudspeaker"), in.PathOf("loudspeaker"));
  }
  // A catalogue model brings its mounting type, as a pick in the first page's list does.
  const CatalogueModel* model = ModelOf(room.Speaker);
  const MountType modelMount = model != nullptr ? model->Mount() : MountType::Ceiling;
  room.Mount = in.Choice("mount", kMounts, MountText, modelMount);
  room.MountHeightM = in.OptionalNumber("mount_height_m");
  if (in.Has("tap")) {
    const std::string tap = in.String("tap");
    room.Tap = tap == "1" ? 1 : tap == "1/2" ? 2 : tap == "1/3" ? 3 : 0;
    if (room.Tap == 0) {
      faults.Fail(in.PathOf("tap"), "ожидается «1», «1/2» или «1/3»");
      room.Tap = 1;
    }
  }
  room.DirectivityDeg = in.OptionalNumber("directivity_deg");
  room.VerticalDeg = in.OptionalNumber("vertical_deg");
  room.TiltDeg = in.OptionalNumber("tilt_deg");
  room.OverlapDb = in.Number("overlap_db", room.OverlapDb);
  room.ListeningHeightCm = in.Number("listening_height_cm", room.ListeningHeightCm);
  if (in.Has("noise_db") && in.Has("room_type")) {
    faults.Fail(in.PathOf("room_type"), "задается либо noise_db, либо room_type");
  }
  room.NoiseDb = in.Number("noise_db", room.NoiseDb);
  if (in.Has("room_type")) {
    room.RoomType = in.String("room_type");
    room.NoiseDb = RoomTypeNoiseDb(*room.RoomType).value_or(room.NoiseDb);
  }
  room.Purpose = in.Choice("purpose", kPurposes, PurposeText, room.Purpose);
  room.HeadHeightM = in.Number("head_height_m", room.HeadHeightM);
  room.Spacing = in.Choice("spacing", kSpacings, SpacingText, room.Spacing);
  room.Line = in.String("line", "");
  if (in.Has("count")) {
    const json& count = in.Required("count");
    // Whole numbers only; the checker bounds them. A huge one reads as out of range, not wrapped.
    if (count.is_number_integer() || count.is_number_unsigned()) {
      room.Count = count.is_number_unsigned() && count.get<std::uint64_t>() > 1000000000u
                       ? 1000000000
                       : static_cast<int>(
                             std::clamp<std::int64_t>(count.get<std::int64_t>(), -1, 1000000000));
    } else {
      faults.Fail(in.PathOf("count"), "ожидается целое число");
    }
  }
  if (in.Has("loudspeakers")) {
    const json& speakers = in.Array("loudspeakers");
    for (std::size_t i = 0; i < speakers.size() && !faults.Failed(); ++i) {
      room.Speakers.push_back(
          ReadPlacedSpeaker(faults, speakers[i], PlaceOf(in.PathOf("loudspeakers"), i)));
    }
    if (speakers.empty() && speakers.is_array() && in.Required("loudspeakers").is_array()) {
      faults.Fail(in.PathOf("loudspeakers"), "ожидается хотя бы один громкоговоритель");
    }
  }
  if (in.Has("acoustics")) {
    room.Acoustics = ReadAcoustics(faults, in.Required("acoustics"), in.PathOf("acoustics"));
  }
  if (in.Has("noise_spectrum_db")) {
    room.NoiseSpectrumDb = ReadNumbers(faults, in.Required("noise_spectrum_db"),
                                       in.PathOf("noise_spectrum_db"), false);
  }
  return room;
}

Line ReadLine(FirstFault& faults, const json& value, const std::string& path) {
  const ObjectReader in(faults, value, path,
                        {"id", "name", "voltage_v", "material", "section_mm2", "length_m",
                         "temperature_c", "load", "amplifier_w"});
  Line line;
  line.Id = in.String("id");
  line.Name = in.String("name", "");
  line.VoltageV = in.Number("voltage_v", line.VoltageV);
  line.Material = in.String("material", line.Material);
  line.SectionMm2 = in.Number("section_mm2", line.SectionMm2);
  line.LengthM = in.Number("length_m");
  line.TemperatureC = in.Number("temperature_c", line.TemperatureC);
  line.Load = in.Choice("load", kLoads, LoadText, line.Load);
  line.AmplifierW = in.OptionalNumber("amplifier_w");
  return line;
}

// The format and the version come first: a file that is no project, or a newer one, is not read
// any further.
Status ReadHeader(const ObjectReader& in) {
  const auto fault = [](const char* place, std::string message) {
    return Status(Error{std::move(message), place});
  };
  if (!in.Has("format") || !in.Required("format").is_string() ||
      in.Required("format").get<std::string>() != kProjectFormat) {
    return fault("format", "ожидается «pa-project»: это не файл проекта");
  }
  if (!in.Has("version")) {
    return fault("version", "обязательный ключ не задан");
  }
  const json& version = in.Required("version");
  if (!version.is_number_integer() && !version.is_number_unsigned()) {
    return fault("version", "ожидается целое число");
  }
  if (version.is_number_unsigned() ? version.get<std::uint64_t>() > kProjectVersion
                                   : version.get<std::int64_t>() > kProjectVersion) {
    return fault("version", "версия " + version.dump() + " новее, чем понимает эта программа (" +
                                std::to_string(kProjectVersion) + ")");
  }
  if (version.get<std::int64_t>() < 1) {
    // Versions count from 1; with one version so far there is no range to name.
    return fault("version", kProjectVersion == 1
                                ? std::string("ожидается версия 1")
                                : "ожидается версия от 1 до " + std::to_string(kProjectVersion));
  }
  return {};
}

Result<Project> ReadProject(const json& root) {
  FirstFault faults;
  const ObjectReader in(faults, root, "",
                        {"format", "version", "name", "rules", "intelligibility",
                         "amplifier_headroom", "max_loss_percent", "lines", "rooms"});
  if (faults.Failed()) {
    return faults.Fault();
  }
  if (const Status header = ReadHeader(in); !header) {
    return header.Err();
  }
  Project project;
  project.Name = in.String("name", "");
  project.Rules = in.String("rules", project.Rules);
  project.Intelligibility = in.String("intelligibility", "");
  project.AmplifierHeadroom = in.Number("amplifier_headroom", project.AmplifierHeadroom);
  project.MaxLossPercent = in.Number("max_loss_percent", project.MaxLossPercent);
  if (in.Has("lines")) {
    const json& lines = in.Array("lines");
    for (std::size_t i = 0; i < lines.size() && !faults.Failed(); ++i) {
      project.Lines.push_back(ReadLine(faults, lines[i], PlaceOf("lines", i)));
    }
  }
  const json& rooms = in.Array("rooms");
  for (std::size_t i = 0; i < rooms.size() && !faults.Failed(); ++i) {
    project.Rooms.push_back(ReadRoom(faults, rooms[i], PlaceOf("rooms", i)));
  }
  if (faults.Failed()) {
    return faults.Fault();
  }
  return project;
}

std::string FileReason(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return "файл не найден";
    case EACCES:
    case EPERM:
      return "нет прав на чтение файла";
    case EISDIR:
      return "это папка, а не файл";
    default:
      return "не удалось прочитать файл (системная ошибка " + std::to_string(error) + ")";
  }
}

Error FileError(std::string message) {
  return Error{std::move(message), ""};
}

}  // namespace

Result<Project> ParseProject(std::string_view bytes) {
  Result<json> document = ReadJsonDocument(bytes);
  if (!document) {
    return document.Err();
  }
  Result<Project> project = ReadProject(*document);
  if (!project) {
    return project;
  }
  if (const Status checked = CheckProject(*project); !checked) {
    return checked.Err();
  }
  return project;
}

Result<Project> ReadProjectFile(const std::string& path) {
  // Non-blocking, so that a named pipe in place of the file cannot stall the reader.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return FileError(FileReason(errno));
  }
  struct Closer {
    int Fd;
    ~Closer() { ::close(Fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    return FileError(FileReason(errno));
  }
  if (S_ISDIR(st.st_mode)) {
    return FileError(FileReason(EISDIR));
  }
  if (!S_ISREG(st.st_mode)) {
    return FileError("это не обычный файл");
  }
  if (st.st_size > kMaxFileBytes) {
    return FileError("файл слишком большой (больше 64 МБ)");
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return FileError(FileReason(errno));
    }
    if (n == 0) {
      break;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > static_cast<std::size_t>(kMaxFileBytes)) {
      return FileError("файл слишком большой (больше 64 МБ)");
    }
  }
  return ParseProject(bytes);
}

}  // namespace planner
