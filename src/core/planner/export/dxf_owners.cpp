// Owners of the drawing's objects from the dictionaries' entries: a DICTIONARY lists its children
// by name (group 350, or 360 for hard ownership), a dictionary with a default names that default
// (340) as its own too.
#include "core/planner/export/dxf_owners.h"

#include <map>
#include <string_view>
#include <vector>

namespace planner {
namespace {

// Views into the section's text, which outlives them.
struct Group {
  std::string_view Code;  // as written, with its leading blanks
  std::string_view Value;
  int Number() const {
    int n = 0;
    for (char c : Code) {
      if (c >= '0' && c <= '9') {
        n = n * 10 + (c - '0');
      }
    }
    return n;
  }
};

std::vector<Group> Groups(std::string_view text) {
  std::vector<Group> groups;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t codeEnd = text.find('\n', at);
    if (codeEnd == std::string_view::npos) {
      break;
    }
    const std::size_t valueEnd = text.find('\n', codeEnd + 1);
    const std::size_t end = valueEnd == std::string_view::npos ? text.size() : valueEnd;
    groups.push_back({text.substr(at, codeEnd - at), text.substr(codeEnd + 1, end - codeEnd - 1)});
    at = end + 1;
  }
  return groups;
}

bool Lists(std::string_view type, int code) {
  const bool dictionary = type == "DICTIONARY" || type == "ACDBDICTIONARYWDFLT";
  return dictionary && (code == 350 || code == 360 || (code == 340 && type != "DICTIONARY"));
}

}  // namespace

std::string WithObjectOwners(const std::string& objects) {
  const std::vector<Group> groups = Groups(objects);
  // First pass: which object lists which handle.
  std::map<std::string_view, std::string_view> owner;
  std::string_view type, handle;
  for (const Group& g : groups) {
    const int code = g.Number();
    if (code == 0) {
      type = g.Value;
      handle = {};
    } else if (code == 5) {
      handle = g.Value;
    } else if (Lists(type, code) && !handle.empty()) {
      owner.emplace(g.Value, handle);
    }
  }
  // Second pass: the owner right after the handle, where the format puts it; an object that
  // already names one keeps it.
  std::string out;
  out.reserve(objects.size() + objects.size() / 8);
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const Group& g = groups[i];
    out.append(g.Code).append(1, '\n').append(g.Value).append(1, '\n');
    const bool objectHandle = g.Number() == 5 && i > 0 && groups[i - 1].Number() == 0 &&
                              groups[i - 1].Value != "SECTION" && groups[i - 1].Value != "ENDSEC";
    if (objectHandle && !(i + 1 < groups.size() && groups[i + 1].Number() == 330)) {
      const auto found = owner.find(g.Value);
      out.append("330\n").append(found == owner.end() ? std::string_view("0") : found->second);
      out += '\n';
    }
  }
  return out;
}

}  // namespace planner
