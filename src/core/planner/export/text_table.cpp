// Aligned columns of UTF-8 text.
#include "core/planner/export/text_table.h"

#include <algorithm>

namespace planner {

std::size_t TextWidth(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

TextTable::TextTable(std::vector<std::string> headers, std::vector<Align> aligns)
    : headers_(std::move(headers)), aligns_(std::move(aligns)) {
  aligns_.resize(headers_.size(), Align::Left);
}

void TextTable::AddRow(std::vector<std::string> cells) {
  cells.resize(headers_.size());
  rows_.push_back(std::move(cells));
}

std::string TextTable::Render() const {
  std::string out;
  Write([&out](std::string_view piece) {
    out += piece;
    return true;
  });
  return out;
}

bool TextTable::Write(const std::function<bool(std::string_view)>& sink) const {
  std::vector<std::size_t> widths(headers_.size());
  for (std::size_t c = 0; c < headers_.size(); ++c) {
    widths[c] = TextWidth(headers_[c]);
    for (const auto& row : rows_) {
      widths[c] = std::max(widths[c], TextWidth(row[c]));
    }
  }
  constexpr std::size_t kPiece = 64 * 1024;
  std::string out;
  out.reserve(kPiece + 4096);
  const auto flush = [&](bool always) {
    if (out.empty() || (!always && out.size() < kPiece)) {
      return true;
    }
    const bool taken = sink(out);
    out.clear();
    return taken;
  };
  const auto line = [&](const std::vector<std::string>& cells) {
    const std::size_t start = out.size();
    for (std::size_t c = 0; c < cells.size(); ++c) {
      const std::size_t pad = widths[c] - TextWidth(cells[c]);
      const bool last = c + 1 == cells.size();
      if (aligns_[c] == Align::Right) {
        out.append(pad, ' ').append(cells[c]);
      } else {
        out.append(cells[c]).append(last ? 0 : pad, ' ');
      }
      if (!last) {
        out += "  ";
      }
    }
    while (out.size() > start && out.back() == ' ') {
      out.pop_back();
    }
    out += '\n';
  };
  line(headers_);
  std::size_t total = 0;
  for (const std::size_t w : widths) {
    total += w + 2;
  }
  for (std::size_t i = 0; i + 2 < total; ++i) {
    out += "─";
  }
  out += '\n';
  for (const auto& row : rows_) {
    line(row);
    if (!flush(false)) {
      return false;
    }
  }
  return flush(true);
}

}  // namespace planner
