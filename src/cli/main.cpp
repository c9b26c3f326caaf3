// pa-plan: evaluates a building project and prints its rooms, lines, checks and bill, as tables
// or as JSON, and writes the exports asked for. Exit codes: 0 done, 1 a check failed (with
// --check), 2 a usage error, a file that cannot be read or an export that cannot be written (one
// line on stderr).
#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/help_formatter.h"
#include "cli/import_command.h"
#include "core/planner/evaluate/evaluate.h"
#include "core/planner/evaluate/run_budget.h"
#include "core/planner/export/export_list.h"
#include "core/planner/export/export_targets.h"
#include "core/planner/export/exporters.h"
#include "core/planner/export/shown_text.h"
#include "core/planner/io/project_file.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitCheckFailed = 1;
constexpr int kExitUsage = 2;

// One line on stderr: the program's name, then the reason. Line breaks inside the reason become
// blanks, so that a script reading stderr gets exactly one line.
int Fail(const std::string& reason) {
  std::string line;
  for (const char c : reason) {
    if (c == '\r') {
      continue;
    }
    line += c == '\n' ? ' ' : c;
  }
  // Names from the project reach the terminal with their control and direction characters shown.
  std::fprintf(stderr, "pa-plan: %s\n", planner::ShownText(line).c_str());
  return kExitUsage;
}

std::string UsageReason(const CLI::ParseError& e) {
  const std::string what = e.what();
  if (dynamic_cast<const CLI::RequiredError*>(&e) != nullptr) {
    return "не указан файл проекта";
  }
  if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr) {
    const std::size_t at = what.find(':');
    return "неизвестный параметр или лишний аргумент" +
           (at == std::string::npos ? std::string() : what.substr(at));
  }
  // The library's texts begin with the option's name: "--threads: Value x not in range …".
  const std::size_t colon = what.find(':');
  const std::string option = colon == std::string::npos ? "" : " " + what.substr(0, colon);
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr) {
    return "у параметра" + option + " нет значения или их слишком много";
  }
  if (dynamic_cast<const CLI::ConversionError*>(&e) != nullptr ||
      dynamic_cast<const CLI::ValidationError*>(&e) != nullptr) {
    return "недопустимое значение параметра" + option;
  }
  return "неверная командная строка";
}

// Progress on a terminal: "Помещения: 12 из 1000", then the plans and the report's pages the
// same way, at most ten times a second, each line wiped when its work ends. Nothing at all when
// stderr is not a terminal, so that pipes and scripts see no difference.
class Progress {
 public:
  explicit Progress(bool shown) : shown_(shown) {}
  void operator()(std::string_view what, std::size_t done, std::size_t total) {
    if (!shown_) {
      return;
    }
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard<std::mutex> lock(mutex_);
    if (done != total && what == what_ && now - last_ < std::chrono::milliseconds(100)) {
      return;
    }
    last_ = now;
    what_ = what;
    std::fprintf(stderr, "\r\033[K%.*s: %zu из %zu", static_cast<int>(what.size()), what.data(),
                 done, total);
    std::fflush(stderr);
    written_ = true;
  }
  // Wipes the progress line before anything else is printed.
  void Finish() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (written_) {
      std::fprintf(stderr, "\r\033[K");
      std::fflush(stderr);
    }
    written_ = false;
    what_ = {};
  }

 private:
  bool shown_;
  std::string_view what_;
  bool written_ = false;
  std::mutex mutex_;
  std::chrono::steady_clock::time_point last_{};
};

}  // namespace

