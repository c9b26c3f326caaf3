// Which typed characters a numeric text box takes. Both pages' key filters decide by this; the
// window only turns a key press into its character code and text.
#pragma once

#include <string_view>

#include "core/numbers/number_locale.h"

// Digits alone, or digits with the point (and the user's own decimal separator).
enum class KeyChars { Digits, DigitsAndPoint };

// What a key filter does with a character: backspace passes and nothing else happens; an accepted
// character passes and the box's action runs; anything else is dropped and the box takes the
// focus. Codes of 0 (keys that produce no character) are not filtered at all.
enum class KeyVerdict { Pass, Accept, Drop };

// `code` is the character code of the key (8 for backspace), `text` the UTF-8 text it types.
KeyVerdict FilterKey(KeyChars accepts, int code, std::string_view text, const NumberLocale& locale);
