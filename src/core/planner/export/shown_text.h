// Outside text (the names of the project, its rooms and lines) as the outputs show it. Control
// characters would move a terminal's cursor, ring its bell or break a table's rows, and direction
// characters would turn the text around it (a room "01-" U+202E "qsx.exe" makes a plan whose name
// reads as if it ended in .exe); both are shown as their code, "U+202E", and a byte that is not
// UTF-8 as U+FFFD. The project file keeps the text as it was.
#pragma once

#include <string>
#include <string_view>

namespace planner {

// C0 and C1 control characters (ESC, BEL, CR, LF, NUL, …), DEL, the direction marks, embeddings,
// overrides and isolates, the line and paragraph separators and the byte-order mark.
bool IsHiddenCharacter(char32_t code);

std::string ShownText(std::string_view text);

}  // namespace planner
