// Column layout of the report files: texts are measured and padded in characters, not in UTF-8
// bytes, so that values line up in the file whatever mix of Cyrillic and Latin a label holds.
// Texts and numbers are made fit for a Windows-1251 file with lines ended by CR LF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/numbers/number_locale.h"

std::size_t CharacterCount(std::string_view utf8);

// The text followed by blanks up to `width` characters; a longer text is left as it is.
std::string PadToWidth(std::string_view utf8, std::size_t width);

// A text the user typed, as a report line may hold it: every control character (CR, LF, NUL, ESC
// and the rest of C0 and C1, and DEL) becomes one blank, so that it cannot split the line or put
// those bytes into the file.
std::string BlankControls(std::string_view utf8);

// The user's separators as a report writes numbers: a decimal separator that Windows-1251 has no
// byte for becomes the point, where the file would otherwise show "?".
NumberLocale ReportNumberLocale(const NumberLocale& locale);
