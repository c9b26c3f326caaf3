#include "core/planner/io/file_format.h"

namespace planner {

std::string ErrorText(const Error& error, std::string_view sourceName) {
  std::string text(sourceName);
  if (error.LineNo > 0) {
    text += ':' + std::to_string(error.LineNo) + ':' + std::to_string(error.Column);
  } else if (!error.Place.empty()) {
    text += ": " + error.Place;
  }
  return text + ": " + error.Message;
}

}  // namespace planner
