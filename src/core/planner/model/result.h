// The planner's one error type: a value, or the message of what went wrong and where (a place in
// the project file such as "rooms[2].length_m", a file's path, a room's name). Every step of the
// planner (reading, checking, laying out, writing, exporting) returns one of these.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace planner {

struct Error {
  std::string Message;  // in Russian, as the user reads it
  std::string Place;    // empty when the message names its place itself
  // A fault of a text's syntax is placed by its line and column instead (1-based; 0 for none).
  int LineNo = 0;
  int Column = 0;

  // "line:column: message", "place: message", or the message alone.
  std::string Text() const {
    if (LineNo > 0) {
      return std::to_string(LineNo) + ":" + std::to_string(Column) + ": " + Message;
    }
    return Place.empty() ? Message : Place + ": " + Message;
  }
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Error error) : state_(std::move(error)) {}

  bool Ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return Ok(); }

  const T& Value() const& { return std::get<T>(state_); }
  T& Value() & { return std::get<T>(state_); }
  T&& Value() && { return std::get<T>(std::move(state_)); }
  const T& operator*() const& { return Value(); }
  const T* operator->() const { return &Value(); }

  const Error& Err() const { return std::get<Error>(state_); }

 private:
  std::variant<T, Error> state_;
};

// A step that gives nothing back but may fail.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)), failed_(true) {}

  bool Ok() const { return !failed_; }
  explicit operator bool() const { return Ok(); }
  const Error& Err() const { return error_; }

 private:
  Error error_;
  bool failed_ = false;
};

using Status = Result<void>;

}  // namespace planner
