// Runs a shell command of a test (a reader such as xmllint or python3) and gives back what it
// printed on its standard output.
#pragma once

#include <cstdio>
#include <string>

namespace planner::testing {

inline std::string CommandOutput(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return output;
  }
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
    output.append(buffer, n);
  }
  ::pclose(pipe);
  return output;
}

}  // namespace planner::testing
