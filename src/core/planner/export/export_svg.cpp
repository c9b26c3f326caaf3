// A room's plan as an SVG picture: the level map in bands of colour with the failing cells
// hatched, the outline with its dimensions, the covered zones, the loudspeakers and a legend; for
// a room with acoustics a second drawing below it, the STI map in its qualification bands with
// their legend, so that both maps of a room travel in one file.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "core/planner/export/band_rectangles.h"
#include "core/planner/export/exporters.h"
#include "core/planner/export/plain_number.h"
#include "core/planner/export/room_plan.h"
#include "core/planner/export/shown_text.h"
#include "core/planner/export/sti_bands.h"
#include "core/planner/export/utf8_text.h"

namespace planner {
namespace {

constexpr double kMarginLeft = 70;
constexpr double kMarginTop = 64;
constexpr double kMarginBottom = 60;
constexpr double kLegendGap = 30;
constexpr double kLegendWidth = 280;
constexpr double kLegendRow = 20;
constexpr double kDrawingWidth = 900;
constexpr double kDrawingHeight = 600;
constexpr double kMinScale = 4;     // px per metre
constexpr double kMaxScale = 80;    // px per metre
constexpr double kDrawingGap = 40;  // between the level drawing and the STI drawing
// Past each wall of an outline: its dimension line, and its text beyond that.
constexpr double kWallDimensionLine = 12;
constexpr double kWallDimensionText = 18;
constexpr double kWallDimensionRoom = 30;

// Text for XML: the five special characters as entities, and every character XML cannot hold
// (control characters, bytes that are not UTF-8) as U+FFFD, so a room's name never breaks the file.
std::string Escaped(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const Utf8Char c = DecodeUtf8(text);
    const char32_t code = c.Length == 0 ? 0 : c.Code;
    const bool allowed = code == 0x9 || code == 0xA || code == 0xD ||
                         (code >= 0x20 && code <= 0xD7FF) || (code >= 0xE000 && code <= 0xFFFD) ||
                         code >= 0x10000;
    switch (code) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += allowed ? std::string(text.substr(0, c.Length)) : std::string("\xEF\xBF\xBD");
    }
    text.remove_prefix(c.Length == 0 ? 1 : c.Length);
  }
  return out;
}

std::string Colour(unsigned rgb) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string text = "#";
  for (int shift = 20; shift >= 0; shift -= 4) {
    text += kHex[(rgb >> shift) & 0xF];
  }
  return text;
}

class SvgPlan {
 public:
  explicit SvgPlan(const RoomPlan& plan) : plan_(plan) {
    const double length = std::max(plan.LengthM, 0.1);
    const double width = std::max(plan.WidthM, 0.1);
    scale_ =
        std::clamp(std::min(kDrawingWidth / length, kDrawingHeight / width), kMinScale, kMaxScale);
    // An outline's dimensions stand outside every wall, the top and the right one included.
    outlineRoom_ = plan.Outline.empty() ? 0 : kWallDimensionRoom;
    legendX_ = kMarginLeft + plan.LengthM * scale_ + kLegendGap + outlineRoom_;
    const double legendHeight = (static_cast<double>(plan.Bands.size()) + 6) * kLegendRow;
    width_ = legendX_ + kLegendWidth;
    height_ =
        std::max(kMarginTop + outlineRoom_ + plan.WidthM * scale_ + kMarginBottom + outlineRoom_,
                 kMarginTop + legendHeight + 20);
    if (plan.Sti) {
      stiTop_ = height_ + kDrawingGap;
      const double stiLegend = (static_cast<double>(StiBands().size()) + 3) * kLegendRow;
      height_ =
          stiTop_ + std::max(kMarginTop + 2 * outlineRoom_ + plan.WidthM * scale_ + kMarginBottom,
                             kMarginTop + stiLegend + 20);
    }
  }

