// Compares the calculator's start-up with two yardsticks: the fair window (the same window with no
// logic, the floor for any calculator with this window) and a bare Qt window of as many plain
// widgets. Wall time and peak resident size are medians of several runs each, taken in turn;
// instructions are counted under callgrind, which repeat to a few hundredths of a percent where
// wall time on a shared machine does not. The pictures of the calculator's and the fair window's
// first paints are compared too: the fair window is only fair while it looks the same.
// Usage: startup_compare CALCULATOR FAIR BARE [RUNS]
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

bool SameBytes(const std::string& a, const std::string& b) {
  const std::string first = ReadAll(a);
  return !first.empty() && first == ReadAll(b);
}

void Row(const char* what, const double (&values)[3], int precision) {
  std::printf("%-28s", what);
  for (const double value : values) {
    std::printf(" %12.*f", precision, value);
  }
  for (const int yardstick : {1, 2}) {
    std::printf(" %10.3f", values[yardstick] > 0 ? values[0] / values[yardstick] : 0.0);
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s CALCULATOR FAIR BARE [RUNS]\n", argv[0]);
    return 2;
  }
  const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 15;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  char scratchPattern[] = "/tmp/pacalc-startup-XXXXXX";
  const int fd = mkstemp(scratchPattern);
  if (fd < 0) {
    return 1;
  }
  close(fd);
  const std::string scratch = scratchPattern;
  const std::string pictures[] = {scratch + "-calculator.png", scratch + "-fair.png"};

  // The calculator and the fair window print how many widgets their windows hold; the bare window
  // gets as many. Both save a picture of their first paint on the way.
  std::string counts[2];
  for (int i = 0; i < 2; ++i) {
    if (!Run({argv[1 + i], "--picture", pictures[i]}, scratch)) {
      std::fprintf(stderr, "startup_compare: %s did not start\n", argv[1 + i]);
      return 1;
    }
    counts[i] = std::to_string(std::atoll(ReadAll(scratch).c_str()));
  }
  const bool samePicture = SameBytes(pictures[0], pictures[1]);
  for (const auto& picture : pictures) {
    std::remove(picture.c_str());
  }
  const std::vector<std::string> programs[] = {{argv[1]}, {argv[2]}, {argv[3], counts[0]}};

  std::vector<double> wall[3], peak[3];
  for (int i = 0; i < runs; ++i) {
    for (int which = 0; which < 3; ++which) {
      const auto result = Run(programs[which], scratch);
      if (!result) {
        std::fprintf(stderr, "startup_compare: %s failed\n", programs[which][0].c_str());
        return 1;
      }
      wall[which].push_back(result->WallMs);
      peak[which].push_back(result->PeakMb);
    }
  }

  std::printf("Start-up to the first paint, offscreen, %s widgets, median of %d runs\n",
              counts[0].c_str(), runs);
  std::printf("%-28s %12s %12s %12s %10s %10s\n", "", "calculator", "fair window", "bare window",
              "calc/fair", "calc/bare");
  Row("wall time, ms", {Median(wall[0]), Median(wall[1]), Median(wall[2])}, 1);
  Row("peak resident size, MB", {Median(peak[0]), Median(peak[1]), Median(peak[2])}, 1);
  double instructions[3] = {};
  bool counted = true;
  for (int which = 0; which < 3 && counted; ++which) {
    const auto ir = Instructions(programs[which], scratch);
    counted = ir.has_value();
    instructions[which] = ir.value_or(0) / 1e6;
  }
  if (counted) {
    Row("instructions (callgrind), M", instructions, 1);
  } else {
    std::printf("%-28s %12s %12s %12s\n", "instructions (callgrind), M", "n/a", "n/a", "n/a");
  }
  if (counts[1] != counts[0]) {
    std::printf("the fair window holds %s widgets, not %s: it no longer matches the calculator\n",
                counts[1].c_str(), counts[0].c_str());
  }
  std::printf("first paint: %s\n", samePicture
                                       ? "the calculator and the fair window look the same"
                                       : "the calculator and the fair window look different");
  std::remove(scratch.c_str());
  return 0;
}
