// Number reading and writing by the calculator's own rules, with std::from_chars and
// std::to_chars only, so that the C locale that Qt sets never changes a result.
#include "core/numbers/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool StartsWith(std::string_view text, std::size_t pos, std::string_view what) {
  return !what.empty() && text.substr(pos, what.size()) == what;
}

// Digits of a number split at its decimal separator, with the exponent written after them.
struct DecimalText {
  std::string IntDigits;
  std::string FracDigits;
  long long Exponent = 0;
};

// Converts plain digits and an exponent to a double. Values beyond the range of a double give an
// infinity, values below its smallest positive one give 0.
double ToDouble(const DecimalText& number) {
  std::string text = number.IntDigits.empty() ? "0" : number.IntDigits;
  if (!number.FracDigits.empty()) {
    text += '.';
    text += number.FracDigits;
  }
  text += 'e';
  text += std::to_string(number.Exponent);  // digits only: no locale is involved
  double value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc()) {
    return value;
  }
  // Out of range: decide by the position of the first significant digit.
  const std::string all = number.IntDigits + number.FracDigits;
  const auto first = all.find_first_not_of('0');
  if (first == std::string::npos) {
    return 0;
  }
  const long long magnitude = static_cast<long long>(number.IntDigits.size()) -
                              static_cast<long long>(first) + number.Exponent;
  return magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

// Reads an exponent's sign and digits from pos; the value saturates far beyond any double.
bool ReadExponent(std::string_view text, std::size_t& pos, long long& exponent) {
  std::size_t i = pos;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i >= text.size() || !IsDigit(text[i])) {
    return false;
  }
  long long value = 0;
  while (i < text.size() && IsDigit(text[i])) {
    if (value < 1000000) {
      value = value * 10 + (text[i] - '0');
    }
    ++i;
  }
  exponent = negative ? -value : value;
  pos = i;
  return true;
}

bool IsExponentLetter(char c) {
  return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

double ParseRadixWhole(std::string_view text, std::size_t pos, int radix) {
  double value = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    int digit = -1;
    if (IsDigit(c)) {
      digit = c - '0';
    } else if (radix == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else if (radix == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    }
    if (digit < 0 || digit >= radix) {
      break;
    }
    value = value * radix + digit;
  }
  return value;
}

// Matches the whole text against one written form of a number: decimal separator `decimal`,
// group separator `group` (empty: none) between digits of the whole part.
std::optional<double> MatchNumberForm(std::string_view text, std::string_view decimal,
                                      std::string_view group) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  DecimalText number;
  while (i < text.size()) {
    if (IsDigit(text[i])) {
      number.IntDigits += text[i++];
    } else if (!number.IntDigits.empty() && StartsWith(text, i, group) &&
               i + group.size() < text.size() && IsDigit(text[i + group.size()])) {
      i += group.size();
    } else {
      break;
    }
  }
  if (StartsWith(text, i, decimal)) {
    i += decimal.size();
    while (i < text.size() && IsDigit(text[i])) {
      number.FracDigits += text[i++];
    }
  }
  if (number.IntDigits.empty() && number.FracDigits.empty()) {
    return std::nullopt;
  }
  if (i < text.size() && IsExponentLetter(text[i])) {
    ++i;
    if (!ReadExponent(text, i, number.Exponent)) {
      return std::nullopt;
    }
  }
  if (i != text.size()) {
    return std::nullopt;
  }
  const double value = ToDouble(number);
  return negative ? -value : value;
}

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) {
    return {};
  }
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The 15 significant digits of a finite, non-zero magnitude and the power of ten of the first.
struct SignificantDigits {
  std::string Digits;  // exactly 15 digits, the first one not zero
  int Exponent = 0;
};

SignificantDigits ToSignificantDigits(double magnitude) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  SignificantDigits out;
  const auto e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (IsDigit(text[i])) {
      out.Digits += text[i];
    }
  }
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                  out.Exponent);
  return out;
}

// The digits of magnitude × 10^decimals rounded to a whole number, halves away from zero: at least
// one digit, no sign.
std::string ScaledDigits(double magnitude, int decimals) {
  if (magnitude == 0) {
    return "0";
  }
  const SignificantDigits sig = ToSignificantDigits(magnitude);
  const int kept = sig.Exponent + 1 + decimals;
  const int available = static_cast<int>(sig.Digits.size());
  if (kept >= available) {
    return sig.Digits + std::string(static_cast<std::size_t>(kept - available), '0');
  }
  if (kept < 0) {
    return "0";
  }
  std::string digits(sig.Digits, 0, static_cast<std::size_t>(kept));
  if (sig.Digits[static_cast<std::size_t>(kept)] >= '5') {
    std::size_t pos = digits.size();
    while (pos > 0 && digits[pos - 1] == '9') {
      digits[--pos] = '0';
    }
    if (pos == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[pos - 1];
    }
  }
  if (digits.empty()) {
    digits.push_back('0');
  }
  return digits;
}

}  // namespace