  // The picture, or no value when one of its numbers cannot be written.
  std::optional<std::string> Render() {
    out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + N(width_) + "\" height=\"" +
            N(height_) + "\" viewBox=\"0 0 " + N(width_) + " " + N(height_) +
            "\" font-family=\"DejaVu Sans, Verdana, sans-serif\" font-size=\"12\">\n";
    out_ += "<title>" + Escaped(plan_.Title) + "</title>\n";
    out_ +=
        "<defs><pattern id=\"hatch\" patternUnits=\"userSpaceOnUse\" width=\"6\" height=\"6\">"
        "<path d=\"M0,6 L6,0\" stroke=\"#000000\" stroke-width=\"1\"/></pattern></defs>\n";
    if (!plan_.Outline.empty()) {
      // The map's cells are squares of the lattice; those along a slanted wall are cut at it.
      out_ += "<defs><clipPath id=\"floor\"><path d=\"" + PathOf(plan_.Outline) + "\"/></clipPath>";
      if (plan_.Sti) {
        top_ = stiTop_;
        out_ += "<clipPath id=\"sti-floor\"><path d=\"" + PathOf(plan_.Outline) + "\"/></clipPath>";
        top_ = 0;
      }
      out_ += "</defs>\n";
    }
    out_ += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    Text(kMarginLeft, 24, plan_.Title, " font-size=\"16\" font-weight=\"bold\"");
    Text(kMarginLeft, 44, plan_.Subtitle, "");
    Map();
    out_ += Walls(" id=\"outline\" fill=\"none\" stroke=\"#000000\" stroke-width=\"2\"") + "\n";
    Zones();
    Speakers();
    Dimensions();
    Legend();
    if (plan_.Sti) {
      StiDrawing(*plan_.Sti);
    }
    out_ += "</svg>\n";
    if (unwritable_) {
      return std::nullopt;
    }
    return out_;
  }

 private:
  // A coordinate: at most two decimals. A number that cannot be written marks the picture as
  // unwritable instead of putting anything but a number into it.
  void Append(std::string& to, double value) const {
    if (!AppendPlainDecimal(to, value, 2)) {
      unwritable_ = true;
      to += '0';
    }
  }
  std::string N(double value) const {
    std::string text;
    Append(text, value);
    return text;
  }

  double X(double metres) const { return kMarginLeft + metres * scale_; }
  std::string RoomRect(const std::string& attributes) const {
    return "<rect" + attributes + " x=\"" + N(X(0)) + "\" y=\"" + N(Y(plan_.WidthM)) +
           "\" width=\"" + N(plan_.LengthM * scale_) + "\" height=\"" + N(plan_.WidthM * scale_) +
           "\"/>";
  }
  double Y(double metres) const {
    return top_ + kMarginTop + outlineRoom_ + (plan_.WidthM - metres) * scale_;
  }

  // The room's walls: the rectangle, or the outline as one closed path.
  std::string Walls(const std::string& attributes) const {
    if (plan_.Outline.empty()) {
      return RoomRect(attributes);
    }
    return "<path" + attributes + " d=\"" + PathOf(plan_.Outline) + "\"/>";
  }
  std::string PathOf(const PlanPolygon& corners) const {
    std::string d;
    for (const PlanPoint& p : corners) {
      d += (d.empty() ? "M" : " L") + Point(p.X, p.Y);
    }
    return d + " Z";
  }

  void Text(double x, double y, const std::string& text, const std::string& attributes) {
    out_ += "<text x=\"" + N(x) + "\" y=\"" + N(y) + "\"" + attributes + ">" + Escaped(text) +
            "</text>\n";
  }

