#include "core/planner/import/plan_import.h"

#include <algorithm>
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/geometries/segment.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <cmath>
#include <string>
#include <utility>

#include "core/numbers/numbers.h"
#include "core/planner/geometry/outline_fault.h"
#include "core/planner/geometry/outline_geometry.h"
#include "core/planner/import/arc_chords.h"
#include "core/planner/import/plan_layers.h"

namespace planner {
namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using Point = bg::model::d2::point_xy<double>;
using Polygon = bg::model::polygon<Point>;
using Box = bg::model::box<Point>;
using Segment = bg::model::segment<Point>;

// An arc wall's chords stray at most this far from it, in metres.
constexpr double kChordDeviationM = 0.05;

const NumberLocale kReportNumbers{",", ""};

// A drawing coordinate as the report shows it: up to three decimals, the decimal comma.
std::string Coordinate(double value) {
  return FormatNumber(std::round(value * 1000) / 1000, kReportNumbers);
}
std::string PlaceText(double x, double y) {
  return "(" + Coordinate(x) + "; " + Coordinate(y) + ")";
}

std::string PolylineText(const DxfPolyline& polyline) {
  std::string text = "полилиния";
  if (!polyline.Handle.empty()) {
    text += " " + polyline.Handle;
  }
  text += " (слой «" + polyline.Layer + "»";
  if (!polyline.Vertices.empty()) {
    text += ", первая вершина " + PlaceText(polyline.Vertices[0].X, polyline.Vertices[0].Y);
  }
  return text + ")";
}

std::string TextText(const DxfText& text) {
  std::string shown = "текст";
  if (!text.Handle.empty()) {
    shown += " " + text.Handle;
  }
  return shown + " «" + text.Text + "» (слой «" + text.Layer + "», " +
         PlaceText(text.At.X, text.At.Y) + ")";
}

// Metres rounded to a tenth of a millimetre, so that 1234 mm is written 1.234 and not
// 1.2340000000000002.
double Rounded(double metres) {
  return std::round(metres * 1e4) / 1e4;
}

struct Candidate {
  const DxfPolyline* Source = nullptr;
  PlanPolygon Corners;  // metres, in the storey's coordinates
  Polygon Shape;        // closed, corrected to the library's winding
  Box Bounds;
  double Area = 0;
  std::optional<std::size_t> Outer;  // the room this one stands inside
  std::string Name;
};

// The corners in metres, with corners closer than a centimetre to the one before made one.
PlanPolygon CornersOf(const DxfPolyline& polyline, double metresPerUnit) {
  DxfPolyline closed = polyline;
  closed.Closed = true;
  const std::vector<DxfPoint> points = PolylinePoints(closed, kChordDeviationM / metresPerUnit);
  PlanPolygon corners;
  for (const DxfPoint& point : points) {
    const PlanPoint metres{point.X * metresPerUnit, point.Y * metresPerUnit};
    if (corners.empty() ||
        std::hypot(metres.X - corners.back().X, metres.Y - corners.back().Y) >= kMinCornerGapM) {
      corners.push_back(metres);
    }
  }
  while (corners.size() > 1 && std::hypot(corners.front().X - corners.back().X,
                                          corners.front().Y - corners.back().Y) < kMinCornerGapM) {
    corners.pop_back();
  }
  return corners;
}

Box BoundsOf(const PlanPolygon& corners) {
  Point low(corners[0].X, corners[0].Y);
  Point high = low;
  for (const PlanPoint& corner : corners) {
    low = Point(std::min(low.x(), corner.X), std::min(low.y(), corner.Y));
    high = Point(std::max(high.x(), corner.X), std::max(high.y(), corner.Y));
  }
  return Box(low, high);
}

Polygon ShapeOf(const PlanPolygon& corners) {
  Polygon shape;
  for (const PlanPoint& corner : corners) {
    bg::append(shape.outer(), Point(corner.X, corner.Y));
  }
  bg::correct(shape);
  return shape;
}

// Where two walls of the outline cross that are not neighbours, in metres.
std::optional<PlanPoint> CrossingOf(const PlanPolygon& corners) {
  const std::size_t n = corners.size();
  const auto edge = [&](std::size_t i) {
    const PlanPoint& a = corners[i];
    const PlanPoint& b = corners[(i + 1) % n];
    return Segment(Point(a.X, a.Y), Point(b.X, b.Y));
  };
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) {
        continue;  // the last edge meets the first at the first corner
      }
      std::vector<Point> where;
      bg::intersection(edge(i), edge(j), where);
      if (!where.empty()) {
        return PlanPoint{where.front().x(), where.front().y()};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

bool IsClosedOutline(const DxfPolyline& polyline) {
  const std::vector<DxfVertex>& v = polyline.Vertices;
  return polyline.Closed ||
         (v.size() >= 4 && v.front().X == v.back().X && v.front().Y == v.back().Y);
}

Result<PlanImport> ImportPlan(const DxfDrawing& drawing, const PlanImportOptions& options) {
  const Result<PlanUnit> unit = DrawingUnit(drawing, options.Units);
  if (!unit) {
    return unit.Err();
  }
  const std::vector<PlanLayer> layers = PlanLayers(drawing);
  const auto named = [&layers](const std::string& layer) {
    return std::any_of(layers.begin(), layers.end(),
                       [&layer](const PlanLayer& known) { return known.Name == layer; });
  };
  // A layer whose every entity the guard left out (a number past reading) is no layer here;
  // say what was left out, or the user hunts for a layer the CAD program shows.
  const auto missing = [&drawing](const std::string& layer) {
    std::string text = "в чертеже нет слоя «" + layer + "»";
    if (!drawing.Notes.empty()) {
      text += "; не прочитано: " + drawing.Notes.front();
      if (drawing.Notes.size() > 1) {
        text += " (и еще " + std::to_string(drawing.Notes.size() - 1) + ")";
      }
    }
    return Error{text, {}};
  };
  if (!named(options.Layer)) {
    return missing(options.Layer);
  }
  if (!options.NamesLayer.empty() && !named(options.NamesLayer)) {
    return missing(options.NamesLayer);
  }
  const double metresPerUnit = MetresPer(*unit);
  PlanImport result;
  result.Unit = *unit;
  result.Report = drawing.Notes;
  std::vector<std::string>& report = result.Report;

  // Every closed polyline of the layer that makes a simple polygon.
  std::vector<Candidate> candidates;
  for (const DxfPolyline& polyline : drawing.Model.Polylines) {
    if (polyline.Layer != options.Layer) {
      continue;
    }
    if (!IsClosedOutline(polyline)) {
      report.push_back(PolylineText(polyline) + " не замкнута: это не контур помещения");
      continue;
    }
    Candidate candidate;
    candidate.Source = &polyline;
    candidate.Corners = CornersOf(polyline, metresPerUnit);
    if (candidate.Corners.size() < 3) {
      report.push_back(PolylineText(polyline) +
                       ": меньше трех несовпадающих вершин, контура помещения нет");
      continue;
    }
    if (candidate.Corners.size() > kMostImportedCorners) {
      report.push_back(PolylineText(polyline) + ": у контура больше " +
                       std::to_string(kMostImportedCorners) + " углов, такое помещение не берется");
      continue;
    }
    // The same checks as a project file's outline, so that every room taken can be saved.
    if (const std::optional<OutlineFault> fault = FindOutlineFault(candidate.Corners)) {
      const PlanPoint& corner =
          candidate.Corners[std::min(fault->Corner, candidate.Corners.size() - 1)];
      std::string where =
          " (угол в точке " + PlaceText(corner.X / metresPerUnit, corner.Y / metresPerUnit) + ")";
      if (const std::optional<PlanPoint> crossing = CrossingOf(candidate.Corners)) {
        where = " в точке " + PlaceText(crossing->X / metresPerUnit, crossing->Y / metresPerUnit);
        report.push_back(PolylineText(polyline) + " пересекает сама себя" + where + ": " +
                         fault->Message + ", не помещение");
      } else {
        report.push_back(PolylineText(polyline) + ": " + fault->Message + where + ", не помещение");
      }
      continue;
    }
    candidate.Shape = ShapeOf(candidate.Corners);
    candidate.Area = OutlineArea(candidate.Corners);
    candidate.Bounds = BoundsOf(candidate.Corners);
    candidates.push_back(std::move(candidate));
  }

  // A polyline inside another is a column or a shaft of that room: the smallest that holds it.
  bgi::rtree<std::pair<Box, std::size_t>, bgi::rstar<16>> boxes;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    boxes.insert({candidates[i].Bounds, i});
  }
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    std::vector<std::pair<Box, std::size_t>> near;
    boxes.query(bgi::covers(candidates[i].Bounds), std::back_inserter(near));
    for (const auto& [box, j] : near) {
      if (j == i || candidates[j].Area < candidates[i].Area ||
          (candidates[j].Area == candidates[i].Area && j > i) ||
          !bg::within(candidates[i].Shape, candidates[j].Shape)) {
        continue;
      }
      if (!candidates[i].Outer || candidates[j].Area < candidates[*candidates[i].Outer].Area) {
        candidates[i].Outer = j;
      }
    }
  }
  // A shaft inside a shaft belongs to the room both stand in.
  const auto roomOf = [&candidates](std::size_t i) {
    while (candidates[i].Outer) {
      i = *candidates[i].Outer;
    }
    return i;
  };

