/*
 * Turns a drawing's raw text bytes into UTF-8 in three passes: the bytes are decoded, the CAD
 * codes are replaced in the decoded string, and blanks are tidied last. CodingOf gives the coding
 * that DxfPlainText and DxfPlainMText take. These two share the decoder, the \U+XXXX reader and
 * the tidying, and differ in the codes they know. No state is kept between calls, and bytes that
 * cannot be decoded give U+FFFD instead of an error.
 */
#include "core/planner/import/dxf_text.h"

#include <cstdint>

#include "core/report/cp1251.h"

namespace planner {
namespace {

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

constexpr char32_t kReplacement = 0xFFFD;

// The length of the valid UTF-8 character the text starts with, 0 when it is not one.
std::size_t Utf8Length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // The text must not be empty, since its first byte is read before any size check; ToUtf8 calls
  // this only with a byte left.
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t code = 0;
  // C0 and C1 could only begin overlong two-byte forms, so leads start at C2 and the overlong test
  // below needs lengths 3 and 4 only.
  if (lead < 0x80) {
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      return 0;
    }
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // E0 80 80 passes the continuation test yet decodes to 0, below 0x800, so it is refused as
  // overlong.
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

std::string ToUtf8(std::string_view raw, DxfTextCoding coding) {
  std::string out;
  out.reserve(raw.size());
  // The loop has no step of its own: every branch must advance i, or it would never end.
  for (std::size_t i = 0; i < raw.size();) {
    const auto byte = static_cast<unsigned char>(raw[i]);
    if (byte < 0x80) {
      out += raw[i];
      ++i;
      continue;
    }
    switch (coding) {
      case DxfTextCoding::Cp1251: {
        const char32_t code = Cp1251HighTable()[byte - 0x80];
        AppendUtf8(out, code == 0 ? kReplacement : code);
        ++i;
        break;
      }
      case DxfTextCoding::Latin1:
        AppendUtf8(out, byte);
        ++i;
        break;
      case DxfTextCoding::Utf8:
        if (const std::size_t length = Utf8Length(raw.substr(i)); length > 0) {
          out.append(raw.substr(i, length));
          i += length;
        } else {
          AppendUtf8(out, kReplacement);
          ++i;
        }
        break;
    }
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// The character of "\U+XXXX" at the start of the text (after the backslash), or 0.
char32_t UnicodeEscape(std::string_view text) {
  if (text.size() < 6 || (text[0] != 'U' && text[0] != 'u') || text[1] != '+') {
    return 0;
  }
  char32_t code = 0;
  for (std::size_t i = 2; i < 6; ++i) {
    const int digit = HexValue(text[i]);
    if (digit < 0) {
      return 0;
    }
    code = code * 16 + static_cast<char32_t>(digit);
  }
  // Zero tells the callers there is no escape, so \U+0000 must give U+FFFD, as other control codes
  // and surrogates do.
  return (code >= 0xD800 && code <= 0xDFFF) || code < 0x20 ? kReplacement : code;
}

// Blanks at both ends dropped and every run of blanks inside made one.
std::string Tidied(const std::string& text) {
  std::string out;
  bool blank = false;
  for (const char c : text) {
    const bool isBlank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (isBlank) {
      // A blank is only remembered here and written before the next visible character, so trailing
      // ones are never written and leading ones are forgotten.
      blank = !out.empty();
      continue;
    }
    if (blank) {
      out += ' ';
      blank = false;
    }
    out += c;
  }
  return out;
}

}  // namespace

DxfTextCoding CodingOf(std::string_view acadVer, std::string_view codePage) {
  // Plain string order works as the version names share one length: AC1015 sorts before AC1021. An
  // empty version sorts first and so falls to the code page.
  if (acadVer >= "AC1021") {
    return DxfTextCoding::Utf8;
  }
  std::string page;
  for (const char c : codePage) {
    page += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  if (page == "ANSI_1251") {
    return DxfTextCoding::Cp1251;
  }
  // A drawing in another or no code page: what is valid UTF-8 is read as such (writers that are
  // not CAD programs put UTF-8 whatever the page says), the rest byte by byte.
  return DxfTextCoding::Latin1;
}

std::string DxfPlainText(std::string_view raw, DxfTextCoding coding) {
  // The trial is on the whole text: one invalid byte anywhere and all of it is read as Latin-1, so
  // the two codings never mix in one value.
  const bool utf8Anyway =
      coding == DxfTextCoding::Latin1 &&
      ToUtf8(raw, DxfTextCoding::Utf8).find("\xEF\xBF\xBD") == std::string::npos;
  const std::string text = ToUtf8(raw, utf8Anyway ? DxfTextCoding::Utf8 : coding);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A code needs its third character, so a %% at the very end stays as written, as does one with
    // an unknown letter.
    if (text[i] == '%' && i + 2 < text.size() && text[i + 1] == '%') {
      const char code = text[i + 2];
      const char lower = static_cast<char>(code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code);
      if (lower == 'd' || lower == 'p' || lower == 'c' || lower == '%' || lower == 'u' ||
          lower == 'o' || lower == 'k') {
        if (lower == 'd') {
          out += "°";
        } else if (lower == 'p') {
          out += "±";
        } else if (lower == 'c') {
          out += "⌀";
        } else if (lower == '%') {
          out += '%';
        }
        i += 2;
        continue;
      }
    }
    if (text[i] == '\\') {
      if (const char32_t code = UnicodeEscape(std::string_view(text).substr(i + 1)); code != 0) {
        AppendUtf8(out, code);
        i += 6;
        continue;
      }
    }
    out += text[i];
  }
  return Tidied(out);
}

std::string DxfPlainMText(std::string_view raw, DxfTextCoding coding) {
  const bool utf8Anyway =
      coding == DxfTextCoding::Latin1 &&
      ToUtf8(raw, DxfTextCoding::Utf8).find("\xEF\xBF\xBD") == std::string::npos;
  const std::string text = ToUtf8(raw, utf8Anyway ? DxfTextCoding::Utf8 : coding);
  const std::string_view view(text);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Only bare grouping braces reach this test; an escaped one is consumed together with its
    // backslash below.
    if (c == '{' || c == '}') {
      continue;
    }
    if (c != '\\' || i + 1 >= text.size()) {
      out += c;
      continue;
    }
    const char code = text[i + 1];
    // This must come before the switch, whose default would keep the U as a letter and leave +XXXX
    // in the text.
    if (const char32_t unicode = UnicodeEscape(view.substr(i + 1)); unicode != 0) {
      AppendUtf8(out, unicode);
      i += 6;
      continue;
    }
    switch (code) {
      // Case matters: P is a break, while p below opens settings that run to a ';'.
      case 'P':
      case 'X':
      case '~':
      case 'n':
        out += ' ';
        ++i;
        break;
      case '\\':
      case '{':
      case '}':
        out += code;
        ++i;
        break;
      case 'L':
      case 'l':
      case 'O':
      case 'o':
      case 'K':
      case 'k':
        ++i;
        break;
      case 'S': {
        // A stacked fraction "\S1^2;" reads as "1/2".
        const std::size_t end = text.find(';', i + 2);
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        for (std::size_t j = i + 2; j < stop; ++j) {
          out += text[j] == '^' || text[j] == '#' ? '/' : text[j];
        }
        // The loop's step then passes the ';' itself; without one the fraction runs to the end of
        // the text.
        i = stop;
        break;
      }
      case 'A':
      case 'C':
      case 'c':
      case 'F':
      case 'f':
      case 'H':
      case 'h':
      case 'Q':
      case 'q':
      case 'T':
      case 't':
      case 'W':
      case 'w':
      case 'p': {
        // The value runs up to the ';' and is dropped with it: \H2.5;Hall leaves Hall. Without a
        // ';' the rest of the text goes.
        const std::size_t end = text.find(';', i + 2);
        i = end == std::string::npos ? text.size() : end;
        break;
      }
      default:
        out += code;
        ++i;
        break;
    }
  }
  return Tidied(out);
}

}  // namespace planner