  // The rectangles (StackedRuns) as one path for each band, filled as `fills` gives it: a shape
  // per rectangle made the maps' pictures three times the size.
  void Cells(const std::vector<BandRun>& rectangles, const std::vector<std::string>& fills) {
    std::vector<std::string> paths(fills.size());
    for (const BandRun& run : rectangles) {
      const auto band = static_cast<std::size_t>(run.Band);
      if (band >= fills.size()) {
        continue;
      }
      std::string& d = paths[band];
      const double width = (run.X1 - run.X0) * scale_;
      d += 'M';
      Append(d, X(run.X0));
      d += ',';
      Append(d, Y(run.Y1));
      d += 'h';
      Append(d, width);
      d += 'v';
      Append(d, (run.Y1 - run.Y0) * scale_);
      d += "h-";
      Append(d, width);
      d += 'z';
    }
    for (std::size_t band = 0; band < paths.size(); ++band) {
      if (!paths[band].empty()) {
        out_ += "<path fill=\"" + fills[band] + "\" d=\"";
        out_ += paths[band];
        out_ += "\"/>\n";
      }
    }
  }

  void Map() {
    std::vector<std::string> colours;
    for (const LevelBand& band : plan_.Bands) {
      colours.push_back(Colour(band.Rgb));
    }
    out_ += "<g id=\"map\" fill-opacity=\"0.55\"" + Clip("floor") + ">\n";
    Cells(StackedRuns(plan_.Runs), colours);
    out_ += "</g>\n<g id=\"failing\"" + Clip("floor") + ">\n";
    Cells(FailingRectangles(plan_), {"url(#hatch)"});
    out_ += "</g>\n";
  }

  std::string Point(double x, double y) const { return N(X(x)) + "," + N(Y(y)); }

  void Zones() {
    // Each zone's outline, already cut at the walls; a circle no wall cuts as a circle.
    out_ += "<g id=\"zones\" fill=\"none\" stroke=\"#1f4e9e\" stroke-dasharray=\"5 3\">\n";
    for (const auto& zone : plan_.Zones) {
      if (zone.Outline.empty()) {
        continue;
      }
      if (zone.Whole) {
        out_ += "<circle cx=\"" + N(X(zone.X)) + "\" cy=\"" + N(Y(zone.Y)) + "\" r=\"" +
                N(zone.RadiusM * scale_) + "\"/>\n";
        continue;
      }
      std::string d;
      for (const PlanPoint& p : zone.Outline) {
        d += (d.empty() ? "M" : " L") + Point(p.X, p.Y);
      }
      out_ += "<path d=\"" + d + " Z\"/>\n";
    }
    out_ += "</g>\n";
  }

  void Speakers(const char* id = "loudspeakers") {
    out_ += std::string("<g id=\"") + id + "\">\n";
    int number = 0;
    for (const auto& speaker : plan_.Speakers) {
      ++number;
      out_ += "<circle cx=\"" + N(X(speaker.X)) + "\" cy=\"" + N(Y(speaker.Y)) +
              "\" r=\"4\" fill=\"#000000\"/>\n";
      const double aim = std::hypot(speaker.AimX, speaker.AimY);
      if (aim > 1e-9) {
        const double arrow = 14 / scale_ / aim;
        out_ += "<line x1=\"" + N(X(speaker.X)) + "\" y1=\"" + N(Y(speaker.Y)) + "\" x2=\"" +
                N(X(speaker.X + speaker.AimX * arrow)) + "\" y2=\"" +
                N(Y(speaker.Y + speaker.AimY * arrow)) +
                "\" stroke=\"#000000\" stroke-width=\"2\"/>\n";
      }
      Text(X(speaker.X) + 5, Y(speaker.Y) - 5, std::to_string(number), " font-size=\"9\"");
    }
    out_ += "</g>\n";
  }

  void Line(double x1, double y1, double x2, double y2) {
    out_ += "<line x1=\"" + N(x1) + "\" y1=\"" + N(y1) + "\" x2=\"" + N(x2) + "\" y2=\"" + N(y2) +
            "\"/>\n";
  }

  std::string Clip(const char* id) const {
    return plan_.Outline.empty() ? std::string() : std::string(" clip-path=\"url(#") + id + ")\"";
  }

