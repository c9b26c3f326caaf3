// The fewest-loudspeaker search. Most candidates fail at a few points of the map already (a
// corner, the middle between four loudspeakers), so each is first tried at those points, and only
// one that passes there is mapped whole. A map point's level can only fall short of the probes'
// summary as a whole map's minimum, and a maximum can only exceed it, so a candidate the probes
// fail would fail on the whole map too.
//
// With intelligibility criteria the count goes on up from the fewest that passes on the levels
// until the index meets them too. More loudspeakers bring every listener nearer to one, but the
// reverberant field grows with them: StiCeiling says when no count can do it, and the search
// stops there at once. Otherwise it strides up the counts (a quarter more each time, mapping each
// count's likeliest shape) until one passes, then looks at every shape of the counts it strode
// over, fewest first; it gives up when the index has stopped rising, after a bounded number of
// whole maps, or when the run is cancelled.
#include "core/planner/evaluate/fewest_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/planner/evaluate/layout.h"
#include "core/planner/evaluate/level_map.h"

namespace planner {

namespace {

bool OnTheMap(RuleQuantity quantity) {
  return quantity == RuleQuantity::MaxTotalLevel || quantity == RuleQuantity::MinSignalOverNoise ||
         quantity == RuleQuantity::MinSignal;
}

// The rules measured on the map, those that bound its quietest point and those that bound its
// loudest; the others do not depend on where the loudspeakers hang.
struct MapRules {
  std::vector<Rule> All, Lower, Upper;
  RuleSet AllSet, LowerSet, UpperSet;
};

void SplitRules(const RuleSet& rules, MapRules& out) {
  for (const Rule& rule : rules.Rules) {
    if (!OnTheMap(rule.Quantity)) {
      continue;
    }
    out.All.push_back(rule);
    (rule.Bound == RuleBound::AtLeast ? out.Lower : out.Upper).push_back(rule);
  }
  out.AllSet = {rules.Id, rules.Title, out.All};
  out.LowerSet = {rules.Id, rules.Title, out.Lower};
  out.UpperSet = {rules.Id, rules.Title, out.Upper};
}

class Search {
 public:
  Search(const ResolvedRoom& room, const RuleSet& rules, const RoomMeasures& base,
         const FewestOptions& options)
      : room_(room),
        base_(base),
        options_(options),
        grid_(MapGridOf(room)),
        sparse_(SparseGrid(grid_)),
        source_(MapSourceOf(room)) {
    if (options_.Intelligibility != nullptr &&
        (!room_.Acoustics || room_.Purpose == RoomPurpose::Background)) {
      options_.Intelligibility = nullptr;
    }
    SplitRules(rules, rules_);
    RoomMeasures probe = base_;
    byRules_ = !CheckRoom(rules_.AllSet, room_, probe).empty();
    threshold_ = MapThresholdOf(rules, room_).Db;
    failing_ = FailingLevel();
  }

  FewestOutcome Run() {
    FewestOutcome out;
    const int first = FewestPossible();
    if (first > kMaxLayoutSpeakers || TooLoudAlways()) {
      return out;
    }
    int bestFailing = std::numeric_limits<int>::max();
    double bestMin = -std::numeric_limits<double>::infinity();
    for (int count = first; count <= kMaxLayoutSpeakers; ++count) {
      for (RoomLayout& layout : CandidateLayouts(room_, count)) {
        const std::optional<MapSummary> probes = ProbeSummary(layout);
        if (!probes || !Passes(*probes, nullptr)) {
          continue;
        }
        ++out.Mapped;
        const MapSummary map = SummariseLevelMap(room_, layout, threshold_, grid_);
        int failing = 0;
        if (Passes(map, &failing)) {
          out.Layout = std::move(layout);
          out.Best.reset();
          if (options_.Intelligibility != nullptr && !StiMeets(map)) {
            MeetTheIndex(out, count, map.Sti ? map.Sti->MeanSti : -1);
          }
          return out;
        }
        if (failing < bestFailing || (failing == bestFailing && map.MinDb > bestMin)) {
          bestFailing = failing;
          bestMin = map.MinDb;
          out.Best = std::move(layout);
        }
      }
    }
    return out;
  }

 private:
  // A whole map's limit for the search for the index, beyond the levels' own search: a few dozen
  // maps of a big room are seconds.
  static constexpr int kStiMaps = 64;
  // The index has stopped rising when two strides in a row gained less than this on the mean: a
  // hundredth of what the criteria ask in 25 % more loudspeakers will not close a gap.
  static constexpr double kStiGain = 0.005;
  static constexpr int kFlatStrides = 2;

