// Reading JSON text into a document for the project reader: syntax errors with their line and
// column, a key given twice in one object and too deep nesting are refused.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <variant>

#include "core/planner/io/project_file.h"

namespace planner {

std::variant<nlohmann::json, ProjectError> ReadJsonDocument(std::string_view bytes);

}  // namespace planner
