// JSON written piece by piece into a sink, laid out as the results have always been printed (two
// blanks of indent, one value per line, empty arrays as "[]"), so that a document of any size
// never has to be held whole. Every number goes through a checked conversion; a figure that is
// not finite is written as null. Strings are escaped as JSON requires, with bytes that are not
// UTF-8 replaced by U+FFFD.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace planner {

class JsonStream {
 public:
  // Receives the text in pieces of some tens of kilobytes; false stops the writing.
  using Sink = std::function<bool(std::string_view)>;

  explicit JsonStream(Sink sink);
  // A stream with no sink that keeps its text, for one value laid out as it stands `depth`
  // levels deep in a document (2 for a room: inside the document, inside "rooms"). Such values
  // are made apart, on other threads, and handed to the document's stream by Fragment.
  explicit JsonStream(std::size_t depth);

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The next value's key, inside an object.
  void Key(std::string_view key);

  void String(std::string_view text);
  void Integer(std::int64_t value);
  void Bool(bool value);
  void Null();
  // Rounded to `decimals` places; a whole result is written without a point.
  void Number(double value, int decimals);
  // The double as it is, in the fewest digits that read back as it.
  void Double(double value);

  // A value that a stream of this depth laid out (its Text), written as the next value here.
  void Fragment(std::string_view laidOut);
  // What a stream without a sink holds.
  std::string Text() &&;
  // True once the sink refused a piece: nothing more reaches it.
  bool Failed() const { return failed_; }

  // The text still buffered handed to the sink, and a line break after the document. False when
  // the sink refused a piece.
  bool Finish();

 private:
  void BeforeValue();
  void Quoted(std::string_view text);
  void Put(std::string_view text);
  void Indent(std::size_t depth);
  void Flush();

  struct Level {
    bool Array = false;
    std::size_t Items = 0;
  };
  Sink sink_;
  std::string buffer_;
  std::vector<Level> levels_;
  bool afterKey_ = false;
  bool failed_ = false;
};

}  // namespace planner
