#include "core/planner/model/resolved_room.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/coverage/coverage_lists.h"
#include "core/planner/geometry/outline_geometry.h"

namespace planner {

namespace {

double WholeNumberOf(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Other mounting types than the ceiling hang at 3 m unless the ceiling is lower.
constexpr double kDefaultMountHeightM = 3;

}  // namespace

ResolvedRoom Resolve(const Room& room) {
  const MountLook& look = MountLookOf(room.Mount);
  ResolvedRoom out;
  out.Name = room.Name;
  out.LengthM = room.LengthM;
  out.WidthM = room.WidthM;
  out.BoxLengthM = room.LengthM;
  out.BoxWidthM = room.WidthM;
  out.Floor = room.Floor;
  out.Origin = room.Origin.value_or(PlanPoint{});
  if (room.Outline.size() >= 3) {
    out.Frame = SmallestEnclosingRectangle(room.Outline);
    for (const PlanPoint& corner : CounterClockwise(room.Outline)) {
      out.Outline.push_back(out.Frame.ToFrame(corner));
    }
    out.BoxLengthM = out.Frame.LengthM;
    out.BoxWidthM = out.Frame.WidthM;
    out.LengthM = out.Frame.LengthM;
    out.WidthM = out.Frame.LengthM > 0 ? OutlineArea(room.Outline) / out.Frame.LengthM : 0;
  }
  out.CeilingM = room.CeilingM;
  out.Mount = room.Mount;
  out.MountHeightM = room.MountHeightM.value_or(
      room.Mount == MountType::Ceiling ? room.CeilingM
                                       : std::min(kDefaultMountHeightM, room.CeilingM));
  out.Speaker = FiguresOf(room.Speaker);
  out.Tap = room.Tap;
  out.DirectivityDeg = room.DirectivityDeg.value_or(WholeNumberOf(look.DirAngle));
  out.VerticalDeg = room.VerticalDeg.value_or(WholeNumberOf(look.VertAngle));
  out.TiltDeg = room.TiltDeg.value_or(look.Tilt ? WholeNumberOf(*look.Tilt) : 0.0);
  out.OverlapDb = room.OverlapDb;
  out.ListeningHeightCm = room.ListeningHeightCm;
  out.NoiseDb = room.NoiseDb;
  if (room.RoomType) {
    out.NoiseDb = RoomTypeNoiseDb(*room.RoomType).value_or(out.NoiseDb);
  }
  out.Purpose = room.Purpose;
  out.HeadHeightM = room.HeadHeightM;
  out.Spacing = room.Spacing;
  out.Line = room.Line;
  out.Count = room.Count;
  out.Speakers = room.Speakers;
  out.Acoustics = room.Acoustics;
  out.NoiseSpectrumDb = room.NoiseSpectrumDb;
  for (PlacedSpeaker& s : out.Speakers) {
    if (!out.Outline.empty()) {
      // The engineer places them in the room's own coordinates.
      const PlanPoint at = out.Frame.ToFrame({s.X, s.Y});
      const PlanPoint aim = out.Frame.DirectionToFrame(s.AimX, s.AimY);
      s.X = at.X;
      s.Y = at.Y;
      s.AimX = aim.X;
      s.AimY = aim.Y;
    }
    // A file may give the aim to a few decimals; the map takes a unit vector.
    const double norm = std::sqrt(s.AimX * s.AimX + s.AimY * s.AimY + s.AimZ * s.AimZ);
    if (norm > 0 && std::isfinite(norm)) {
      s.AimX /= norm;
      s.AimY /= norm;
      s.AimZ /= norm;
    }
  }
  return out;
}

double CheckHeight(const ResolvedRoom& room) {
  return room.Purpose == RoomPurpose::Sleeping ? room.HeadHeightM : 1.5;
}

double FloorArea(const ResolvedRoom& room) {
  return room.Outline.empty() ? room.LengthM * room.WidthM : OutlineArea(room.Outline);
}

double FloorPerimeter(const ResolvedRoom& room) {
  if (room.Outline.empty()) {
    return 2 * (room.LengthM + room.WidthM);
  }
  double perimeter = 0;
  for (std::size_t i = 0; i < room.Outline.size(); ++i) {
    const PlanPoint& a = room.Outline[i];
    const PlanPoint& b = room.Outline[(i + 1) % room.Outline.size()];
    perimeter += std::hypot(b.X - a.X, b.Y - a.Y);
  }
  return perimeter;
}

PlanPolygon FloorOutline(const ResolvedRoom& room) {
  if (!room.Outline.empty()) {
    return room.Outline;
  }
  return {{0, 0}, {room.BoxLengthM, 0}, {room.BoxLengthM, room.BoxWidthM}, {0, room.BoxWidthM}};
}

bool OnFloor(const ResolvedRoom& room, PlanPoint point, double toleranceM) {
  if (room.Outline.empty()) {
    return point.X >= -toleranceM && point.Y >= -toleranceM &&
           point.X <= room.BoxLengthM + toleranceM && point.Y <= room.BoxWidthM + toleranceM;
  }
  return OutlineCovers(room.Outline, point, toleranceM);
}

}  // namespace planner
