// What the reader, the checker and the writer of the project file share: the format's name and
// version, the places of values in it ("rooms[3].length_m"), and the one line a user sees for a
// fault.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/planner/model/result.h"

namespace planner {

inline constexpr const char* kProjectFormat = "pa-project";
inline constexpr int kProjectVersion = 1;

// "school.json:12:5: …" for syntax, "school.json: rooms[3].length_m: …" for a value,
// "school.json: …" for a file that cannot be read.
std::string ErrorText(const Error& error, std::string_view sourceName);

// The place of `key` in the object at `path`, and of the element `index` of the array at `path`.
inline std::string PlaceOf(const std::string& path, const std::string& key) {
  return path.empty() ? key : path + "." + key;
}
inline std::string PlaceOf(const std::string& path, std::size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

}  // namespace planner
