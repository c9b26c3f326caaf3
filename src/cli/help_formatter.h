#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace cli {

// CLI11's help pads the option column by bytes, so a Cyrillic value name (ФАЙЛ, ПАПКА) takes
// twice its width and pushes that line's description right; this one pads by characters.
class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_option(const CLI::Option* opt, bool is_positional) const override;
};

// The characters of a UTF-8 text (its bytes other than continuation bytes).
std::size_t CharacterCount(const std::string& text);

}  // namespace cli
