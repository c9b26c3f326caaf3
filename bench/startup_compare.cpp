// Compares the calculator's start-up with a bare Qt window of as many widgets: wall time and peak
// resident size (median of several runs each, taken in turn), and instructions under callgrind,
// which repeat to a few hundredths of a percent where wall time on a shared machine does not.
// Usage: startup_compare CALCULATOR BARE [RUNS]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct RunResult {
  double WallMs = 0;
  double PeakMb = 0;
};

// Runs the program to its end with stdout going to `out` (a path), and returns what it cost.
std::optional<RunResult> Run(const std::vector<std::string>& args, const std::string& out) {
  std::vector<char*> argv;
  for (const auto& a : args) {
    argv.push_back(const_cast<char*>(a.c_str()));
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    return std::nullopt;
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  const auto end = std::chrono::steady_clock::now();
  return RunResult{std::chrono::duration<double, std::milli>(end - start).count(),
                   static_cast<double>(usage.ru_maxrss) / 1024.0};
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// The instructions the program executes from its start to its end, counted by callgrind.
std::optional<double> Instructions(std::vector<std::string> args, const std::string& scratch) {
  const std::string profile = scratch + ".callgrind";
  args.insert(args.begin(), {"valgrind", "--tool=callgrind", "--callgrind-out-file=" + profile});
  if (!Run(args, scratch)) {
    return std::nullopt;
  }
  const std::string text = ReadAll(profile);
  std::remove(profile.c_str());
  const auto at = text.find("\nsummary:");
  if (at == std::string::npos) {
    return std::nullopt;
  }
  return std::strtod(text.c_str() + at + 9, nullptr);
}

void Row(const char* what, double calculator, double bare, int precision) {
  std::printf("%-28s %12.*f %12.*f %8.3f\n", what, precision, calculator, precision, bare,
              bare > 0 ? calculator / bare : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s CALCULATOR BARE [RUNS]\n", argv[0]);
    return 2;
  }
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  char scratchPattern[] = "/tmp/pacalc-startup-XXXXXX";
  const int fd = mkstemp(scratchPattern);
  if (fd < 0) {
    return 1;
  }
  close(fd);
  const std::string scratch = scratchPattern;

  // The calculator prints how many widgets its window holds; the bare window gets as many.
  if (!Run({argv[1]}, scratch)) {
    std::fprintf(stderr, "startup_compare: %s did not start\n", argv[1]);
    return 1;
  }
  const std::string widgets = std::to_string(std::atoll(ReadAll(scratch).c_str()));
  const std::vector<std::string> calculator = {argv[1]};
  const std::vector<std::string> bare = {argv[2], widgets};

  std::vector<double> wall[2], peak[2];
  for (int i = 0; i < runs; ++i) {
    int which = 0;
    for (const auto* args : {&calculator, &bare}) {
      const auto result = Run(*args, scratch);
      if (!result) {
        std::fprintf(stderr, "startup_compare: %s failed\n", (*args)[0].c_str());
        return 1;
      }
      wall[which].push_back(result->WallMs);
      peak[which].push_back(result->PeakMb);
      ++which;
    }
  }

  std::printf("Start-up to the first paint, offscreen, %s widgets, median of %d runs\n",
              widgets.c_str(), runs);
  std::printf("%-28s %12s %12s %8s\n", "", "calculator", "bare window", "ratio");
  Row("wall time, ms", Median(wall[0]), Median(wall[1]), 1);
  Row("peak resident size, MB", Median(peak[0]), Median(peak[1]), 1);
  const auto calcIr = Instructions(calculator, scratch);
  const auto bareIr = Instructions(bare, scratch);
  if (calcIr && bareIr) {
    Row("instructions (callgrind), M", *calcIr / 1e6, *bareIr / 1e6, 1);
  } else {
    std::printf("%-28s %12s %12s\n", "instructions (callgrind), M", "n/a", "n/a");
  }
  std::remove(scratch.c_str());
  return 0;
}
