// Reading and writing the project file: UTF-8 JSON with the keys of the "pa-project" format,
// version 1. Reading checks every value and names the place of the first fault; nothing is
// written anywhere by reading.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/planner/model/project.h"

namespace planner {

inline constexpr int kProjectVersion = 1;

// Why a project could not be read. A syntax error has a line and column (1-based) and no path;
// a value error has the path of the value ("rooms[3].length_m") and no line. Message is the
// reason alone, in Russian ("ожидается положительное число").
struct ProjectError {
  std::string Path;
  int LineNo = 0;
  int Column = 0;
  std::string Message;
};

// The one line a user sees: "school.json:12:5: …" for syntax, "school.json: rooms[3].length_m: …"
// for a value, "school.json: …" for a file that cannot be read.
std::string ErrorText(const ProjectError& error, std::string_view sourceName);

using ProjectOrError = std::variant<Project, ProjectError>;

// The project in `bytes` (the file's whole content).
ProjectOrError ParseProject(std::string_view bytes);

// Reads and parses the file at `path`; a missing, unreadable or oversized file is an error too.
ProjectOrError ReadProjectFile(const std::string& path);

// The same value checks the reader makes, for a project built or edited in memory: the first
// fault, or no value.
std::optional<ProjectError> ValidateProject(const Project& project);

// The project as the file holds it: UTF-8 JSON, two-space indent, ending in a line feed. Keys
// that were missing (optional members without a value) stay missing.
std::string SerializeProject(const Project& project);

// Writes the project to `path` through the atomic writer: the old file is replaced only when the
// new one is complete. Returns no value on success, or the Russian text of the failure.
std::optional<std::string> SaveProjectFile(const std::string& path, const Project& project);

}  // namespace planner