  // A dimension along each wall of an outline, outside it, its text turned along the wall and
  // kept upright.
  void WallDimensions(const std::string& suffix) {
    out_ += "<g id=\"dimensions" + suffix + "\" stroke=\"#000000\" stroke-width=\"1\">\n";
    for (const WallDimension& wall : plan_.Walls) {
      // On the picture y runs down.
      const double ox = wall.OutX * kWallDimensionLine, oy = -wall.OutY * kWallDimensionLine;
      Line(X(wall.From.X) + ox, Y(wall.From.Y) + oy, X(wall.To.X) + ox, Y(wall.To.Y) + oy);
    }
    out_ += "</g>\n<g id=\"dimension-texts" + suffix + "\" text-anchor=\"middle\">\n";
    for (const WallDimension& wall : plan_.Walls) {
      const double reach = kWallDimensionLine + kWallDimensionText / 2;
      const double x = (X(wall.From.X) + X(wall.To.X)) / 2 + wall.OutX * reach;
      const double y = (Y(wall.From.Y) + Y(wall.To.Y)) / 2 - wall.OutY * reach + 4;
      double angle =
          std::atan2(-(wall.To.Y - wall.From.Y), wall.To.X - wall.From.X) * 180 / std::numbers::pi;
      if (angle > 90) {
        angle -= 180;
      } else if (angle <= -90) {
        angle += 180;
      }
      const std::string turn =
          angle == 0 ? std::string()
                     : " transform=\"rotate(" + N(angle) + " " + N(x) + " " + N(y - 4) + ")\"";
      Text(x, y, wall.Text, turn);
    }
    out_ += "</g>\n";
  }

  void Dimensions(const std::string& suffix = "") {
    if (!plan_.Outline.empty()) {
      WallDimensions(suffix);
      return;
    }
    out_ += "<g id=\"dimensions" + suffix + "\" stroke=\"#000000\" stroke-width=\"1\">\n";
    const double below = Y(0) + 25;
    Line(X(0), Y(0) + 5, X(0), below + 5);
    Line(X(plan_.LengthM), Y(0) + 5, X(plan_.LengthM), below + 5);
    Line(X(0), below, X(plan_.LengthM), below);
    const double left = X(0) - 25;
    Line(X(0) - 5, Y(0), left - 5, Y(0));
    Line(X(0) - 5, Y(plan_.WidthM), left - 5, Y(plan_.WidthM));
    Line(left, Y(0), left, Y(plan_.WidthM));
    out_ += "</g>\n<g id=\"dimension-texts" + suffix + "\" text-anchor=\"middle\">\n";
    Text((X(0) + X(plan_.LengthM)) / 2, below + 16, PlanLength(plan_.LengthM) + " м", "");
    const double middle = (Y(0) + Y(plan_.WidthM)) / 2;
    Text(left - 8, middle, PlanLength(plan_.WidthM) + " м",
         " transform=\"rotate(-90 " + N(left - 8) + " " + N(middle) + ")\"");
    out_ += "</g>\n";
  }

  void Swatch(double y, const std::string& fill, const std::string& extra) {
    out_ += "<rect x=\"" + N(legendX_) + "\" y=\"" + N(y - 11) + "\" width=\"14\" height=\"14\"" +
            " fill=\"" + fill + "\"" + extra + "/>\n";
  }

  void Legend() {
    out_ += "<g id=\"legend\">\n";
    double y = kMarginTop;
    Text(legendX_, y, "Уровень, дБ", " font-weight=\"bold\"");
    y += kLegendRow;
    Text(legendX_, y, plan_.ThresholdText, " fill=\"#c80000\"");
    for (auto band = plan_.Bands.rbegin(); band != plan_.Bands.rend(); ++band) {
      y += kLegendRow;
      Swatch(y, Colour(band->Rgb), " fill-opacity=\"0.55\" stroke=\"#808080\"");
      if (band->Failing) {
        Swatch(y, "url(#hatch)", "");
      }
      Text(legendX_ + 20, y, band->Label, "");
    }
    y += kLegendRow * 1.5;
    Swatch(y, "url(#hatch)", " stroke=\"#808080\"");
    Text(legendX_ + 20, y,
         "ниже порога: " + std::to_string(plan_.FailingPoints) + " из " +
             std::to_string(plan_.MapPoints) + " точек",
         "");
    y += kLegendRow;
    out_ += "<circle cx=\"" + N(legendX_ + 7) + "\" cy=\"" + N(y - 4) +
            "\" r=\"6\" fill=\"none\" stroke=\"#1f4e9e\" stroke-dasharray=\"5 3\"/>\n";
    Text(legendX_ + 20, y, "зона озвучивания на высоте " + PlanLength(plan_.CheckHeightM) + " м",
         "");
    y += kLegendRow;
    out_ += "<circle cx=\"" + N(legendX_ + 7) + "\" cy=\"" + N(y - 4) +
            "\" r=\"4\" fill=\"#000000\"/>\n";
    Text(legendX_ + 20, y, "громкоговорители: " + std::to_string(plan_.Speakers.size()), "");
    out_ += "</g>\n";
  }

