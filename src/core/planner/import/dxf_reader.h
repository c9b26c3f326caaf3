// Reading an architect's DXF drawing (ASCII, any AutoCAD version) through dxflib, behind the guard
// of dxf_groups.h: the layers, the model space and the blocks as plain data.
#pragma once

#include <string>
#include <string_view>

#include "core/planner/import/dxf_drawing.h"
#include "core/planner/import/dxf_groups.h"
#include "core/planner/model/result.h"

namespace planner {

// The drawing in the bytes, or why it cannot be read.
Result<DxfDrawing> ReadDxfDrawing(std::string_view bytes, const DxfLimits& limits = {});

// The drawing in the file; the error names the file. Only a regular file is read (a named pipe
// would block, a device never end), and one larger than the limit is refused before it is read.
Result<DxfDrawing> ReadDxfFile(const std::string& path, const DxfLimits& limits = {});

}  // namespace planner
