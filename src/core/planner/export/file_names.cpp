// File names made from room names. A room's name is outside input: whatever it holds, the name
// made from it stays one entry inside the chosen folder, and one that every usual file system
// (and a Windows share) accepts.
#include <string_view>

#include "core/planner/export/exporters.h"
#include "core/planner/export/shown_text.h"
#include "core/planner/export/utf8_text.h"

namespace planner {
namespace {

constexpr std::size_t kMaxNameBytes = 100;
constexpr char kReplacement = '_';

bool ForbiddenAscii(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
}

// C1 control characters and the line and paragraph separators.
bool ForbiddenCode(char32_t code) {
  return (code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

// The name with every character a file name cannot hold replaced, as a list of whole characters.
std::vector<std::string> SafeCharacters(std::string_view name) {
  std::vector<std::string> chars;
  while (!name.empty()) {
    const Utf8Char c = DecodeUtf8(name);
    if (c.Length == 0) {
      chars.emplace_back(1, kReplacement);
      name.remove_prefix(1);
      continue;
    }
    // A direction mark or override would turn the name around it; it is left out.
    if (c.Length > 1 && IsHiddenCharacter(c.Code) && c.Code > 0x9F && c.Code != 0x2028 &&
        c.Code != 0x2029) {
      name.remove_prefix(c.Length);
      continue;
    }
    const bool forbidden = c.Length == 1 ? ForbiddenAscii(name[0]) : ForbiddenCode(c.Code);
    chars.push_back(forbidden ? std::string(1, kReplacement)
                              : std::string(name.substr(0, c.Length)));
    name.remove_prefix(c.Length);
  }
  return chars;
}

bool Blank(const std::string& c) {
  return c == " " || c == ".";
}

}  // namespace

std::string SafeFileName(int index, const std::string& roomName, const std::string& extension) {
  std::string number = std::to_string(index < 0 ? 0 : index);
  if (number.size() < 2) {
    number.insert(0, 2 - number.size(), '0');
  }
  std::string suffix;
  for (const auto& c :
       SafeCharacters(extension.starts_with('.') ? extension.substr(1) : extension)) {
    if (!Blank(c)) {
      suffix += c;
    }
  }
  if (!suffix.empty()) {
    suffix.insert(0, 1, '.');
  }

  // Blanks and dots at either end are dropped: a leading dot hides a file, a trailing one or a
  // trailing blank is refused by Windows.
  std::vector<std::string> chars = SafeCharacters(roomName);
  std::size_t first = 0;
  while (first < chars.size() && Blank(chars[first])) {
    ++first;
  }
  std::size_t last = chars.size();
  while (last > first && Blank(chars[last - 1])) {
    --last;
  }

  std::string name = number;
  const std::size_t budget = kMaxNameBytes > number.size() + 1 + suffix.size()
                                 ? kMaxNameBytes - number.size() - 1 - suffix.size()
                                 : 0;
  std::string room;
  for (std::size_t i = first; i < last && room.size() + chars[i].size() <= budget; ++i) {
    room += chars[i];
  }
  while (!room.empty() && (room.back() == ' ' || room.back() == '.')) {
    room.pop_back();
  }
  if (!room.empty()) {
    name += '-' + room;
  }
  return name + suffix;
}

}  // namespace planner
