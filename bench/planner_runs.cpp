// pa-plan itself on generated buildings of 1,000 and 10,000 rooms (100,000 with --big): the time
// and peak memory of the plain run, of --json, and of the plans and the report, each against the
// plain run of the same building on the same cores. The projects are written once into the data
// folder (the build folder's), the plans into folders there, removed after each run.
//
//   planner_runs PA-PLAN DATA-FOLDER [--big]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/planner/io/project_file.h"
#include "generated_building.h"

namespace {

namespace fs = std::filesystem;

struct Run {
  double Seconds = 0;
  double PeakMb = 0;
  bool Ok = false;
};

// One pa-plan run in a child process, its output thrown away; wall time and the child's own peak
// resident size.
Run Time(const std::string& paPlan, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string program = paPlan;
  argv.push_back(program.data());
  std::vector<std::string> copies = args;
  for (std::string& arg : copies) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || ::wait4(child, &status, 0, &usage) != child) {
    return {};
  }
  Run run;
  run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.PeakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  run.Ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

Run Best(const std::string& paPlan, const std::vector<std::string>& args, int runs) {
  Run best;
  for (int i = 0; i < runs; ++i) {
    const Run run = Time(paPlan, args);
    if (i == 0 || run.Seconds < best.Seconds) {
      best = run;
    }
  }
  return best;
}

void Row(const char* label, const Run& run, const Run& plain) {
  std::printf("%-34s %9.2f %10.1f %12.2f%s\n", label, run.Seconds, run.PeakMb,
              run.Seconds / plain.Seconds, run.Ok ? "" : "   (failed)");
}

// A folder for one export's plans, empty.
std::string Fresh(const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder.string();
}

void Building(const std::string& paPlan, const fs::path& data, int rooms, bool exports) {
  const fs::path project = data / ("building-" + std::to_string(rooms) + ".json");
  if (!fs::exists(project)) {
    if (const planner::Status saved =
            planner::SaveProjectFile(project.string(), planner::bench::Building(rooms));
        !saved) {
      std::fprintf(stderr, "%s\n", saved.Err().Text().c_str());
      return;
    }
  }
  const int runs = rooms <= 1000 ? 3 : 1;
  const std::string file = project.string();
  std::printf("\n%d rooms                            time, s   peak, MB   × plain run\n", rooms);
  const Run plain = Best(paPlan, {file}, runs);
  Row("plain tables", plain, plain);
  Row("--json", Best(paPlan, {"--json", file}, runs), plain);
  if (!exports) {
    return;
  }
  const fs::path plans = data / "plans";
  const std::string folder = Fresh(plans);
  if (rooms <= 1000) {
    Row("--svg (one plan per room)", Best(paPlan, {"--svg", folder, file}, runs), plain);
    Fresh(plans);
    Row("--pdf (the report)", Best(paPlan, {"--pdf", (plans / "report.pdf").string(), file}, runs),
        plain);
    Fresh(plans);
  }
  Row("--dxf (one drawing per room)", Best(paPlan, {"--dxf", folder, file}, runs), plain);
  fs::remove_all(plans);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "planner_runs PA-PLAN DATA-FOLDER [--big]\n");
    return 2;
  }
  const bool big = argc > 3 && std::strcmp(argv[3], "--big") == 0;
  const fs::path data = argv[2];
  fs::create_directories(data);
  std::printf("pa-plan on generated buildings, all %u cores, best of three at 1,000 rooms\n",
              std::max(1u, std::thread::hardware_concurrency()));
  if (big) {
    Building(argv[1], data, 100000, false);
    return 0;
  }
  Building(argv[1], data, 1000, true);
  Building(argv[1], data, 10000, true);
  return 0;
}
