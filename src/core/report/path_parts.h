// A path's folder and its last name, and a folder joined with a name, as the writers of reports and
// exports take them apart.
#pragma once

#include <string>

// The folder part of a path: "." for a path without one, "/" for a name at the root.
std::string FolderPart(const std::string& path);
// The last name of a path.
std::string NamePart(const std::string& path);
// A name in a folder: "folder/name", with no doubled slash; the name alone for an empty folder.
std::string JoinPath(const std::string& folder, const std::string& name);
