// Loudspeaker positions: the ceiling grid (shaped around the calculated count, or spaced from
// the covered radius), wall rows (one wall, or both staggered in a deep room) and horns along a
// short wall.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/coverage/coverage_mount.h"
#include "core/numbers/numbers.h"
#include "core/planner/evaluate/layout.h"
#include "core/planner/evaluate/outline_layout.h"

namespace planner {

namespace {

long long CeilDiv(long long a, long long b) {
  return (a + b - 1) / b;
}

double Radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

Error TooMany(double count) {
  return {"Раскладка не построена: нужно " + FormatNumber(count, NumberLocale::Russian()) +
              " громкоговорителей, больше " + std::to_string(kMaxLayoutSpeakers) +
              " в одном помещении",
          {}};
}

// One long wall, or both staggered when the room is deeper than the reach.
RoomLayout Walls(const ResolvedRoom& room, int count, double reachM) {
  if (room.BoxWidthM <= reachM) {
    return WallLayout(room, count, 0);
  }
  const int perWall = static_cast<int>(CeilDiv(count, 2));
  return WallLayout(room, perWall, perWall);
}

// Horns stand side by side on a short wall and aim down the room's length at their tilt.
RoomLayout ShortWallHorns(const ResolvedRoom& room, int count) {
  if (!room.Outline.empty()) {
    return OutlineHornRows(room, 1, count);
  }
  const double tilt = Radians(room.TiltDeg);
  const double z = room.MountHeightM;
  RoomLayout layout;
  layout.Rows = 1;
  layout.Columns = count;
  const bool alongWidth = room.BoxLengthM >= room.BoxWidthM;
  for (int j = 0; j < count; ++j) {
    if (alongWidth) {
      layout.Speakers.push_back(
          {0, (j + 0.5) * room.BoxWidthM / count, z, std::cos(tilt), 0, -std::sin(tilt)});
    } else {
      layout.Speakers.push_back(
          {(j + 0.5) * room.BoxLengthM / count, 0, z, 0, std::cos(tilt), -std::sin(tilt)});
    }
  }
  layout.Count = count;
  return layout;
}

// The distance between neighbouring loudspeakers for a spacing rule and the covered radius.
double SpacingStep(LayoutSpacing spacing, double coverRadiusM) {
  switch (spacing) {
    case LayoutSpacing::EdgeToEdge:
      return 2 * coverRadiusM;
    case LayoutSpacing::MinimumOverlap:
      return coverRadiusM * std::numbers::sqrt2;
    case LayoutSpacing::CentreToCentre:
    case LayoutSpacing::Calculated:
    case LayoutSpacing::Fewest:
      break;
  }
  return coverRadiusM;
}

// The divisor pair rows × columns of `count` with the smallest larger cell side: a fixed count is
// laid out whole, without a loudspeaker to spare.
GridShape ExactGrid(int count, double lengthM, double widthM) {
  GridShape best{1, count};
  double bestSide = std::numeric_limits<double>::infinity();
  for (int rows = 1; rows <= count; ++rows) {
    if (count % rows != 0) {
      continue;
    }
    const double side = std::max(lengthM / (count / rows), widthM / rows);
    if (side < bestSide) {
      best = {rows, count / rows};
      bestSide = side;
    }
  }
  return best;
}

// The grid over the enclosing rectangle that holds about `count` cells on the floor: the count
// scaled by the rectangle's area over the floor's.
int BoxCount(const ResolvedRoom& room, int count) {
  if (room.Outline.empty()) {
    return count;
  }
  const double floor = FloorArea(room);
  const double scaled = floor > 0 ? count * room.BoxLengthM * room.BoxWidthM / floor : count;
  return static_cast<int>(std::clamp(std::ceil(scaled - 1e-9), 1.0, 4.0 * kMaxLayoutSpeakers));
}

// The calculated grid of an outline room: of the grids a row or a column either way of the one
// the scaled count gives, the one with the fewest loudspeakers that still holds the count, so
// that a wall which cuts a thin strip off a row of cells (each strip needing a loudspeaker of
// its own) moves the rows instead; squarer cells where as many.
RoomLayout CalculatedOutlineGrid(const ResolvedRoom& room, int count) {
  const GridShape middle = CalculatedGrid(BoxCount(room, count), room.BoxLengthM, room.BoxWidthM);
  RoomLayout best;
  double bestSide = std::numeric_limits<double>::infinity();
  for (int rows = std::max(1, middle.Rows - 1); rows <= middle.Rows + 1; ++rows) {
    for (int columns = std::max(1, middle.Columns - 1); columns <= middle.Columns + 1; ++columns) {
      RoomLayout layout = GridLayout(room, {rows, columns});
      const double side = std::max(room.BoxLengthM / columns, room.BoxWidthM / rows);
      const bool holds = layout.Count >= count;
      const bool bestHolds = best.Count >= count;
      const bool better =
          best.Speakers.empty() || (holds && !bestHolds) ||
          (holds == bestHolds &&
           (holds ? layout.Count < best.Count || (layout.Count == best.Count && side < bestSide)
                  : layout.Count > best.Count));
      if (better) {
        best = std::move(layout);
        bestSide = side;
      }
    }
  }
  return best;
}

// The grid of an outline room that keeps exactly `count` loudspeakers, from the scaled count up
// a few dozen grids; the nearest when none does.
RoomLayout ExactOutlineGrid(const ResolvedRoom& room, int count) {
  RoomLayout nearest;
  int nearestGap = std::numeric_limits<int>::max();
  const int from = std::max(1, BoxCount(room, count) - 8);
  for (int cells = from; cells < from + 64; ++cells) {
    RoomLayout layout = GridLayout(room, CalculatedGrid(cells, room.BoxLengthM, room.BoxWidthM));
    const int gap = std::abs(layout.Count - count);
    if (gap < nearestGap) {
      nearestGap = gap;
      nearest = std::move(layout);
    }
    if (gap == 0) {
      break;
    }
  }
  return nearest;
}

RoomLayout FixedCount(const ResolvedRoom& room, int count, const CoverageResult& calculation) {
  count = std::clamp(count, 1, kMaxLayoutSpeakers);
  switch (room.Mount) {
    case MountType::Ceiling:
      if (!room.Outline.empty()) {
        return ExactOutlineGrid(room, count);
      }
      return GridLayout(room, ExactGrid(count, room.BoxLengthM, room.BoxWidthM));
    case MountType::Wall:
      if (count > 1 && room.BoxWidthM > calculation.ReachM.value_or(0)) {
        return WallLayout(room, (count + 1) / 2, count / 2);
      }
      return WallLayout(room, count, 0);
    case MountType::RoundHorn:
    case MountType::SquareHorn: {
      // As many rows as the length holds footprints, of as many horns each as the count allows.
      const double depth = HornFootprintM(room, calculation.RangeM);
      const double along = std::max(room.BoxLengthM, room.BoxWidthM);
      const int wanted = depth > 0 ? static_cast<int>(std::min(std::ceil(along / depth), 1e6)) : 1;
      int rows = 1;
      for (int r = 1; r <= count; ++r) {
        if (count % r == 0 && std::abs(r - wanted) < std::abs(rows - wanted)) {
          rows = r;
        }
      }
      return HornRowsLayout(room, rows, count / rows);
    }
  }
  return RoomLayout{};
}

}  // namespace

RoomLayout GridLayout(const ResolvedRoom& room, GridShape shape) {
  if (!room.Outline.empty()) {
    return OutlineGridLayout(room, shape);
  }
  RoomLayout layout;
  layout.Rows = shape.Rows;
  layout.Columns = shape.Columns;
  layout.Count = shape.Rows * shape.Columns;
  layout.Speakers.reserve(static_cast<std::size_t>(layout.Count));
  const double dx = room.BoxLengthM / shape.Columns;
  const double dy = room.BoxWidthM / shape.Rows;
  for (int j = 0; j < shape.Rows; ++j) {
    for (int i = 0; i < shape.Columns; ++i) {
      layout.Speakers.push_back({(i + 0.5) * dx, (j + 0.5) * dy, room.MountHeightM, 0, 0, -1});
    }
  }
  return layout;
}

RoomLayout WallLayout(const ResolvedRoom& room, int first, int second) {
  const double tilt = Radians(room.TiltDeg);
  const double z = room.MountHeightM;
  RoomLayout layout;
  layout.Rows = second > 0 ? 2 : 1;
  layout.Columns = std::max(first, second);
  layout.Speakers.reserve(static_cast<std::size_t>(first + second));
  // With as many on each wall the second wall's stand half a pitch on: the room is covered from
  // both sides and no two loudspeakers face each other.
  const bool staggered = first == second;
  const double pitch = room.BoxLengthM / (2.0 * first);
  if (!room.Outline.empty()) {
    std::vector<double> xs, xsSecond;
    for (int i = 0; i < first; ++i) {
      xs.push_back(staggered ? (2 * i + 0.5) * pitch : (i + 0.5) * room.BoxLengthM / first);
    }
    for (int i = 0; i < second; ++i) {
      xsSecond.push_back(staggered ? (2 * i + 1.5) * pitch : (i + 0.5) * room.BoxLengthM / second);
    }
    return OutlineWallLayout(room, xs, xsSecond, tilt);
  }
  for (int i = 0; i < first; ++i) {
    const double x = staggered ? (2 * i + 0.5) * pitch : (i + 0.5) * room.BoxLengthM / first;
    layout.Speakers.push_back({x, 0, z, 0, std::cos(tilt), -std::sin(tilt)});
  }
  for (int i = 0; i < second; ++i) {
    const double x = staggered ? (2 * i + 1.5) * pitch : (i + 0.5) * room.BoxLengthM / second;
    layout.Speakers.push_back({x, room.BoxWidthM, z, 0, -std::cos(tilt), -std::sin(tilt)});
  }
  layout.Count = first + second;
  return layout;
}

RoomLayout HornRowsLayout(const ResolvedRoom& room, int rows, int perRow) {
  if (!room.Outline.empty()) {
    return OutlineHornRows(room, rows, perRow);
  }
  const double tilt = Radians(room.TiltDeg);
  const double z = room.MountHeightM;
  const bool alongX = room.BoxLengthM >= room.BoxWidthM;
  const double along = alongX ? room.BoxLengthM : room.BoxWidthM;
  const double across = alongX ? room.BoxWidthM : room.BoxLengthM;
  RoomLayout layout;
  layout.Rows = rows;
  layout.Columns = perRow;
  layout.Count = rows * perRow;
  layout.Speakers.reserve(static_cast<std::size_t>(layout.Count));
  for (int k = 0; k < rows; ++k) {
    const double u = k * along / rows;
    for (int j = 0; j < perRow; ++j) {
      const double v = (j + 0.5) * across / perRow;
      if (alongX) {
        layout.Speakers.push_back({u, v, z, std::cos(tilt), 0, -std::sin(tilt)});
      } else {
        layout.Speakers.push_back({v, u, z, 0, std::cos(tilt), -std::sin(tilt)});
      }
    }
  }
  return layout;
}

RoomLayout FacingHornsLayout(const ResolvedRoom& room, int perWall) {
  const double tilt = Radians(room.TiltDeg);
  if (!room.Outline.empty()) {
    std::vector<double> xs;
    for (int i = 0; i < perWall; ++i) {
      xs.push_back((i + 0.5) * room.BoxLengthM / perWall);
    }
    return OutlineWallLayout(room, xs, xs, tilt);
  }
  const double z = room.MountHeightM;
  const bool alongX = room.BoxLengthM >= room.BoxWidthM;
  const double along = alongX ? room.BoxLengthM : room.BoxWidthM;
  const double across = alongX ? room.BoxWidthM : room.BoxLengthM;
  RoomLayout layout;
  layout.Rows = 2;
  layout.Columns = perWall;
  layout.Count = 2 * perWall;
  for (int side = 0; side < 2; ++side) {
    const double v = side == 0 ? 0 : across;
    const double sign = side == 0 ? 1 : -1;
    for (int i = 0; i < perWall; ++i) {
      const double u = (i + 0.5) * along / perWall;
      if (alongX) {
        layout.Speakers.push_back({u, v, z, 0, sign * std::cos(tilt), -std::sin(tilt)});
      } else {
        layout.Speakers.push_back({v, u, z, sign * std::cos(tilt), 0, -std::sin(tilt)});
      }
    }
  }
  return layout;
}

double HornFootprintM(const ResolvedRoom& room, double rangeM) {
  const double drop = room.MountHeightM - CheckHeight(room);
  const double tilt = Radians(room.TiltDeg);
  const double half = Radians(room.VerticalDeg) / 2;
  if (!(drop > 0) || !(rangeM > drop)) {
    return 0;
  }
  const double reach = std::sqrt(rangeM * rangeM - drop * drop);
  const double nearAngle = tilt + half;
  const double nearM = nearAngle >= std::numbers::pi / 2 ? 0 : drop / std::tan(nearAngle);
  const double farAngle = tilt - half;
  const double farM = farAngle > 0 ? std::min(drop / std::tan(farAngle), reach) : reach;
  return std::max(0.0, farM - nearM);
}

GridShape CalculatedGrid(int count, double lengthM, double widthM) {
  GridShape best;
  double bestSide = std::numeric_limits<double>::infinity();
  long long bestCells = std::numeric_limits<long long>::max();
  // Only grids that hold the count with no row and no column to spare: any finer grid would
  // always have smaller cells, and the count is what the calculation asked for.
  // For a number of rows that is the fewest columns; it is such a grid when one row less
  // would not do.
  for (long long rows = 1; rows <= count; ++rows) {
    const long long columns = CeilDiv(count, rows);
    if ((rows - 1) * columns >= count) {
      continue;
    }
    const double side =
        std::max(lengthM / static_cast<double>(columns), widthM / static_cast<double>(rows));
    const long long cells = rows * columns;
    if (side < bestSide || (side == bestSide && cells < bestCells)) {
      best = {static_cast<int>(rows), static_cast<int>(columns)};
      bestSide = side;
      bestCells = cells;
    }
  }
  return best;
}

GridShape SpacedGrid(LayoutSpacing spacing, double coverRadiusM, double lengthM, double widthM) {
  const double step = SpacingStep(spacing, coverRadiusM);
  // A room that holds the step a whole number of times takes that many, whatever the last bits
  // of the step (tan 45° is not quite 1).
  const double columns = std::ceil(lengthM / step - 1e-9);
  const double rows = std::ceil(widthM / step - 1e-9);
  if (!(step > 0) || !(columns * rows <= kMaxLayoutSpeakers)) {
    return {};
  }
  return {std::max(1, static_cast<int>(rows)), std::max(1, static_cast<int>(columns))};
}

Result<RoomLayout> TryLayOut(const ResolvedRoom& room, int count,
                             const CoverageResult& calculation) {
  if (!room.Speakers.empty()) {
    RoomLayout own;
    own.Count = static_cast<int>(room.Speakers.size());
    own.Rows = 1;
    own.Columns = own.Count;
    own.Speakers = room.Speakers;
    return own;
  }
  if (room.Count) {
    return FixedCount(room, *room.Count, calculation);
  }
  if (count > kMaxLayoutSpeakers) {
    return TooMany(count);
  }
  count = std::max(count, 1);
  switch (room.Mount) {
    case MountType::Ceiling: {
      // A fewest search that found nothing falls back on the calculated grid.
      if (room.Spacing == LayoutSpacing::Calculated || room.Spacing == LayoutSpacing::Fewest) {
        if (!room.Outline.empty()) {
          return CalculatedOutlineGrid(room, count);
        }
        return GridLayout(room, CalculatedGrid(count, room.BoxLengthM, room.BoxWidthM));
      }
      const double drop = room.MountHeightM - CheckHeight(room);
      const double halfAngle = Radians(room.DirectivityDeg) / 2;
      if (!(drop > 0) || !(halfAngle < std::numbers::pi / 2)) {
        return Error{
            "Раскладка не построена: громкоговоритель не выше высоты проверки, шаг не "
            "определен",
            {}};
      }
      const double radius = CeilingCoverOf(drop, halfAngle).RadiusM;
      const GridShape shape = SpacedGrid(room.Spacing, radius, room.BoxLengthM, room.BoxWidthM);
      if (shape.Rows == 0) {
        const double step = SpacingStep(room.Spacing, radius);
        return TooMany(std::ceil(room.BoxLengthM / step) * std::ceil(room.BoxWidthM / step));
      }
      return GridLayout(room, shape);
    }
    case MountType::Wall:
      return Walls(room, count, calculation.ReachM.value_or(0));
    case MountType::RoundHorn:
    case MountType::SquareHorn:
      return ShortWallHorns(room, count);
  }
  return RoomLayout{};
}

RoomLayout LayOut(const ResolvedRoom& room, int count, const CoverageResult& calculation) {
  Result<RoomLayout> attempt = TryLayOut(room, count, calculation);
  return attempt ? std::move(attempt).Value() : RoomLayout{};
}

}  // namespace planner
