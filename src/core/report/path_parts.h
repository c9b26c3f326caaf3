// A path's folder and its last name, as the writers of reports and exports take them apart.
#pragma once

#include <string>

// The folder part of a path: "." for a path without one, "/" for a name at the root.
std::string FolderPart(const std::string& path);
// The last name of a path.
std::string NamePart(const std::string& path);
