// pa-plan import plan.dxf --layer ROOMS [--names-layer TEXTS] [--units mm|cm|m] [--ceiling 3.0]
// [--floor NAME] -o project.json: every closed polyline of the layer becomes a room with that
// outline. Without --layer the drawing's layers are listed with what they hold. Exit codes: 0
// done, 2 a usage error, a drawing that cannot be read, nothing to import or a file not written.
#include "cli/import_command.h"

#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/help_formatter.h"
#include "core/numbers/numbers.h"
#include "core/planner/export/shown_text.h"
#include "core/planner/export/staged_files.h"
#include "core/planner/import/dxf_reader.h"
#include "core/planner/import/plan_import.h"
#include "core/planner/import/plan_layers.h"
#include "core/planner/import/plan_rooms.h"
#include "core/planner/io/project_file.h"

namespace cli {
namespace {

constexpr int kExitOk = 0;
constexpr int kExitUsage = 2;

int Fail(const std::string& reason) {
  std::string line;
  for (const char c : reason) {
    line += c == '\n' || c == '\r' ? ' ' : c;
  }
  std::fprintf(stderr, "pa-plan: %s\n", planner::ShownText(line).c_str());
  return kExitUsage;
}

// Lines on stdout, a name's control and direction characters shown by their codes.
void Print(const std::string& text) {
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::size_t stop = end == std::string::npos ? text.size() : end;
    std::fputs(planner::ShownText(text.substr(start, stop - start)).c_str(), stdout);
    std::fputc('\n', stdout);
    start = stop + 1;
  }
}

// Whether the two paths name one file (by device and inode), the second one existing or not.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The drawing's name without its folder and extension: the project's name.
std::string StemOf(const std::string& path) {
  std::string name =
      path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
  if (const std::size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) {
    name.resize(dot);
  }
  return name;
}

}  // namespace

