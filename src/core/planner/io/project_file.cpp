// The "pa-project" file: JSON read into the project model with every key and value checked,
// written back with the keys in the file's order, and saved through the atomic writer.
#include "core/planner/io/project_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>

#include "core/coverage/coverage_lists.h"
#include "core/line/line_tables.h"
#include "core/planner/io/json_reader.h"
#include "core/planner/model/rule_sets.h"
#include "core/report/report_file.h"

namespace planner {

namespace {

using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

constexpr const char* kFormat = "pa-project";
// Larger than any real building's project by far; a bigger file is refused before it is read.
constexpr off_t kMaxFileBytes = 64 * 1024 * 1024;

// The sizes a room and a line may have: beyond them a room's loudspeakers or map points would
// run into the millions.
constexpr double kMaxRoomSideM = 1000;
constexpr double kMaxCeilingM = 100;
constexpr double kMaxLineLengthM = 1000000;
constexpr double kMaxVoltageV = 1000;
constexpr double kMaxSectionMm2 = 1000;
constexpr double kMinTemperatureC = -70;
constexpr double kMaxTemperatureC = 500;
constexpr double kMaxHeadroom = 10;
constexpr double kMaxPowerW = 100000;

// A fault while reading, thrown inside this file only and returned as a ProjectError.
struct Fault {
  ProjectError Error;
};

[[noreturn]] void Fail(const std::string& path, std::string message) {
  throw Fault{ProjectError{path, 0, 0, std::move(message)}};
}

std::string Join(const std::string& path, const std::string& key) {
  return path.empty() ? key : path + "." + key;
}

std::string Item(const std::string& path, std::size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

// An object's keys must all be known; the reader then takes them one by one.
class ObjectReader {
 public:
  ObjectReader(const json& object, std::string path, std::initializer_list<const char*> keys)
      : object_(object), path_(std::move(path)) {
    if (!object.is_object()) {
      Fail(path_, "ожидается объект");
    }
    const std::set<std::string> known(keys.begin(), keys.end());
    for (const auto& [key, value] : object.items()) {
      if (known.count(key) == 0) {
        Fail(Join(path_, key), "неизвестный ключ");
      }
    }
  }

  const std::string& Path() const { return path_; }
  std::string PathOf(const char* key) const { return Join(path_, key); }
  bool Has(const char* key) const { return object_.contains(key); }

  const json& Required(const char* key) const {
    if (!Has(key)) {
      Fail(PathOf(key), "обязательный ключ не задан");
    }
    return object_.at(key);
  }

  double Number(const char* key) const {
    const json& value = Required(key);
    if (!value.is_number()) {
      Fail(PathOf(key), "ожидается число");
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
      Fail(PathOf(key), "ожидается строка");
    }
    return value.get<std::string>();
  }
  std::string String(const char* key, const std::string& fallback) const {
    return Has(key) ? String(key) : fallback;
  }

  // One of the texts of `choices`, by its index; `fallback` when the key is missing.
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
    Fail(PathOf(key), "ожидается одно из: " + list);
  }

  const json& Array(const char* key) const {
    const json& value = Required(key);
    if (!value.is_array()) {
      Fail(PathOf(key), "ожидается массив");
    }
    return value;
  }

 private:
  const json& object_;
  std::string path_;
};

constexpr std::array<MountType, 4> kMounts{MountType::Ceiling, MountType::Wall,
                                           MountType::RoundHorn, MountType::SquareHorn};
constexpr std::array<RoomPurpose, 3> kPurposes{RoomPurpose::Evacuation, RoomPurpose::Sleeping,
                                               RoomPurpose::Background};
constexpr std::array<LayoutSpacing, 4> kSpacings{
    LayoutSpacing::Calculated, LayoutSpacing::EdgeToEdge, LayoutSpacing::MinimumOverlap,
    LayoutSpacing::CentreToCentre};
constexpr std::array<LineLoadModel, 2> kLoads{LineLoadModel::End, LineLoadModel::Spread};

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

Loudspeaker ReadLoudspeaker(const json& value, const std::string& path) {
  if (value.is_string()) {
    const std::string name = value.get<std::string>();
    const auto model = CatalogueModel::Named(name);
    if (!model) {
      Fail(path, "неизвестная модель громкоговорителя «" + name + "»");
    }
    return *model;
  }
  if (!value.is_object()) {
    Fail(path, "ожидается модель из каталога или объект с power_w и sensitivity_db");
  }
  const ObjectReader in(value, path, {"power_w", "sensitivity_db"});
  SpeakerFigures figures;
  figures.PowerW = in.Number("power_w");
  figures.SensitivityDb = in.Number("sensitivity_db");
  return figures;
}

Room ReadRoom(const json& value, const std::string& path) {
  const ObjectReader in(
      value, path,
      {"name", "length_m", "width_m", "ceiling_m", "mount", "mount_height_m", "loudspeaker", "tap",
       "directivity_deg", "vertical_deg", "tilt_deg", "overlap_db", "listening_height_cm",
       "noise_db", "room_type", "purpose", "head_height_m", "spacing", "line"});
  Room room;
  room.Name = in.String("name");
  room.LengthM = in.Number("length_m");
  room.WidthM = in.Number("width_m");
  room.CeilingM = in.Number("ceiling_m");
  if (in.Has("loudspeaker")) {
    room.Speaker = ReadLoudspeaker(in.Required("loudspeaker"), in.PathOf("loudspeaker"));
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
      Fail(in.PathOf("tap"), "ожидается «1», «1/2» или «1/3»");
    }
  }
  room.DirectivityDeg = in.OptionalNumber("directivity_deg");
  room.VerticalDeg = in.OptionalNumber("vertical_deg");
  room.TiltDeg = in.OptionalNumber("tilt_deg");
  room.OverlapDb = in.Number("overlap_db", room.OverlapDb);
  room.ListeningHeightCm = in.Number("listening_height_cm", room.ListeningHeightCm);
  if (in.Has("noise_db") && in.Has("room_type")) {
    Fail(in.PathOf("room_type"), "задается либо noise_db, либо room_type");
  }
  room.NoiseDb = in.Number("noise_db", room.NoiseDb);
  if (in.Has("room_type")) {
    room.RoomType = in.String("room_type");
    for (const RoomType& type : RoomTypes()) {
      if (type.Name == *room.RoomType) {
        room.NoiseDb = type.Noise;
      }
    }
  }
  room.Purpose = in.Choice("purpose", kPurposes, PurposeText, room.Purpose);
  room.HeadHeightM = in.Number("head_height_m", room.HeadHeightM);
  room.Spacing = in.Choice("spacing", kSpacings, SpacingText, room.Spacing);
  room.Line = in.String("line", "");
  return room;
}

Line ReadLine(const json& value, const std::string& path) {
  const ObjectReader in(value, path,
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

Project ReadProject(const json& root) {
  const ObjectReader in(root, "",
                        {"format", "version", "name", "rules", "amplifier_headroom",
                         "max_loss_percent", "lines", "rooms"});
  if (!in.Has("format") || !in.Required("format").is_string() || in.String("format") != kFormat) {
    Fail("format", "ожидается «pa-project»: это не файл проекта");
  }
  const json& version = in.Required("version");
  if (!version.is_number_integer() && !version.is_number_unsigned()) {
    Fail("version", "ожидается целое число");
  }
  if (version.is_number_unsigned() ? version.get<std::uint64_t>() > kProjectVersion
                                   : version.get<std::int64_t>() > kProjectVersion) {
    Fail("version", "версия " + version.dump() + " новее, чем понимает эта программа (" +
                        std::to_string(kProjectVersion) + ")");
  }
  if (version.get<std::int64_t>() < 1) {
    Fail("version", "ожидается целое число от 1 до " + std::to_string(kProjectVersion));
  }
  Project project;
  project.Name = in.String("name", "");
  project.Rules = in.String("rules", project.Rules);
  project.AmplifierHeadroom = in.Number("amplifier_headroom", project.AmplifierHeadroom);
  project.MaxLossPercent = in.Number("max_loss_percent", project.MaxLossPercent);
  if (in.Has("lines")) {
    const json& lines = in.Array("lines");
    for (std::size_t i = 0; i < lines.size(); ++i) {
      project.Lines.push_back(ReadLine(lines[i], Item("lines", i)));
    }
  }
  const json& rooms = in.Array("rooms");
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    project.Rooms.push_back(ReadRoom(rooms[i], Item("rooms", i)));
  }
  return project;
}

// Value checks, shared by the reader and by projects edited in memory.
class Checker {
 public:
  void Finite(const std::string& path, double v) const {
    if (!std::isfinite(v)) {
      Fail(path, "ожидается число");
    }
  }
  void Positive(const std::string& path, double v, double upper) const {
    if (!std::isfinite(v) || v <= 0) {
      Fail(path, "ожидается положительное число");
    }
    if (v > upper) {
      Fail(path, "ожидается положительное число не больше " + Text(upper));
    }
  }
  void Between(const std::string& path, double v, double lower, double upper) const {
    if (!std::isfinite(v) || v < lower || v > upper) {
      Fail(path, "ожидается число от " + Text(lower) + " до " + Text(upper));
    }
  }
  static std::string Text(double v) {
    json number = v;
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
      number = static_cast<std::int64_t>(v);
    }
    return number.dump();
  }
};

void CheckRoom(const Room& room, const std::string& path, const std::set<std::string>& lineIds) {
  const Checker c;
  const auto at = [&path](const char* key) { return Join(path, key); };
  if (room.Name.empty()) {
    Fail(at("name"), "ожидается непустая строка");
  }
  c.Positive(at("length_m"), room.LengthM, kMaxRoomSideM);
  c.Positive(at("width_m"), room.WidthM, kMaxRoomSideM);
  c.Positive(at("ceiling_m"), room.CeilingM, kMaxCeilingM);
  if (room.MountHeightM) {
    c.Positive(at("mount_height_m"), *room.MountHeightM, kMaxCeilingM);
    if (*room.MountHeightM > room.CeilingM) {
      Fail(at("mount_height_m"), "громкоговоритель не может быть выше потолка");
    }
  }
  if (const CatalogueModel* model = ModelOf(room.Speaker)) {
    if (model->Mount() != room.Mount) {
      Fail(at("mount"),
           "модель " + model->Name() + " устанавливается как «" + MountText(model->Mount()) + "»");
    }
  } else {
    const SpeakerFigures& figures = FiguresOf(room.Speaker);
    c.Positive(at("loudspeaker.power_w"), figures.PowerW, kMaxPowerW);
    c.Finite(at("loudspeaker.sensitivity_db"), figures.SensitivityDb);
  }
  if (room.Tap < 1 || room.Tap > 3) {
    Fail(at("tap"), "ожидается «1», «1/2» или «1/3»");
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
    bool known = false;
    for (const RoomType& type : RoomTypes()) {
      known = known || type.Name == *room.RoomType;
    }
    if (!known) {
      Fail(at("room_type"), "неизвестный тип помещения «" + *room.RoomType + "»");
    }
  }
  c.Positive(at("head_height_m"), room.HeadHeightM, kMaxCeilingM);
  if (room.Purpose == RoomPurpose::Sleeping && room.HeadHeightM >= room.CeilingM) {
    Fail(at("head_height_m"), "высота головы должна быть ниже потолка");
  }
  if (!room.Line.empty() && lineIds.count(room.Line) == 0) {
    Fail(at("line"), "линия «" + room.Line + "» не описана в lines");
  }
}

void CheckLine(const Line& line, const std::string& path) {
  const Checker c;
  const auto at = [&path](const char* key) { return Join(path, key); };
  if (line.Id.empty()) {
    Fail(at("id"), "ожидается непустая строка");
  }
  c.Positive(at("voltage_v"), line.VoltageV, kMaxVoltageV);
  bool known = false;
  std::string names;
  for (const MaterialRow& row : kMaterials) {
    known = known || row.Name == line.Material;
    names += (names.empty() ? "" : ", ") + std::string(row.Name);
  }
  if (!known) {
    Fail(at("material"), "ожидается материал из таблицы: " + names);
  }
  c.Positive(at("section_mm2"), line.SectionMm2, kMaxSectionMm2);
  c.Between(at("length_m"), line.LengthM, 0, kMaxLineLengthM);
  c.Between(at("temperature_c"), line.TemperatureC, kMinTemperatureC, kMaxTemperatureC);
  if (line.AmplifierW) {
    c.Positive(at("amplifier_w"), *line.AmplifierW, kMaxPowerW * 100);
  }
}

void Check(const Project& project) {
  const Checker c;
  if (!FindRuleSet(project.Rules)) {
    std::string ids;
    for (const RuleSet& set : RuleSets()) {
      ids += (ids.empty() ? "" : ", ") + std::string(set.Id);
    }
    Fail("rules", "неизвестный набор правил «" + project.Rules + "» (есть: " + ids + ")");
  }
  c.Between("amplifier_headroom", project.AmplifierHeadroom, 1, kMaxHeadroom);
  if (!std::isfinite(project.MaxLossPercent) || project.MaxLossPercent <= 0 ||
      project.MaxLossPercent >= 100) {
    Fail("max_loss_percent", "ожидается число больше 0 и меньше 100");
  }
  std::set<std::string> ids;
  for (std::size_t i = 0; i < project.Lines.size(); ++i) {
    const std::string path = Item("lines", i);
    CheckLine(project.Lines[i], path);
    if (!ids.insert(project.Lines[i].Id).second) {
      Fail(Join(path, "id"), "линия «" + project.Lines[i].Id + "» уже описана");
    }
  }
  for (std::size_t i = 0; i < project.Rooms.size(); ++i) {
    CheckRoom(project.Rooms[i], Item("rooms", i), ids);
  }
}

// Whole values are written as whole numbers, so that a file reads as it was typed.
ordered_json NumberValue(double v) {
  if (v == std::floor(v) && std::fabs(v) < 1e15) {
    return static_cast<std::int64_t>(v);
  }
  return v;
}

ordered_json RoomValue(const Room& room) {
  ordered_json out;
  out["name"] = room.Name;
  out["length_m"] = NumberValue(room.LengthM);
  out["width_m"] = NumberValue(room.WidthM);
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

}  // namespace

std::string ErrorText(const ProjectError& error, std::string_view sourceName) {
  std::string text(sourceName);
  if (error.LineNo > 0) {
    text += ':';
    text += std::to_string(error.LineNo);
    text += ':';
    text += std::to_string(error.Column);
  } else if (!error.Path.empty()) {
    text += ": ";
    text += error.Path;
  }
  text += ": ";
  text += error.Message;
  return text;
}

ProjectOrError ParseProject(std::string_view bytes) {
  auto document = ReadJsonDocument(bytes);
  if (auto* error = std::get_if<ProjectError>(&document)) {
    return *error;
  }
  try {
    Project project = ReadProject(std::get<json>(document));
    Check(project);
    return project;
  } catch (const Fault& fault) {
    return fault.Error;
  }
}

ProjectOrError ReadProjectFile(const std::string& path) {
  // Non-blocking, so that a named pipe in place of the file cannot stall the reader.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return ProjectError{"", 0, 0, FileReason(errno)};
  }
  struct Closer {
    int Fd;
    ~Closer() { ::close(Fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    return ProjectError{"", 0, 0, FileReason(errno)};
  }
  if (S_ISDIR(st.st_mode)) {
    return ProjectError{"", 0, 0, FileReason(EISDIR)};
  }
  if (!S_ISREG(st.st_mode)) {
    return ProjectError{"", 0, 0, "это не обычный файл"};
  }
  if (st.st_size > kMaxFileBytes) {
    return ProjectError{"", 0, 0, "файл слишком большой (больше 64 МБ)"};
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return ProjectError{"", 0, 0, FileReason(errno)};
    }
    if (n == 0) {
      break;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > static_cast<std::size_t>(kMaxFileBytes)) {
      return ProjectError{"", 0, 0, "файл слишком большой (больше 64 МБ)"};
    }
  }
  return ParseProject(bytes);
}

std::optional<ProjectError> ValidateProject(const Project& project) {
  try {
    Check(project);
  } catch (const Fault& fault) {
    return fault.Error;
  }
  return std::nullopt;
}

std::string SerializeProject(const Project& project) {
  ordered_json out;
  out["format"] = kFormat;
  out["version"] = kProjectVersion;
  out["name"] = project.Name;
  out["rules"] = project.Rules;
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

std::optional<std::string> SaveProjectFile(const std::string& path, const Project& project) {
  if (const auto error = ValidateProject(project)) {
    return "Проект не сохранен: " + ErrorText(*error, path);
  }
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") {
    return "Не удалось записать файл " + path + ": не задано имя файла.";
  }
  return WriteFileReplacing(slash == 0 ? "/" : folder, name, SerializeProject(project));
}

}  // namespace planner
