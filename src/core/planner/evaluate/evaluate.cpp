// The evaluation of a project: every room on its own (in parallel), then the lines from the
// rooms' layouts, then each loudspeaker's level at the voltage of its tap, then the bill.
#include "core/planner/evaluate/evaluate.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

#include "core/coverage/coverage_level.h"
#include "core/numbers/numbers.h"
#include "core/planner/evaluate/bill.h"
#include "core/planner/evaluate/fewest_layout.h"
#include "core/planner/evaluate/intelligibility_check.h"
#include "core/planner/evaluate/layout.h"
#include "core/planner/evaluate/level_map.h"
#include "core/planner/evaluate/line_feed.h"
#include "core/planner/evaluate/lines.h"
#include "core/planner/evaluate/room_acoustics_figures.h"
#include "core/planner/evaluate/room_calc.h"
#include "core/planner/evaluate/room_checks.h"

namespace planner {

namespace {

// A sleeping room is laid out for the head height it is checked at; the first page's figures
// stay those of its listening height.
// The page takes listening heights from 1.2 m only, and what it works out depends on the height
// of the loudspeaker above the ear alone: the head's drop is given as a listening height of 1.5 m
// under a mounting height raised by as much. (Where the calculation stops even so, the listening
// height's stands.)
std::optional<RoomCalculation> HeadCalculation(const ResolvedRoom& r) {
  if (r.Purpose != RoomPurpose::Sleeping) {
    return std::nullopt;
  }
  ResolvedRoom atHead = r;
  atHead.ListeningHeightCm = 150;
  atHead.MountHeightM = r.MountHeightM - r.HeadHeightM + 1.5;
  RoomCalculation calc = CalculateRoom(atHead);
  if (calc.Result.Stopped) {
    return std::nullopt;
  }
  return calc;
}

std::string Metres(double value) {
  return FormatNumber(std::round(value * 100) / 100, NumberLocale::Russian());
}

// The figures of a room's rules that do not depend on where its loudspeakers hang, but for the
// line's share of the power.
RoomMeasures FixedMeasures(const ResolvedRoom& r, const RoomResult& result) {
  RoomMeasures measures;
  measures.NoiseDb = r.NoiseDb;
  // The tapped power exactly, as the map takes it (the first page's level keeps whole watts), at
  // the share of it the room's least fed loudspeaker receives.
  double share = 1;
  for (const PlacedSpeaker& s : result.Layout.Speakers) {
    share = std::min(share, s.PowerShare);
  }
  const double gainDb = result.LinePowerW > 0 && share > 0
                            ? 10 * std::log10(result.LinePowerW * share)
                            : PowerGainDb(std::max(result.TappedPowerW, 1));
  measures.AxisLevel3mDb = r.Speaker.SensitivityDb + gainDb - DistanceLossDb(3.0);
  measures.WallTopM = r.MountHeightM;
  measures.CeilingM = r.CeilingM;
  return measures;
}

}  // namespace

RoomResult EvaluateRoom(const Room& room, const RuleSet& rules, bool mapped,
                        const FewestOptions& fewestOptions) {
  // The defaults are applied here once; every step below takes the resolved room.
  const ResolvedRoom r = Resolve(room);
  RoomResult result;
  result.Name = r.Name;
  if (!r.Outline.empty()) {
    result.Frame = r.Frame;
  }
  RoomCalculation calc = CalculateRoom(r);
  result.Warnings = calc.Result.Warnings;
  if (calc.Result.Stopped) {
    result.Stopped = calc.Result.Stopped->Message;
    return result;
  }
  result.Figures = calc.Figures;
  result.TappedPowerW = calc.Result.TappedPowerW;
  result.LinePowerW = r.Speaker.PowerW * TapFactor(calc.Values.Tap);
  const std::optional<RoomCalculation> head = HeadCalculation(r);
  const RoomCalculation& laid = head ? *head : calc;
  if (head && laid.Figures) {
    result.HeadFigures = laid.Figures;
    result.Warnings.push_back("Раскладка рассчитана на высоте головы " + Metres(r.HeadHeightM) +
                              " м: по расчету " + std::to_string(laid.Figures->Count) +
                              " шт. (на высоте прослушивания " +
                              FormatNumber(r.ListeningHeightCm, NumberLocale::Russian()) +
                              " см — " + std::to_string(calc.Figures->Count) + " шт.)");
  }

  const bool ownLayout = !r.Speakers.empty() || r.Count.has_value();
  std::optional<RoomLayout> found;
  if (r.Spacing == LayoutSpacing::Fewest && !ownLayout) {
    FewestOutcome fewest = FindFewestLayout(r, rules, FixedMeasures(r, result), fewestOptions);
    found = std::move(fewest.Layout ? fewest.Layout : fewest.Best);
    if (fewest.StiShort) {
      result.Warnings.push_back(
          "Подбор: ни одна из проверенных раскладок с большим числом громкоговорителей не дает "
          "требуемой разборчивости (STI); показана наименьшая, проходящая проверки по уровню");
    }
    if (!fewest.Layout) {
      result.Warnings.push_back("Подбор: ни одна раскладка до " +
                                std::to_string(kMaxLayoutSpeakers) +
                                " громкоговорителей не проходит проверки по карте; показана " +
                                (found ? "лучшая найденная" : "расчетная"));
    }
  }
  if (found) {
    result.Layout = std::move(*found);
  } else {
    const int count = laid.Figures ? laid.Figures->Count : calc.Figures->Count;
    Result<RoomLayout> attempt = TryLayOut(r, count, laid.Result);
    if (!attempt) {
      result.Stopped = attempt.Err().Message;
      return result;
    }
    result.Layout = std::move(attempt).Value();
  }
  if (r.Mount == MountType::Wall && !ownLayout) {
    const double reach = laid.Result.ReachM.value_or(0);
    if (r.BoxWidthM > 2 * reach) {
      result.Warnings.push_back(
          "Помещение глубиной " + Metres(r.BoxWidthM) + " м больше двух дальностей настенного " +
          "громкоговорителя (2 × " + Metres(reach) +
          " м): середину не озвучить со стен, возьмите потолочные или рупорные громкоговорители");
    }
  }

  if (mapped) {
    MapAndCheckRoom(r, rules, result);
  }
  return result;
}

void MapAndCheckRoom(const ResolvedRoom& r, const RuleSet& rules, RoomResult& result) {
  RoomMeasures measures = FixedMeasures(r, result);
  const MapThreshold threshold = MapThresholdOf(rules, r);
  measures.Map = SummariseLevelMap(r, result.Layout, threshold.Db);
  measures.Map.ThresholdClause = threshold.Clause;
  result.Map = measures.Map;
  if (const auto acoustics = RoomAcousticsOf(r)) {
    result.Acoustics = RoomAcousticsResult{acoustics->VolumeM3, acoustics->SurfaceM2,
                                           acoustics->ReverberationS, acoustics->RoomConstantM2};
  }
  result.Checks = CheckRoom(rules, r, measures);
}

std::optional<std::vector<RoomResult>> EvaluateRooms(const Project& project,
                                                     std::span<const std::size_t> which,
                                                     const EvaluateOptions& options) {
  const std::size_t total = which.size();
  std::vector<RoomResult> rooms(total);
  const RuleSet* found = FindRuleSet(project.Rules);
  static constexpr RuleSet kNoRules{"", "", {}};
  const RuleSet& rules = found != nullptr ? *found : kNoRules;
  const auto cancelled = [&options] {
    return options.Cancel != nullptr && options.Cancel->load(std::memory_order_relaxed);
  };

  const FewestOptions fewest{FindIntelligibilityCriteria(project.Intelligibility), options.Cancel};

  std::atomic<std::size_t> done{0};
  const auto evaluate = [&](std::size_t i) {
    if (cancelled()) {
      return;
    }
    // A room on a line is mapped once, at its taps' voltages, when the rooms are combined.
    const Room& room = project.Rooms[which[i]];
    const bool onALine = std::any_of(project.Lines.begin(), project.Lines.end(),
                                     [&room](const Line& line) { return line.Id == room.Line; });
    rooms[i] = EvaluateRoom(room, rules, !onALine, fewest);
    if (found == nullptr) {
      rooms[i].Warnings.push_back("Набор правил «" + project.Rules +
                                  "» не найден: помещение не проверено");
    }
    const std::size_t now = done.fetch_add(1) + 1;
    if (options.Progress) {
      options.Progress(now, total);
    }
  };
  if (options.Threads == 1) {
    for (std::size_t i = 0; i < total; ++i) {
      evaluate(i);
    }
  } else {
    tbb::task_arena arena(options.Threads == 0 ? tbb::task_arena::automatic
                                               : static_cast<int>(options.Threads));
    arena.execute([&] {
      tbb::parallel_for(tbb::blocked_range<std::size_t>(0, total, 1),
                        [&](const tbb::blocked_range<std::size_t>& range) {
                          for (std::size_t i = range.begin(); i != range.end(); ++i) {
                            evaluate(i);
                          }
                        });
    });
  }
  if (cancelled()) {
    return std::nullopt;
  }
  return rooms;
}

ProjectResults CombineRooms(const Project& project, std::vector<RoomResult> rooms,
                            const EvaluateOptions& options) {
  ProjectResults results;
  results.Name = project.Name;
  results.Rules = project.Rules;
  results.Rooms = std::move(rooms);
  std::map<std::string, LineLoad> loads;
  for (std::size_t i = 0; i < project.Rooms.size() && i < results.Rooms.size(); ++i) {
    const Room& room = project.Rooms[i];
    if (room.Line.empty()) {
      continue;
    }
    const RoomResult& r = results.Rooms[i];
    LineLoad& load = loads[room.Line];
    load.Speakers += r.Layout.Count;
    load.PowerW += r.Layout.Count * r.LinePowerW;
    if (!r.Layout.Speakers.empty()) {
      load.Runs.push_back({r.Layout.Speakers.size(), r.LinePowerW});
    }
  }
  for (const Line& line : project.Lines) {
    results.Lines.push_back(EvaluateLine(line, loads[line.Id], project));
  }
  FeedRooms(project, results.Lines, results.Rooms, options);
  AddIntelligibilityChecks(project, results.Rooms);
  results.Bill = MakeBill(project, results.Rooms, results.Lines);
  return results;
}

ProjectResults Evaluate(const Project& project, const EvaluateOptions& options) {
  std::vector<std::size_t> all(project.Rooms.size());
  std::iota(all.begin(), all.end(), std::size_t{0});
  auto rooms = EvaluateRooms(project, all, options);
  // Cancelled: the rooms not worked out are left empty, as the caller who cancelled expects.
  return CombineRooms(
      project, rooms ? std::move(*rooms) : std::vector<RoomResult>(project.Rooms.size()), options);
}

}  // namespace planner
