// Reading JSON text into a document for the project reader: syntax errors with their line and
// column, a key given twice in one object and too deep nesting are refused.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "core/planner/model/result.h"

namespace planner {

Result<nlohmann::json> ReadJsonDocument(std::string_view bytes);

}  // namespace planner