  bool StiMeets(const MapSummary& map) const {
    return map.Sti && MeetsIntelligibility(*map.Sti, *options_.Intelligibility);
  }

  bool Cancelled() const {
    return options_.Cancel != nullptr && options_.Cancel->load(std::memory_order_relaxed);
  }

  // What one count gives: its first candidate that passes on the levels and the index, or the
  // highest mean index of those that pass on the levels.
  struct CountTry {
    std::optional<RoomLayout> Passing;
    double BestMean = -1;
  };

  // Every k-th point of every k-th row of the map (k odd), so that about kSparsePoints remain:
  // their cells' centres are points of the map itself, so a level that fails on them fails on the
  // map, and their mean index is near the map's at a fraction of the work. A small map is cheap
  // as it is.
  static constexpr long long kSparsePoints = 1500;
  static constexpr long long kSparseFrom = 900;

  static MapGrid SparseGrid(const MapGrid& grid) {
    const long long points = static_cast<long long>(grid.PointsX) * grid.PointsY;
    if (points < kSparseFrom) {
      return grid;
    }
    int k = 3;
    while (points / (static_cast<long long>(k) * k) > kSparsePoints) {
      k += 2;
    }
    if (grid.PointsX < k || grid.PointsY < k) {
      return grid;
    }
    MapGrid sparse = grid;
    sparse.StepM = grid.StepM * k;
    sparse.PointsX = grid.PointsX / k;
    sparse.PointsY = grid.PointsY / k;
    sparse.Inside.clear();
    if (!grid.Inside.empty()) {
      for (int j = 0; j < sparse.PointsY; ++j) {
        for (int i = 0; i < sparse.PointsX; ++i) {
          sparse.Inside.push_back(grid.IsInside(k * i + k / 2, k * j + k / 2) ? 1 : 0);
        }
      }
    }
    // A narrow floor may leave too few of them to say anything.
    return sparse.InsidePoints() * 4 < kSparseFrom ? grid : sparse;
  }

  // Whether a sparse map's index comes near enough the criteria to be worth the whole map.
  bool StiNear(const MapSummary& sparse) const {
    const IntelligibilityCriteria& c = *options_.Intelligibility;
    return sparse.Sti && sparse.Sti->MeanSti >= c.MeanBound - 0.02 &&
           sparse.Sti->ShareOk >= c.ShareBound - 0.1;
  }

  // `firstOnly`: only the first shape that passes on the levels, the likeliest of the count, and
  // on the sparse points first.
  CountTry TryCount(int count, int& maps, bool firstOnly) const {
    CountTry out;
    for (RoomLayout& layout : CandidateLayouts(room_, count)) {
      if (maps >= kStiMaps || Cancelled()) {
        break;
      }
      const std::optional<MapSummary> probes = ProbeSummary(layout);
      if (!probes || !Passes(*probes, nullptr)) {
        continue;
      }
      ++maps;
      if (firstOnly && sparse_.PointsX != grid_.PointsX) {
        const MapSummary sparse = SummariseLevelMap(room_, layout, threshold_, sparse_);
        if (!Passes(sparse, nullptr) || !sparse.Sti) {
          continue;
        }
        if (!StiNear(sparse)) {
          out.BestMean = sparse.Sti->MeanSti;
          break;
        }
      }
      const MapSummary map = SummariseLevelMap(room_, layout, threshold_, grid_);
      if (!Passes(map, nullptr) || !map.Sti) {
        continue;
      }
      if (StiMeets(map)) {
        out.Passing = std::move(layout);
        return out;
      }
      out.BestMean = std::max(out.BestMean, map.Sti->MeanSti);
      if (firstOnly) {
        break;
      }
    }
    return out;
  }

  // `out.Layout` passes on the levels with `count` loudspeakers but not on the index: more of them,
  // while more can help.
  void MeetTheIndex(FewestOutcome& out, int count, double meanSti) const {
    const std::optional<double> ceiling = StiCeiling(room_, *out.Layout);
    if (!ceiling || *ceiling < options_.Intelligibility->MeanBound) {
      return;  // the reverberation limits it; the intelligibility check says so
    }
    int maps = 0;
    std::optional<RoomLayout> found = StrideUp(count, meanSti, maps);
    out.Mapped += maps;
    if (found) {
      out.Layout = std::move(found);
    } else {
      out.StiShort = true;
    }
  }

