#include "core/planner/export/column_widths.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace planner {
namespace {

std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  for (unsigned char c : text) {
    count += (c & 0xC0) != 0x80 ? 1 : 0;
  }
  return count;
}

// The longest of the parts between the separator.
std::size_t LongestPart(std::string_view text, char separator) {
  std::size_t longest = 0;
  while (true) {
    const std::size_t end = text.find(separator);
    longest = std::max(longest, Characters(text.substr(0, end)));
    if (end == std::string_view::npos) {
      return longest;
    }
    text.remove_prefix(end + 1);
  }
}

std::size_t NumberCharacters(double value, int decimals) {
  char buffer[64];
  const auto written = decimals < 0
                           ? std::to_chars(buffer, buffer + sizeof buffer, value)
                           : std::to_chars(buffer, buffer + sizeof buffer, value,
                                           std::chars_format::fixed, std::min(decimals, 15));
  return written.ec == std::errc() ? static_cast<std::size_t>(written.ptr - buffer) : 12;
}

}  // namespace

std::vector<double> ColumnWidths(const ExportTable& table) {
  std::vector<std::size_t> widest(table.Header.size());
  for (std::size_t c = 0; c < table.Header.size(); ++c) {
    widest[c] = LongestPart(table.Header[c], ' ');
  }
  for (const auto& row : table.Rows) {
    for (std::size_t c = 0; c < row.size() && c < widest.size(); ++c) {
      const TableCell& cell = row[c];
      if (cell.Type == TableCell::Kind::Text) {
        widest[c] = std::max(widest[c], LongestPart(cell.Text, '\n'));
      } else if (cell.Type == TableCell::Kind::Number && std::isfinite(cell.Number)) {
        widest[c] = std::max(widest[c], NumberCharacters(cell.Number, cell.Decimals));
      }
    }
  }
  std::vector<double> widths;
  for (std::size_t w : widest) {
    widths.push_back(std::clamp(static_cast<double>(w) + 2, kMinColumnWidth, kMaxColumnWidth));
  }
  return widths;
}

}  // namespace planner
