// A table of UTF-8 texts printed with aligned columns: widths counted in characters, numbers
// aligned right, texts left.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace planner {

class TextTable {
 public:
  enum class Align { Left, Right };

  explicit TextTable(std::vector<std::string> headers, std::vector<Align> aligns = {});
  void AddRow(std::vector<std::string> cells);
  // The header, a rule under it and the rows, each line ended by a line feed.
  std::string Render() const;
  // The same handed to `sink` in pieces of some kilobytes, so that a table of a hundred thousand
  // rows is never held as one text; false when the sink refused a piece.
  bool Write(const std::function<bool(std::string_view)>& sink) const;

 private:
  std::vector<std::string> headers_;
  std::vector<Align> aligns_;
  std::vector<std::vector<std::string>> rows_;
};

// Characters of a UTF-8 text, as a terminal shows them.
std::size_t TextWidth(const std::string& text);

}  // namespace planner