  std::optional<RoomLayout> StrideUp(int count, double bestMean, int& maps) const {
    int failed = count;  // the highest count known to fall short
    int flat = 0;
    for (int next = count + 1; next <= kMaxLayoutSpeakers;
         next = std::min(kMaxLayoutSpeakers, next + std::max(1, next / 4))) {
      CountTry attempt = TryCount(next, maps, true);
      if (attempt.Passing) {
        // The counts strode over, fewest first; the one that passed if none of them does.
        for (int between = failed + 1; between < next; ++between) {
          CountTry closer = TryCount(between, maps, false);
          if (closer.Passing) {
            return closer.Passing;
          }
        }
        return attempt.Passing;
      }
      if (maps >= kStiMaps || Cancelled() || next == kMaxLayoutSpeakers) {
        break;
      }
      failed = next;
      flat = attempt.BestMean < bestMean + kStiGain ? flat + 1 : 0;
      bestMean = std::max(bestMean, attempt.BestMean);
      if (flat >= kFlatStrides) {
        break;
      }
    }
    return std::nullopt;
  }

  // Whether the map's figures pass; `failing` gets how many of its checks (or points) do not.
  bool Passes(const MapSummary& map, int* failing) const {
    if (!byRules_) {
      if (failing != nullptr) {
        *failing = map.FailingPoints;
      }
      return map.FailingPoints == 0;
    }
    return PassesRules(rules_.AllSet, map, failing);
  }

  bool PassesRules(const RuleSet& set, const MapSummary& map, int* failing) const {
    RoomMeasures measures = base_;
    measures.Map = map;
    int bad = 0;
    for (const CheckResult& check : CheckRoom(set, room_, measures)) {
      bad += check.Ok ? 0 : 1;
    }
    if (failing != nullptr) {
      *failing = bad;
    }
    return bad == 0;
  }

