#include "cli/help_formatter.h"

namespace cli {

std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) {
    count += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
  }
  return count;
}

std::string HelpFormatter::make_option(const CLI::Option* opt, bool is_positional) const {
  const std::size_t width = get_column_width();
  std::string out = "  " + make_option_name(opt, is_positional) + make_option_opts(opt);
  const std::string description = make_option_desc(opt);
  if (!description.empty()) {
    const std::size_t shown = CharacterCount(out);
    out += shown >= width ? "\n" + std::string(width, ' ') : std::string(width - shown, ' ');
    for (const char c : description) {
      out += c;
      if (c == '\n') {
        out += std::string(width, ' ');
      }
    }
  }
  return out + "\n";
}

}  // namespace cli
