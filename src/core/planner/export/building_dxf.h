// The building's plans as DXF, one drawing per storey in the storey's own coordinates: every room
// where its origin puts it, its loudspeakers as blocks whose attributes name them, and their
// zones, so that the architect can lay the drawing over the floor plan it came from.
#pragma once

#include <vector>

#include "core/planner/evaluate/results.h"
#include "core/planner/export/exporters.h"
#include "core/planner/model/project.h"
#include "core/planner/model/result.h"

namespace planner {

// The block every loudspeaker is inserted as, and the tags of its attributes.
inline constexpr const char* kSpeakerBlock = "LOUDSPEAKER";
inline constexpr const char* kNumberTag = "NUMBER";
inline constexpr const char* kModelTag = "MODEL";
inline constexpr const char* kTapTag = "TAP";
inline constexpr const char* kLineTag = "LINE";

// One drawing per storey, in the order the storeys first appear among the rooms: "NN-<storey>.dxf"
// as the rooms' plans are named, and "building.dxf" for the rooms that name no storey.
Result<std::vector<ExportFile>> ExportBuildingDxf(const Project& project,
                                                  const ProjectResults& results);

}  // namespace planner