double ParseLeadingNumber(std::string_view text, const NumberLocale& locale) {
  std::string compact;
  compact.reserve(text.size());
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') {
      compact += c;
    }
  }
  const std::string_view s = compact;
  std::size_t i = 0;
  if (s.size() >= 2 && s[0] == '&') {
    if (s[1] == 'H' || s[1] == 'h') {
      return ParseRadixWhole(s, 2, 16);
    }
    if (s[1] == 'O' || s[1] == 'o') {
      return ParseRadixWhole(s, 2, 8);
    }
    return 0;
  }
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  DecimalText number;
  bool separatorSeen = false;
  while (i < s.size()) {
    if (IsDigit(s[i])) {
      (separatorSeen ? number.FracDigits : number.IntDigits) += s[i++];
    } else if (!separatorSeen && s[i] == '.') {
      separatorSeen = true;
      ++i;
    } else if (!separatorSeen && StartsWith(s, i, locale.DecimalSeparator)) {
      separatorSeen = true;
      i += locale.DecimalSeparator.size();
    } else {
      break;
    }
  }
  if (number.IntDigits.empty() && number.FracDigits.empty()) {
    return 0;
  }
  if (i < s.size() && IsExponentLetter(s[i])) {
    ++i;
    ReadExponent(s, i, number.Exponent);  // "1e" is 1: a bare letter adds nothing
  }
  const double value = ToDouble(number);
  return negative ? -value : value;
}

std::optional<double> ParseNumberText(std::string_view text, const NumberLocale& locale) {
  const std::string_view trimmed = TrimBlanks(text);
  if (trimmed.empty()) {
    return std::nullopt;
  }
  // The point counts as a decimal separator in every locale; the user's own form comes next.
  std::optional<double> value = MatchNumberForm(trimmed, ".", "");
  if (!value) {
    value = MatchNumberForm(trimmed, locale.DecimalSeparator, locale.GroupSeparator);
  }
  if (!value || !std::isfinite(*value)) {
    return std::nullopt;
  }
  return value;
}

bool IsNumberText(std::string_view text, const NumberLocale& locale) {
  const std::string_view trimmed = TrimBlanks(text);
  return !trimmed.empty() &&
         (MatchNumberForm(trimmed, ".", "").has_value() ||
          MatchNumberForm(trimmed, locale.DecimalSeparator, locale.GroupSeparator).has_value());
}

std::string FormatNumber(double x, const NumberLocale& locale) {
  if (!std::isfinite(x)) {
    return {};
  }
  if (x == 0) {
    return "0";
  }
  SignificantDigits sig = ToSignificantDigits(std::fabs(x));
  std::string digits = sig.Digits;
  digits.erase(digits.find_last_not_of('0') + 1);
  std::string out = x < 0 ? "-" : "";
  const int e = sig.Exponent;
  if (e >= -5 + 1 && e <= 14) {
    if (e >= 0) {
      const auto intCount = static_cast<std::size_t>(e) + 1;
      if (digits.size() <= intCount) {
        out += digits + std::string(intCount - digits.size(), '0');
      } else {
        out += digits.substr(0, intCount) + locale.DecimalSeparator + digits.substr(intCount);
      }
    } else {
      out += "0" + locale.DecimalSeparator + std::string(static_cast<std::size_t>(-e - 1), '0') +
             digits;
    }
    return out;
  }
  out += digits.substr(0, 1);
  if (digits.size() > 1) {
    out += locale.DecimalSeparator + digits.substr(1);
  }
  const int magnitude = e < 0 ? -e : e;
  out += e < 0 ? "E-" : "E+";
  if (magnitude < 10) {
    out += '0';
  }
  out += std::to_string(magnitude);
  return out;
}

std::string FormatFixed(double x, int decimals, const NumberLocale& locale) {
  if (!std::isfinite(x) || decimals < 0) {
    return {};
  }
  std::string scaled = ScaledDigits(std::fabs(x), decimals);
  const auto n = static_cast<std::size_t>(decimals);
  if (scaled.size() < n + 1) {
    scaled.insert(0, n + 1 - scaled.size(), '0');
  }
  const bool isZero = scaled.find_first_not_of('0') == std::string::npos;
  std::string out = (x < 0 && !isZero) ? "-" : "";
  out += scaled.substr(0, scaled.size() - n);
  if (n > 0) {
    out += locale.DecimalSeparator + scaled.substr(scaled.size() - n);
  }
  return out;
}

double IntegerPart(double x) {
  return std::floor(x);
}

std::optional<std::int32_t> ToInt32(double x) {
  if (!std::isfinite(x)) {
    return std::nullopt;
  }
  const double rounded = std::nearbyint(x);  // the default rounding mode: halves to even
  if (rounded < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(rounded);
}
