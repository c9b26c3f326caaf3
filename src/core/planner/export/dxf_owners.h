// dxflib writes the objects of a drawing (the named dictionaries, the layouts, the multiline
// style) without their owners; CAD programs repair that on every open. This names each object's
// owner: the dictionary that lists it, none for the root.
#pragma once

#include <string>

namespace planner {

// `objects` is the OBJECTS section as DXF groups, one code line and one value line each; the
// same groups come back with an owner (group 330) after every object's handle.
std::string WithObjectOwners(const std::string& objects);

}  // namespace planner