  // The names: the text inside a room that stands highest (the number and the area usually sit
  // below the name), the others reported.
  if (!options.NamesLayer.empty()) {
    std::vector<std::vector<const DxfText*>> inside(candidates.size());
    for (const DxfText& text : drawing.Model.Texts) {
      if (text.Layer != options.NamesLayer) {
        continue;
      }
      const Point at(text.At.X * metresPerUnit, text.At.Y * metresPerUnit);
      std::vector<std::pair<Box, std::size_t>> near;
      boxes.query(bgi::covers(at), std::back_inserter(near));
      std::optional<std::size_t> holder;
      for (const auto& [box, j] : near) {
        if (bg::covered_by(at, candidates[j].Shape) &&
            (!holder || candidates[j].Area < candidates[*holder].Area)) {
          holder = j;
        }
      }
      if (!holder) {
        report.push_back(TextText(text) + " не лежит ни в одном помещении");
      } else if (candidates[*holder].Outer) {
        report.push_back(TextText(text) + " стоит в колонне или шахте " +
                         PolylineText(*candidates[*holder].Source) + ": не название помещения");
      } else {
        inside[*holder].push_back(&text);
      }
    }
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      std::vector<const DxfText*>& texts = inside[i];
      if (texts.empty()) {
        continue;
      }
      std::stable_sort(texts.begin(), texts.end(),
                       [](const DxfText* a, const DxfText* b) { return a->At.Y > b->At.Y; });
      candidates[i].Name = texts.front()->Text;
      for (std::size_t k = 1; k < texts.size(); ++k) {
        report.push_back(TextText(*texts[k]) + " не взят в название: помещение названо «" +
                         candidates[i].Name + "» по тексту выше");
      }
    }
  }

  // The rooms keep the drawing's order; one without a text is called by its place among them.
  for (Candidate& candidate : candidates) {
    if (candidate.Outer) {
      continue;
    }
    if (candidate.Name.empty()) {
      candidate.Name = "Помещение " + std::to_string(result.Rooms.size() + 1);
    }
    PlanRoom room;
    room.Name = candidate.Name;
    room.Handle = candidate.Source->Handle;
    const Point& low = candidate.Bounds.min_corner();
    room.Origin = {Rounded(low.x()), Rounded(low.y())};
    for (const PlanPoint& corner : candidate.Corners) {
      room.Outline.push_back({Rounded(corner.X - low.x()), Rounded(corner.Y - low.y())});
    }
    room.AreaM2 = candidate.Area;
    result.Rooms.push_back(std::move(room));
  }
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (candidates[i].Outer) {
      report.push_back(PolylineText(*candidates[i].Source) + " лежит внутри помещения «" +
                       candidates[roomOf(i)].Name +
                       "»: это колонна или шахта, отдельным помещением она не взята, а контур "
                       "помещения остался без выреза");
    }
  }
  return result;
}

}  // namespace planner