int RunImport(int argc, char** argv) {
  CLI::App app{
      "Помещения из плана архитектора (DXF): каждая замкнутая полилиния слоя "
      "становится помещением с этим контуром.",
      "pa-plan import"};
  app.formatter(std::make_shared<HelpFormatter>());
  app.get_formatter()->label("Usage", "Запуск");
  app.get_formatter()->label("Positionals", "Аргументы");
  app.get_formatter()->label("Options", "Параметры");
  app.get_formatter()->label("REQUIRED", "обязательно");
  app.get_formatter()->label("TEXT", "ТЕКСТ");
  app.get_formatter()->label("OPTIONS", "ПАРАМЕТРЫ");
  app.option_defaults()->group("Параметры");
  app.set_help_flag("-h,--help", "Показать эту справку и выйти");

  std::string drawingPath;
  std::string layer;
  std::string namesLayer;
  std::string units;
  double ceiling = 3.0;
  std::string floor;
  std::string output;
  app.add_option("plan", drawingPath, "Чертеж плана (.dxf, текстовый)")
      ->required()
      ->type_name("ФАЙЛ");
  app.add_option("--layer", layer,
                 "Слой с контурами помещений (замкнутые полилинии); без него — список слоев")
      ->type_name("СЛОЙ");
  app.add_option("--names-layer", namesLayer, "Слой с названиями помещений (TEXT, MTEXT)")
      ->type_name("СЛОЙ");
  app.add_option("--units", units, "Единицы чертежа, если в нем они не указаны или неверны")
      ->type_name("mm|cm|m")
      ->check(CLI::IsMember({"mm", "cm", "m"}));
  app.add_option("--ceiling", ceiling, "Высота потолка помещений, м (3 по умолчанию)")
      ->type_name("ЧИСЛО");
  app.add_option("--floor", floor, "Этаж помещений (название)")->type_name("ТЕКСТ");
  app.add_option("-o,--output", output, "Файл проекта, который будет записан")->type_name("ФАЙЛ");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return kExitOk;
  } catch (const CLI::ParseError& e) {
    const std::string what = e.what();
    if (dynamic_cast<const CLI::RequiredError*>(&e) != nullptr) {
      return Fail("не указан чертеж; справка: pa-plan import --help");
    }
    const std::size_t colon = what.find(':');
    const std::string option = colon == std::string::npos ? "" : " " + what.substr(0, colon);
    if (dynamic_cast<const CLI::ValidationError*>(&e) != nullptr ||
        dynamic_cast<const CLI::ConversionError*>(&e) != nullptr) {
      return Fail("недопустимое значение параметра" + option + "; справка: pa-plan import --help");
    }
    return Fail("неверная командная строка (" + what + "); справка: pa-plan import --help");
  }

  const planner::Result<planner::DxfDrawing> drawing = planner::ReadDxfFile(drawingPath);
  if (!drawing) {
    return Fail(drawing.Err().Text());
  }
  if (layer.empty()) {
    const std::vector<planner::PlanLayer> layers = planner::PlanLayers(*drawing);
    Print(planner::PlanLayersText(layers));
    for (const planner::PlanLayer& each : layers) {
      if (each.ClosedPolylines > 0) {
        Print("Помещения: pa-plan import " + drawingPath +
              " --layer СЛОЙ [--names-layer СЛОЙ] -o ПРОЕКТ.json\n");
        break;
      }
    }
    return kExitOk;
  }
  if (output.empty()) {
    return Fail("не указан файл проекта (-o ФАЙЛ)");
  }
  if (!(ceiling > 0) || !std::isfinite(ceiling)) {
    return Fail("--ceiling: ожидается положительное число метров");
  }
  if (SameFile(output, drawingPath)) {
    return Fail(output + ": это сам чертеж, проект не может его заменить");
  }

  planner::PlanImportOptions options;
  options.Layer = layer;
  options.NamesLayer = namesLayer;
  options.Units = planner::PlanUnitOf(units);
  const planner::Result<planner::PlanImport> plan = planner::ImportPlan(*drawing, options);
  if (!plan) {
    const bool unitsFault = plan.Err().Message.find("единиц") != std::string::npos;
    return Fail(drawingPath + ": " + plan.Err().Message +
                (unitsFault ? "; укажите их: --units mm, cm или m" : ""));
  }

  const NumberLocale shown{",", ""};
  for (const std::string& line : plan->Report) {
    Print("Не взято: " + line + "\n");
  }
  if (plan->Rooms.empty()) {
    return Fail(drawingPath + ": на слое «" + layer +
                "» нет ни одного годного контура помещения, файл проекта не записан");
  }

  planner::Project project;
  project.Name = StemOf(drawingPath);
  // A room the project could not hold (a corner past the coordinates' bounds, a room longer than
  // the planner calculates) is left out and told, as the drawing's other leftovers are.
  std::vector<planner::PlanRoom> kept;
  std::vector<planner::Room> rooms;
  {
    std::vector<planner::Room> made = planner::RoomsOfPlan(project, *plan, ceiling, floor);
    for (std::size_t i = 0; i < made.size(); ++i) {
      planner::Project alone;
      alone.Rooms = {made[i]};
      if (const planner::Status checked = planner::CheckProject(alone); !checked) {
        std::string place = checked.Err().Place;
        if (place.rfind("rooms[0].", 0) == 0) {
          place.erase(0, std::string("rooms[0].").size());
        }
        Print("Не взято: " + made[i].Name + ", начало (" +
              FormatNumber(plan->Rooms[i].Origin.X, shown) + "; " +
              FormatNumber(plan->Rooms[i].Origin.Y, shown) +
              ") м: " + (place.empty() ? "" : place + ": ") + checked.Err().Message + "\n");
        continue;
      }
      kept.push_back(plan->Rooms[i]);
      rooms.push_back(std::move(made[i]));
    }
  }
  if (rooms.empty()) {
    return Fail(drawingPath + ": на слое «" + layer +
                "» нет ни одного контура, который проект может принять, файл проекта не записан");
  }
  project.Rooms = std::move(rooms);
  if (const planner::Status checked = planner::CheckProject(project); !checked) {
    return Fail(checked.Err().Text());
  }
  planner::StagedFiles files;
  files.Protect(drawingPath);
  if (planner::Status staged = files.AddFile(output, planner::SerializeProject(project)); !staged) {
    return Fail(staged.Err().Text());
  }
  if (planner::Status committed = files.Commit(); !committed) {
    return Fail(committed.Err().Text());
  }
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const planner::PlanRoom& found = kept[i];
    Print(project.Rooms[i].Name + ": " + FormatFixed(found.AreaM2, 2, shown) + " м², углов " +
          std::to_string(found.Outline.size()) + ", начало (" +
          FormatNumber(found.Origin.X, shown) + "; " + FormatNumber(found.Origin.Y, shown) +
          ") м\n");
  }
  Print("Помещений: " + std::to_string(project.Rooms.size()) + " (единицы чертежа: " +
        planner::PlanUnitText(plan->Unit) + "), записано в " + output + "\n");
  return kExitOk;
}

}  // namespace cli
