#include "core/planner/model/outline_edits.h"

#include <algorithm>
#include <cmath>

#include "core/planner/geometry/outline_fault.h"
#include "core/planner/model/project_edits.h"

namespace planner {
namespace {

Result<Room> Checked(Room room) {
  if (const auto fault = FindOutlineFault(room.Outline)) {
    return Error{"контур не принят: " + fault->Message, ""};
  }
  return room;
}

bool Corner(const Room& room, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < room.Outline.size();
}

Error NoCorner(int index) {
  return Error{"у контура нет угла " + std::to_string(index + 1), ""};
}

}  // namespace

PlanPoint ToMillimetre(PlanPoint point) {
  return {std::round(point.X * 1000) / 1000, std::round(point.Y * 1000) / 1000};
}

Result<Room> WithCornerMoved(const Room& room, int index, PlanPoint to) {
  if (!Corner(room, index)) {
    return NoCorner(index);
  }
  Room edited = room;
  edited.Outline[static_cast<std::size_t>(index)] = ToMillimetre(to);
  return Checked(std::move(edited));
}

Result<Room> WithCornerAdded(const Room& room, int wall, PlanPoint at) {
  if (!Corner(room, wall)) {
    return NoCorner(wall);
  }
  Room edited = room;
  edited.Outline.insert(edited.Outline.begin() + wall + 1, ToMillimetre(at));
  return Checked(std::move(edited));
}

Result<Room> WithCornerRemoved(const Room& room, int index) {
  if (!Corner(room, index)) {
    return NoCorner(index);
  }
  if (room.Outline.size() <= 3) {
    return Error{"у контура должно остаться не меньше трех углов", ""};
  }
  Room edited = room;
  edited.Outline.erase(edited.Outline.begin() + index);
  return Checked(std::move(edited));
}

Room AsOutline(const Room& room) {
  if (!room.Outline.empty()) {
    return room;
  }
  Room edited = room;
  edited.Outline = {{0, 0}, {room.LengthM, 0}, {room.LengthM, room.WidthM}, {0, room.WidthM}};
  return edited;
}

Result<Room> AsRectangle(const Room& room) {
  if (room.Outline.empty()) {
    return room;
  }
  const PlanPolygon& corners = room.Outline;
  double x0 = corners.front().X, x1 = x0, y0 = corners.front().Y, y1 = y0;
  for (const PlanPoint& p : corners) {
    x0 = std::min(x0, p.X);
    x1 = std::max(x1, p.X);
    y0 = std::min(y0, p.Y);
    y1 = std::max(y1, p.Y);
  }
  // Four corners each on two sides of the box, one at each of its corners: a rectangle square to
  // the axes, whichever the winding and the first corner.
  constexpr double kSame = 1e-9;
  const auto at = [&](double x, double y) {
    return std::any_of(corners.begin(), corners.end(), [&](const PlanPoint& p) {
      return std::abs(p.X - x) <= kSame && std::abs(p.Y - y) <= kSame;
    });
  };
  if (corners.size() != 4 || !at(x0, y0) || !at(x1, y0) || !at(x1, y1) || !at(x0, y1)) {
    return Error{
        "контур не прямоугольник со сторонами вдоль осей; уберите лишние углы или "
        "выровняйте стены",
        ""};
  }
  Room edited = room;
  edited.Outline.clear();
  edited.LengthM = x1 - x0;
  edited.WidthM = y1 - y0;
  if (x0 != 0 || y0 != 0) {
    const PlanPoint origin = room.Origin.value_or(PlanPoint{});
    edited.Origin = PlanPoint{origin.X + x0, origin.Y + y0};
    for (PlacedSpeaker& s : edited.Speakers) {
      s.X -= x0;
      s.Y -= y0;
    }
  }
  return edited;
}

Result<Room> TracedRoom(const Project& project, int row, const PlanPolygon& storeyCorners,
                        const std::string& floor) {
  Room room = NewRoom(project, row);
  room.Floor = floor;
  if (storeyCorners.empty()) {
    return Checked(std::move(room));
  }
  const PlanPoint first = ToMillimetre(storeyCorners.front());
  room.Origin = first;
  for (const PlanPoint& p : storeyCorners) {
    const PlanPoint q = ToMillimetre(p);
    room.Outline.push_back(ToMillimetre({q.X - first.X, q.Y - first.Y}));
  }
  return Checked(std::move(room));
}

}  // namespace planner