  // No point can take more than every loudspeaker on its axis at the nearest distance the map
  // allows: the fewest count whose ceiling on the quietest point meets the lower bounds.
  int FewestPossible() const {
    const double drop = std::fabs(room_.MountHeightM - grid_.HeightM);
    const double oneDb = source_.SensitivityDb + 10 * std::log10(source_.TappedPowerW) -
                         10 * std::log10(std::max(drop * drop, 1.0));
    const auto enough = [&](int count) {
      MapSummary map;
      map.MinDb = oneDb + 10 * std::log10(count);
      map.MaxDb = -std::numeric_limits<double>::max();
      map.FailingPoints = map.MinDb >= threshold_ ? 0 : 1;
      if (!byRules_) {
        return map.FailingPoints == 0;
      }
      return PassesRules(rules_.LowerSet, map, nullptr);
    };
    int low = 1, high = kMaxLayoutSpeakers + 1;
    while (low < high) {
      const int middle = low + (high - low) / 2;
      if (enough(middle)) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    return low;
  }

  // Every candidate has a loudspeaker whose axis meets the check plane inside the room, and the
  // map has a point within half a step of where it does: one loudspeaker alone there already
  // gives the map's loudest point at least that level.
  bool TooLoudAlways() const {
    // Under an outline that point may lie outside the map.
    if (rules_.Upper.empty() || !byRules_ || !grid_.Inside.empty()) {
      return false;
    }
    const std::vector<RoomLayout> one = CandidateLayouts(room_, 1);
    if (one.empty() || one.front().Speakers.empty()) {
      return false;
    }
    const PlacedSpeaker& s = one.front().Speakers.front();
    if (!(s.AimZ < 0)) {
      return false;
    }
    const double t = (grid_.HeightM - s.Z) / s.AimZ;
    const double reach = std::hypot(t * s.AimX, t * s.AimY);
    if (!(t > 0) || !(reach <= std::min(room_.LengthM, room_.WidthM))) {
      return false;
    }
    RoomLayout alone;
    alone.Count = 1;
    alone.Speakers = {s};
    const double cx = s.X + t * s.AimX, cy = s.Y + t * s.AimY;
    const double r = grid_.StepM * std::numbers::sqrt2 / 2;
    double lowest = std::numeric_limits<double>::infinity();
    for (int k = 0; k < 8; ++k) {
      const double a = k * std::numbers::pi / 4;
      lowest = std::min(lowest, LevelAt(source_, alone, cx + r * std::cos(a), cy + r * std::sin(a),
                                        grid_.HeightM));
    }
    MapSummary map;
    map.MaxDb = lowest;
    return !PassesRules(rules_.UpperSet, map, nullptr);
  }

  // A level of the quietest point at which the lower bounds already fail (and so at any lower
  // one): the checks' own verdict, narrowed down once, so that a probe is a comparison.
  double FailingLevel() const {
    const auto fails = [this](double level) {
      MapSummary map;
      map.MinDb = level;
      map.MaxDb = -std::numeric_limits<double>::max();
      map.FailingPoints = level >= threshold_ ? 0 : 1;
      return byRules_ ? !PassesRules(rules_.LowerSet, map, nullptr) : map.FailingPoints > 0;
    };
    double low = -1000, high = 1000;
    if (!fails(low)) {
      return -std::numeric_limits<double>::infinity();
    }
    if (fails(high)) {
      return high;
    }
    for (int i = 0; i < 60; ++i) {
      const double middle = (low + high) / 2;
      (fails(middle) ? low : high) = middle;
    }
    return low;
  }

  // The points of the map where a regular layout is quietest (corners, edges, the middle, between
  // neighbours) and loudest (under or in front of a loudspeaker); none when one of them is already
  // too quiet, which most candidates are at the first corner or between their neighbours.
  std::optional<MapSummary> ProbeSummary(const RoomLayout& layout) const {
    const int px = grid_.PointsX, py = grid_.PointsY;
    const auto nearest = [this](double v, int points) {
      return std::clamp(static_cast<int>(std::floor(v / grid_.StepM)), 0, points - 1);
    };
    std::vector<std::pair<int, int>> points = {{0, 0}};
    if (layout.Rows > 0 && layout.Columns > 0) {
      points.emplace_back(nearest(room_.BoxLengthM / layout.Columns, px),
                          nearest(room_.BoxWidthM / layout.Rows, py));
    }
    points.insert(points.end(), {{px - 1, 0},
                                 {0, py - 1},
                                 {px - 1, py - 1},
                                 {px / 2, 0},
                                 {px / 2, py - 1},
                                 {0, py / 2},
                                 {px - 1, py / 2},
                                 {px / 2, py / 2}});
    const PlacedSpeaker& s = layout.Speakers.front();
    if (s.AimZ < 0) {
      const double t = (grid_.HeightM - s.Z) / s.AimZ;
      points.emplace_back(nearest(s.X + t * s.AimX, px), nearest(s.Y + t * s.AimY, py));
    }
    MapSummary map;
    map.MinDb = std::numeric_limits<double>::infinity();
    map.MaxDb = -map.MinDb;
    for (const auto& [i, j] : points) {
      if (!grid_.IsInside(i, j)) {
        continue;
      }
      const double level = LevelAt(source_, layout, grid_.X(i), grid_.Y(j), grid_.HeightM);
      if (level <= failing_) {
        return std::nullopt;
      }
      map.MinDb = std::min(map.MinDb, level);
      map.MaxDb = std::max(map.MaxDb, level);
      map.FailingPoints += level >= threshold_ ? 0 : 1;
    }
    return map;
  }

  const ResolvedRoom& room_;
  const RoomMeasures& base_;
  FewestOptions options_;
  MapGrid grid_;
  MapGrid sparse_;  // for the search for the index
  MapSource source_;
  MapRules rules_;
  bool byRules_ = false;
  double threshold_ = 0;
  double failing_ = 0;
};

}  // namespace

std::vector<RoomLayout> CandidateLayouts(const ResolvedRoom& room, int count) {
  std::vector<RoomLayout> out;
  if (count < 1) {
    return out;
  }
  switch (room.Mount) {
    case MountType::Ceiling: {
      // Squarer cells first: they are the likeliest to pass.
      std::vector<GridShape> shapes;
      for (int rows = 1; rows <= count; ++rows) {
        if (count % rows == 0) {
          shapes.push_back({rows, count / rows});
        }
      }
      const auto side = [&room](const GridShape& g) {
        return std::max(room.BoxLengthM / g.Columns, room.BoxWidthM / g.Rows);
      };
      std::stable_sort(shapes.begin(), shapes.end(),
                       [&](const GridShape& a, const GridShape& b) { return side(a) < side(b); });
      for (const GridShape& shape : shapes) {
        out.push_back(GridLayout(room, shape));
      }
      break;
    }
    case MountType::Wall:
      out.push_back(WallLayout(room, count, 0));
      if (count > 1) {
        out.push_back(WallLayout(room, (count + 1) / 2, count / 2));
      }
      break;
    case MountType::RoundHorn:
    case MountType::SquareHorn:
      for (int rows = 1; rows <= count; ++rows) {
        if (count % rows == 0) {
          out.push_back(HornRowsLayout(room, rows, count / rows));
        }
      }
      if (count % 2 == 0) {
        out.push_back(FacingHornsLayout(room, count / 2));
      }
      break;
  }
  return out;
}

FewestOutcome FindFewestLayout(const ResolvedRoom& room, const RuleSet& rules,
                               const RoomMeasures& base, const FewestOptions& options) {
  return Search(room, rules, base, options).Run();
}

bool MeetsIntelligibility(const StiSummary& sti, const IntelligibilityCriteria& criteria) {
  return sti.MeanSti >= criteria.MeanBound && sti.ShareOk >= criteria.ShareBound;
}

}  // namespace planner
