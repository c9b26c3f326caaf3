// A drawing's texts as UTF-8: the bytes in the drawing's code page (Windows-1251 in a Russian
// drawing before AutoCAD 2007, UTF-8 after), "\U+XXXX" for a character the code page lacks, the
// "%%" codes of TEXT, and MTEXT's formatting codes taken out.
#pragma once

#include <string>
#include <string_view>

namespace planner {

enum class DxfTextCoding { Utf8, Cp1251, Latin1 };

// The coding of a drawing's texts from its $ACADVER and $DWGCODEPAGE. A drawing of AutoCAD 2007
// (AC1021) or later is UTF-8 whatever its code page says.
DxfTextCoding CodingOf(std::string_view acadVer, std::string_view codePage);

// A TEXT's value: "%%d" °, "%%p" ±, "%%c" ⌀, "%%%" %, the underline and overline switches
// dropped. Bytes that are not valid in the coding become U+FFFD.
std::string DxfPlainText(std::string_view raw, DxfTextCoding coding);

// An MTEXT's value, its chunks joined: paragraph breaks as blanks, fonts, heights, colours and
// other formatting dropped, stacked fractions as "a/b", runs of blanks as one.
std::string DxfPlainMText(std::string_view raw, DxfTextCoding coding);

}  // namespace planner
