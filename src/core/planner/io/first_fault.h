// The first fault of a read or a check, kept while the rest goes on harmlessly: the reader and
// the checker name only the first place that is wrong, in the order of the file.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/planner/model/result.h"

namespace planner {

class FirstFault {
 public:
  void Fail(const std::string& place, std::string message) {
    if (!fault_) {
      fault_ = Error{std::move(message), place};
    }
  }
  bool Failed() const { return fault_.has_value(); }
  const Error& Fault() const { return *fault_; }
  Status AsStatus() const { return fault_ ? Status(*fault_) : Status(); }

 private:
  std::optional<Error> fault_;
};

}  // namespace planner
