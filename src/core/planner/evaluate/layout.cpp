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

namespace planner {

namespace {

long long CeilDiv(long long a, long long b) {
  return (a + b - 1) / b;
}

double Radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

std::string TooMany(double count) {
  return "Раскладка не построена: нужно " + FormatNumber(count, NumberLocale::Russian()) +
         " громкоговорителей, больше " + std::to_string(kMaxLayoutSpeakers) + " в одном помещении";
}

RoomLayout Grid(const ResolvedRoom& room, GridShape shape) {
  RoomLayout layout;
  layout.Rows = shape.Rows;
  layout.Columns = shape.Columns;
  layout.Count = shape.Rows * shape.Columns;
  layout.Speakers.reserve(static_cast<std::size_t>(layout.Count));
  const double dx = room.LengthM / shape.Columns;
  const double dy = room.WidthM / shape.Rows;
  for (int j = 0; j < shape.Rows; ++j) {
    for (int i = 0; i < shape.Columns; ++i) {
      layout.Speakers.push_back({(i + 0.5) * dx, (j + 0.5) * dy, room.MountHeightM, 0, 0, -1});
    }
  }
  return layout;
}

// Wall loudspeakers aim straight into the room, tilted down by the room's tilt.
RoomLayout Walls(const ResolvedRoom& room, int count, double reachM) {
  const double tilt = Radians(room.TiltDeg);
  const double z = room.MountHeightM;
  RoomLayout layout;
  if (room.WidthM <= reachM) {
    layout.Rows = 1;
    layout.Columns = count;
    for (int i = 0; i < count; ++i) {
      layout.Speakers.push_back(
          {(i + 0.5) * room.LengthM / count, 0, z, 0, std::cos(tilt), -std::sin(tilt)});
    }
  } else {
    // Both long walls, the same number on each, half a pitch apart: the room is covered from
    // both sides and no two loudspeakers face each other.
    const int perWall = static_cast<int>(CeilDiv(count, 2));
    layout.Rows = 2;
    layout.Columns = perWall;
    const double pitch = room.LengthM / (2.0 * perWall);
    for (int i = 0; i < perWall; ++i) {
      layout.Speakers.push_back({(2 * i + 0.5) * pitch, 0, z, 0, std::cos(tilt), -std::sin(tilt)});
    }
    for (int i = 0; i < perWall; ++i) {
      layout.Speakers.push_back(
          {(2 * i + 1.5) * pitch, room.WidthM, z, 0, -std::cos(tilt), -std::sin(tilt)});
    }
  }
  layout.Count = static_cast<int>(layout.Speakers.size());
  return layout;
}

// Horns stand side by side on a short wall and aim down the room's length at their tilt.
RoomLayout Horns(const ResolvedRoom& room, int count) {
  const double tilt = Radians(room.TiltDeg);
  const double z = room.MountHeightM;
  RoomLayout layout;
  layout.Rows = 1;
  layout.Columns = count;
  const bool alongWidth = room.LengthM >= room.WidthM;
  for (int j = 0; j < count; ++j) {
    if (alongWidth) {
      layout.Speakers.push_back(
          {0, (j + 0.5) * room.WidthM / count, z, std::cos(tilt), 0, -std::sin(tilt)});
    } else {
      layout.Speakers.push_back(
          {(j + 0.5) * room.LengthM / count, 0, z, 0, std::cos(tilt), -std::sin(tilt)});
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
      break;
  }
  return coverRadiusM;
}

}  // namespace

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

std::variant<RoomLayout, std::string> TryLayOut(const ResolvedRoom& room, int count,
                                                const CoverageResult& calculation) {
  if (count > kMaxLayoutSpeakers) {
    return TooMany(count);
  }
  count = std::max(count, 1);
  switch (room.Mount) {
    case MountType::Ceiling: {
      if (room.Spacing == LayoutSpacing::Calculated) {
        return Grid(room, CalculatedGrid(count, room.LengthM, room.WidthM));
      }
      const double drop = room.MountHeightM - CheckHeight(room);
      const double halfAngle = Radians(room.DirectivityDeg) / 2;
      if (!(drop > 0) || !(halfAngle < std::numbers::pi / 2)) {
        return std::string(
            "Раскладка не построена: громкоговоритель не выше высоты проверки, шаг не "
            "определен");
      }
      const double radius = CeilingCoverOf(drop, halfAngle).RadiusM;
      const GridShape shape = SpacedGrid(room.Spacing, radius, room.LengthM, room.WidthM);
      if (shape.Rows == 0) {
        const double step = SpacingStep(room.Spacing, radius);
        return TooMany(std::ceil(room.LengthM / step) * std::ceil(room.WidthM / step));
      }
      return Grid(room, shape);
    }
    case MountType::Wall:
      return Walls(room, count, calculation.ReachM.value_or(0));
    case MountType::RoundHorn:
    case MountType::SquareHorn:
      return Horns(room, count);
  }
  return RoomLayout{};
}

RoomLayout LayOut(const ResolvedRoom& room, int count, const CoverageResult& calculation) {
  auto attempt = TryLayOut(room, count, calculation);
  if (auto* layout = std::get_if<RoomLayout>(&attempt)) {
    return std::move(*layout);
  }
  return {};
}

}  // namespace planner
