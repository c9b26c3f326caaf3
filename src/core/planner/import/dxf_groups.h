// The guard in front of the DXF library: an ASCII drawing read as group codes and values, bounded
// and checked, and written again with only what the planner takes (the units, the code page, the
// layer table, and the lines, arcs, circles, polylines, texts and block references of the blocks
// and the model space), every number a finite one of sensible size and every polyline's vertex
// count the count it holds. The library then never meets a value that could make it read past an
// array, loop for long or hold more than the drawing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/planner/model/result.h"

namespace planner {

struct DxfLimits {
  std::size_t MaxBytes = std::size_t{512} << 20;
  std::size_t MaxEntities = 2'000'000;
  std::size_t MaxVertices = 8'000'000;        // of every polyline together
  std::size_t MaxPolylineVertices = 100'000;  // of one polyline
};

struct PreparedDxf {
  std::string Text;                // group codes and values, one a line, for the library
  std::vector<std::string> Notes;  // entities left out, each with its line in the file
};

// The drawing's bytes prepared for the library, or why they cannot be read (a binary DXF, a
// group code that is not a number, a drawing past the limits), with its line in the file.
Result<PreparedDxf> PrepareDxf(std::string_view bytes, const DxfLimits& limits = {});

}  // namespace planner
