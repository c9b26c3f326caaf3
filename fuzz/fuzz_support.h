// What every fuzz target shares: the locales an input can pick, the check that stops a run with
// the failing input described, and the test for a caption the program wrote.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/numbers/number_locale.h"
#include "core/numbers/numbers.h"

namespace fuzz {

// Separators real systems use: the point and the comma, with the group marks that go with them
// (none, the point, blanks of three widths, the apostrophe) and one separator of several bytes.
inline NumberLocale LocaleFromByte(std::uint8_t b) {
  static const NumberLocale kLocales[] = {
      {".", ","},      {",", "\u00A0"}, {",", "."}, {",", "\u202F"},
      {".", "\u2019"}, {",", ""},       {".", " "}, {"\u066B", "\u066C"},
  };
  if (b == 'p') {
    return kLocales[0];
  }
  if (b == 'r') {
    return kLocales[1];
  }
  return kLocales[b % (sizeof kLocales / sizeof kLocales[0])];
}

// The text with every byte outside printable ASCII written as \xNN.
inline std::string Escaped(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F && u != '\\') {
      out += c;
    } else {
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  return out;
}

inline void Check(bool condition, const char* what, std::string_view detail = {}) {
  if (!condition) {
    std::fprintf(stderr, "FUZZ CHECK FAILED: %s [%s]\n", what, Escaped(detail).c_str());
    std::abort();
  }
}

// Whether the text is a finite number exactly as FormatNumber writes it. Below the smallest
// normal double fewer digits survive, so such a text need only read back.
inline bool IsWrittenNumber(const std::string& text, const NumberLocale& locale) {
  const std::optional<double> value = ParseNumberText(text, locale);
  if (text.empty() || !value || !std::isfinite(*value)) {
    return false;
  }
  return FormatNumber(*value, locale) == text || std::fabs(*value) < 2.2250738585072014e-308;
}

// Whether the text is a finite number with exactly `decimals` decimals as FormatFixed writes it.
inline bool IsWrittenFixed(const std::string& text, int decimals, const NumberLocale& locale) {
  const std::optional<double> value = ParseNumberText(text, locale);
  return !text.empty() && value && std::isfinite(*value) &&
         FormatFixed(*value, decimals, locale) == text;
}

}  // namespace fuzz
