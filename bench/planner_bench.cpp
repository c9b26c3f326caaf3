// The planner on a generated building of 1,000 rooms (3 to 60 m, as many loudspeakers as the
// calculation asks for, every room mapped): time per room and in all, on one core and on every
// core, peak memory of each run; and the cost of one level map against its points × loudspeakers.
// `planner_bench --write FILE` writes the generated project instead, for timing pa-plan itself;
// `planner_bench --once` evaluates it once on one core, for a profiler. The same rooms are then
// laid out by the fewest-loudspeaker search, and evaluated with acoustics in every room (the
// reverberant field and the STI of every point), timed the same way.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/planner/evaluate/evaluate.h"
#include "core/planner/evaluate/layout.h"
#include "core/planner/evaluate/level_map.h"
#include "core/planner/io/project_file.h"
#include "generated_building.h"

namespace {

using Clock = std::chrono::steady_clock;

struct RunFigures {
  double Seconds = 0;
  long PeakKb = 0;
  int Mapped = 0;
  long long SpeakerPoints = 0;  // Σ points × loudspeakers of the mapped rooms
  long long Speakers = 0;       // Σ layout counts
};

// The same building with every room laid out with the fewest loudspeakers that pass.
planner::Project Fewest(planner::Project project) {
  for (planner::Room& room : project.Rooms) {
    room.Spacing = planner::LayoutSpacing::Fewest;
  }
  return project;
}

// The same building with acoustics in every room, 0.6 to 3 s of reverberation in every band, and
// the intelligibility criteria, so that every map also gets its STI at every point.
planner::Project WithAcoustics(planner::Project project) {
  project.Intelligibility = "sti-0.50";
  for (std::size_t i = 0; i < project.Rooms.size(); ++i) {
    const double t = 0.6 + static_cast<double>(i % 25) * 0.1;
    project.Rooms[i].Acoustics = planner::RoomAcousticsInput{{t}, {}, {}};
  }
  return project;
}

// One evaluation in a child process, so that its peak resident size is its own.
RunFigures TimedRun(const planner::Project& project, unsigned threads) {
  int pipeFd[2];
  if (::pipe(pipeFd) != 0) {
    return {};
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFd[0]);
    planner::EvaluateOptions options;
    options.Threads = threads;
    const auto start = Clock::now();
    const planner::ProjectResults results = planner::Evaluate(project, options);
    RunFigures figures;
    figures.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (const planner::RoomResult& room : results.Rooms) {
      figures.Speakers += room.Layout.Count;
      if (room.Map) {
        ++figures.Mapped;
        figures.SpeakerPoints +=
            static_cast<long long>(room.Map->PointsX) * room.Map->PointsY * room.Layout.Count;
      }
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    figures.PeakKb = usage.ru_maxrss;
    const ssize_t written = ::write(pipeFd[1], &figures, sizeof figures);
    ::_exit(written == sizeof figures ? 0 : 1);
  }
  ::close(pipeFd[1]);
  RunFigures figures;
  const ssize_t got = ::read(pipeFd[0], &figures, sizeof figures);
  ::close(pipeFd[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return got == sizeof figures ? figures : RunFigures{};
}

RunFigures Best(const planner::Project& project, unsigned threads, int runs) {
  RunFigures best;
  for (int i = 0; i < runs; ++i) {
    const RunFigures run = TimedRun(project, threads);
    if (i == 0 || run.Seconds < best.Seconds) {
      best = run;
    }
  }
  return best;
}

// The summary of one room's map, timed over enough repetitions to be steady.
double MapNanoseconds(const planner::ResolvedRoom& room, const planner::RoomLayout& layout) {
  int reps = 1;
  for (;;) {
    const auto start = Clock::now();
    for (int i = 0; i < reps; ++i) {
      const planner::MapSummary s = planner::SummariseLevelMap(room, layout, 80);
      if (s.PointsX == 0) {
        std::abort();
      }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (seconds > 0.2) {
      return seconds * 1e9 / reps;
    }
    reps *= 2;
  }
}

// A ceiling room of side × side metres with `speakers` loudspeakers on the calculated grid.
std::pair<planner::ResolvedRoom, planner::RoomLayout> GridRoom(double side, int speakers) {
  planner::Room room;
  room.LengthM = side;
  room.WidthM = side;
  const planner::GridShape shape = planner::CalculatedGrid(speakers, side, side);
  planner::RoomLayout layout;
  layout.Rows = shape.Rows;
  layout.Columns = shape.Columns;
  for (int j = 0; j < shape.Rows; ++j) {
    for (int i = 0; i < shape.Columns; ++i) {
      layout.Speakers.push_back(
          {(i + 0.5) * side / shape.Columns, (j + 0.5) * side / shape.Rows, 3, 0, 0, -1});
    }
  }
  layout.Count = static_cast<int>(layout.Speakers.size());
  return {planner::Resolve(room), layout};
}

void MapCostRow(double side, int speakers) {
  const auto [room, layout] = GridRoom(side, speakers);
  const planner::MapGrid grid = planner::MapGridOf(room);
  const long long points = static_cast<long long>(grid.PointsX) * grid.PointsY;
  const double ns = MapNanoseconds(room, layout);
  std::printf("%10lld %8d %14lld %12.3f %14.1f %18.2f\n", points, layout.Count,
              points * layout.Count, ns / 1e6, ns / static_cast<double>(points),
              ns / static_cast<double>(points * layout.Count));
}

// The map's cost is points × (a fixed part per point + a part per loudspeaker): first the
// points grow with the loudspeakers fixed, then the loudspeakers with the points fixed.
void MapCostTable() {
  std::printf("\nCost of one level map (summary), ceiling grid, one core\n");
  std::printf("%10s %8s %14s %12s %14s %18s\n", "points", "speakers", "points×spk", "time, ms",
              "ns per point", "ns per point×spk");
  for (const double side : {10.0, 20.0, 40.0, 50.0}) {
    MapCostRow(side, 16);
  }
  for (const int speakers : {4, 64, 256, 1024, 4096}) {
    MapCostRow(40, speakers);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const planner::Project project = planner::bench::Building(1000);
  if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {
    if (const planner::Status saved = planner::SaveProjectFile(argv[2], project); !saved) {
      std::fprintf(stderr, "%s\n", saved.Err().Text().c_str());
      return 1;
    }
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--once") == 0) {
    // One evaluation on one core in this process, for a profiler.
    planner::EvaluateOptions options;
    options.Threads = 1;
    return planner::Evaluate(project, options).Rooms.size() == project.Rooms.size() ? 0 : 1;
  }
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const RunFigures one = Best(project, 1, 2);
  const RunFigures all = Best(project, 0, 5);
  std::printf("Generated project: %zu rooms, %d mapped, %.3g point×loudspeaker pairs\n",
              project.Rooms.size(), all.Mapped, static_cast<double>(all.SpeakerPoints));
  std::printf("%-24s %12s %14s %16s\n", "", "total, ms", "per room, ms", "peak memory, MB");
  std::printf("%-24s %12.1f %14.3f %16.1f\n", "one core", one.Seconds * 1e3, one.Seconds,
              one.PeakKb / 1024.0);
  char label[32];
  std::snprintf(label, sizeof label, "all cores (%u)", cores);
  std::printf("%-24s %12.1f %14.3f %16.1f\n", label, all.Seconds * 1e3, all.Seconds,
              all.PeakKb / 1024.0);
  std::printf("speed-up %.2f; one core: %.2f ns per point×loudspeaker\n", one.Seconds / all.Seconds,
              one.Seconds * 1e9 / static_cast<double>(one.SpeakerPoints));

  // The fewest-loudspeaker search on the same rooms, beside the layouts from the calculation.
  const planner::Project fewest = Fewest(project);
  const RunFigures fewOne = Best(fewest, 1, 2);
  const RunFigures fewAll = Best(fewest, 0, 5);
  std::printf("\nLayouts of the 1,000 rooms: calculated against the fewest that pass\n");
  std::printf("%-24s %12s %12s %16s %14s\n", "", "speakers", "total, ms", "per room, ms",
              "peak mem, MB");
  const auto row = [](const char* label, const RunFigures& f) {
    std::printf("%-24s %12lld %12.1f %16.3f %14.1f\n", label, f.Speakers, f.Seconds * 1e3,
                f.Seconds, f.PeakKb / 1024.0);
  };
  // With acoustics the maps are the direct and reverberant field and every point has its STI.
  const planner::Project acoustic = WithAcoustics(project);
  const RunFigures acOne = Best(acoustic, 1, 2);
  const RunFigures acAll = Best(acoustic, 0, 5);
  row("calculated, one core", one);
  row("calculated, all cores", all);
  row("+ acoustics, one core", acOne);
  row("+ acoustics, all cores", acAll);
  row("fewest, one core", fewOne);
  row("fewest, all cores", fewAll);
  // The fewest search held to the intelligibility criteria as well: more loudspeakers where the
  // index falls short and more can raise it.
  planner::Project fewestAcoustic = Fewest(acoustic);
  fewestAcoustic.Intelligibility.clear();
  row("fewest + acoustics", Best(fewestAcoustic, 0, 3));
  row("fewest + acoustics, STI", Best(Fewest(acoustic), 0, 3));
  std::printf("acoustics against the plain run: %.2f × on one core, %.2f × on all cores\n",
              acOne.Seconds / one.Seconds, acAll.Seconds / all.Seconds);
  MapCostTable();
  return 0;
}