  // The second drawing: the same room at the same scale below the first, its cells in the STI
  // bands at full strength (no zones over them: the bands are the message), and its legend.
  void StiDrawing(const StiPlan& sti) {
    top_ = stiTop_;
    out_ += "<g id=\"sti\">\n";
    Text(kMarginLeft, top_ + 24, sti.Title, " font-size=\"16\" font-weight=\"bold\"");
    Text(kMarginLeft, top_ + 44, sti.Subtitle, "");
    const auto bands = StiBands();
    out_ += "<g id=\"sti-map\" fill-opacity=\"0.85\" shape-rendering=\"crispEdges\"" +
            Clip("sti-floor") + ">\n";
    std::vector<std::string> colours;
    for (const StiBand& band : bands) {
      colours.push_back(Colour(band.Rgb));
    }
    Cells(StackedRuns(sti.Runs), colours);
    out_ += "</g>\n";
    out_ += Walls(" id=\"sti-outline\" fill=\"none\" stroke=\"#000000\" stroke-width=\"2\"") + "\n";
    Speakers("sti-loudspeakers");
    Dimensions("-sti");
    out_ += "<g id=\"sti-legend\">\n";
    double y = top_ + kMarginTop;
    Text(legendX_, y, "STI по IEC 60268-16", " font-weight=\"bold\"");
    for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
      y += kLegendRow;
      Swatch(y, Colour(band->Rgb), " fill-opacity=\"0.85\" stroke=\"#808080\"");
      Text(legendX_ + 20, y, std::string(band->Letter), " font-weight=\"bold\"");
      Text(legendX_ + 48, y, StiBandRange(*band, PlanNumbers()), "");
    }
    out_ += "</g>\n</g>\n";
    top_ = 0;
  }

  const RoomPlan& plan_;
  double top_ = 0;          // the drawing's offset down the picture
  double outlineRoom_ = 0;  // room above and right of an outline for its walls' dimensions
  double stiTop_ = 0;       // where the STI drawing begins
  double scale_ = 1;
  double legendX_ = 0;
  double width_ = 0;
  double height_ = 0;
  std::string out_;
  mutable bool unwritable_ = false;
};

}  // namespace

Result<std::string> RoomSvg(const Room& room, const RoomResult& result) {
  if (auto svg = SvgPlan(MakeRoomPlan(Resolve(room), result)).Render()) {
    return std::move(*svg);
  }
  return Error{"в плане SVG число вне допустимого диапазона",
               "помещение «" + ShownText(result.Name) + "»"};
}

Result<std::vector<ExportFile>> ExportSvg(const Project& project, const ProjectResults& results) {
  std::vector<ExportFile> files;
  const std::size_t count = std::min(project.Rooms.size(), results.Rooms.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (results.Rooms[i].Layout.Count > 0) {
      Result<std::string> svg = RoomSvg(project.Rooms[i], results.Rooms[i]);
      if (!svg) {
        return svg.Err();
      }
      files.push_back({SafeFileName(static_cast<int>(i) + 1, project.Rooms[i].Name, "svg"),
                       std::move(svg).Value()});
    }
  }
  return files;
}

}  // namespace planner
