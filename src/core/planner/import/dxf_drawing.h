// An architect's drawing as the planner reads it: the layers, and the lines, arcs, polylines and
// texts of the model space and of the blocks, in the drawing's own units and coordinates. Texts
// are UTF-8, their formatting codes already taken out.
#pragma once

#include <string>
#include <vector>

namespace planner {

struct DxfPoint {
  double X = 0;
  double Y = 0;
};

// A polyline's corner; the bulge (tan of a quarter of the included angle, positive counter-
// clockwise) bends the segment to the next corner into an arc.
struct DxfVertex {
  double X = 0;
  double Y = 0;
  double Bulge = 0;
};

struct DxfPolyline {
  std::string Layer;
  std::string Handle;  // as the drawing writes it (hexadecimal), empty when it gives none
  bool Closed = false;
  std::vector<DxfVertex> Vertices;
};

struct DxfLine {
  std::string Layer;
  DxfPoint From;
  DxfPoint To;
};

// An arc counter-clockwise from StartDeg to EndDeg; a circle is the arc from 0 to 360.
struct DxfArc {
  std::string Layer;
  DxfPoint Centre;
  double Radius = 0;
  double StartDeg = 0;
  double EndDeg = 360;
};

struct DxfText {
  std::string Layer;
  std::string Handle;
  DxfPoint At;  // where the text stands: its insertion point, or the one its justification names
  double Height = 0;
  double AngleDeg = 0;
  std::string Text;
};

struct DxfInsert {
  std::string Layer;
  std::string Block;
  DxfPoint At;
  double ScaleX = 1;
  double ScaleY = 1;
  double AngleDeg = 0;
};

struct DxfEntities {
  std::vector<DxfPolyline> Polylines;
  std::vector<DxfLine> Lines;
  std::vector<DxfArc> Arcs;
  std::vector<DxfText> Texts;
  std::vector<DxfInsert> Inserts;
};

struct DxfBlock {
  std::string Name;
  DxfPoint Base;
  DxfEntities Entities;
};

struct DxfDrawing {
  int InsUnits = 0;  // $INSUNITS: 0 none, 4 mm, 5 cm, 6 m, others CAD's further units
  std::vector<std::string> Layers;  // the layer table's names in its order
  DxfEntities Model;                // the model space; the paper space is left out
  std::vector<DxfBlock> Blocks;
  // What was read but left out (an entity with a number out of range), one line each.
  std::vector<std::string> Notes;
};

}  // namespace planner