int main(int argc, char** argv) {
  // A closed pipe on stdout is reported as a failed write, not a silent death.
  ::signal(SIGPIPE, SIG_IGN);

  // `pa-plan import …` makes a project of an architect's plan (a project named "import" is read
  // as ./import).
  if (argc > 1 && std::string_view(argv[1]) == "import") {
    return cli::RunImport(argc - 1, argv + 1);
  }

  CLI::App app{"Расчет системы оповещения здания по файлу проекта (pa-project, JSON).", "pa-plan"};
  app.formatter(std::make_shared<cli::HelpFormatter>());
  app.get_formatter()->label("Usage", "Запуск");
  app.get_formatter()->label("Positionals", "Аргументы");
  app.get_formatter()->label("Options", "Параметры");
  app.get_formatter()->label("REQUIRED", "обязательно");
  app.get_formatter()->label("TEXT", "ТЕКСТ");
  app.get_formatter()->label("UINT", "ЧИСЛО");
  app.get_formatter()->label("OPTIONS", "ПАРАМЕТРЫ");
  app.option_defaults()->group("Параметры");
  app.set_help_flag("-h,--help", "Показать эту справку и выйти");

  std::string projectPath;
  bool asJson = false;
  bool check = false;
  bool quiet = false;
  unsigned threads = 0;
  app.add_option("project", projectPath, "Файл проекта (.json)")->required()->type_name("ФАЙЛ");
  app.add_flag("--json", asJson, "Вывести результаты в JSON вместо таблиц");
  app.add_flag("--check", check, "Завершиться с кодом 1, если не выполнена хотя бы одна проверка");
  app.add_option("--threads", threads, "Число потоков расчета (0 — все ядра)")
      ->type_name("ЧИСЛО")
      ->check(CLI::Range(0u, 1024u).description("от 0 до 1024"));
  app.add_flag("-q,--quiet", quiet, "Не показывать ход расчета");
  bool noLimit = false;
  app.add_flag("--no-limit", noLimit,
               "Считать и проект, карты уровня которого требуют больше 10¹² пар «точка × "
               "громкоговоритель» (часы работы и много памяти)");
  bool building = false;
  app.add_flag("--building", building,
               "С --dxf: один чертеж на этаж, все помещения на своих местах в координатах этажа");
  // One option per export the command line offers, in the list's order; CLI11 keeps a reference
  // to each target, so the vector is sized once and never grows.
  std::vector<std::pair<planner::ExportKind, std::string>> targets;
  for (const planner::ExportEntry& entry : planner::ExportList()) {
    if (!entry.CommandLineHelp.empty()) {
      targets.emplace_back(entry.Kind, std::string());
    }
  }
  for (auto& [kind, target] : targets) {
    const planner::ExportEntry& entry = planner::ExportOf(kind);
    app.add_option("--" + std::string(entry.Key), target, std::string(entry.CommandLineHelp))
        ->type_name(entry.Folder ? "ПАПКА" : "ФАЙЛ");
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return kExitOk;
  } catch (const CLI::ParseError& e) {
    return Fail(UsageReason(e) + "; справка: pa-plan --help");
  }

  // An empty target would mean the current folder, or no file at all: neither is what was meant.
  for (const auto& [kind, target] : targets) {
    const planner::ExportEntry& entry = planner::ExportOf(kind);
    if (app.count("--" + std::string(entry.Key)) > 0 && target.empty()) {
      return Fail("--" + std::string(entry.Key) + ": " +
                  (entry.Folder ? "не указана папка" : "не указан файл") +
                  "; справка: pa-plan --help");
    }
  }

  if (building && app.count("--dxf") == 0) {
    return Fail("--building: нужен --dxf ПАПКА; справка: pa-plan --help");
  }

  const planner::Result<planner::Project> read = planner::ReadProjectFile(projectPath);
  if (!read) {
    return Fail(planner::ErrorText(read.Err(), projectPath));
  }
  const planner::Project& project = *read;

  if (const double pairs = planner::MapPairs(project); pairs > planner::kMaxMapPairs && !noLimit) {
    return Fail(projectPath + ": " + planner::MapPairsText(pairs) +
                "; чтобы все же начать его, добавьте --no-limit");
  }

  Progress progress(!quiet && ::isatty(STDERR_FILENO) == 1);
  planner::EvaluateOptions options;
  options.Threads = threads;
  options.Progress = [&progress](std::size_t done, std::size_t total) {
    progress("Помещения", done, total);
  };
  const planner::ProjectResults results = planner::Evaluate(project, options);
  progress.Finish();

  // The files come before the printed results, so that a failed export never looks like a
  // finished run to a script reading stdout.
  std::vector<planner::ExportRequest> requests;
  for (const auto& [kind, target] : targets) {
    if (app.count("--" + std::string(planner::ExportOf(kind).Key)) > 0) {
      const bool storeys = building && kind == planner::ExportKind::Dxf;
      requests.push_back({storeys ? planner::ExportKind::BuildingDxf : kind, target});
    }
  }
  planner::ExportOptions exportOptions;
  exportOptions.Threads = threads;
  exportOptions.Progress = [&progress](std::string_view what, std::size_t done, std::size_t total) {
    progress(what, done, total);
  };
  const planner::Status written =
      planner::WriteExports(requests, project, results, projectPath, exportOptions);
  progress.Finish();
  if (!written) {
    return Fail(written.Err().Text());
  }

  // The JSON and the tables go out as they are written, never held whole: a large project's
  // text is many times the size of its results.
  const auto out = [](std::string_view piece) {
    return std::fwrite(piece.data(), 1, piece.size(), stdout) == piece.size();
  };
  const bool printed =
      (asJson ? planner::WriteJson(results, out, threads) : planner::WriteText(results, out)) &&
      std::fflush(stdout) == 0;
  if (!printed) {
    return Fail("не удалось вывести результаты");
  }
  return check && !results.AllOk() ? kExitCheckFailed : kExitOk;
}
