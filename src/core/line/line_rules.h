// The rules the second page's input handlers apply: which materials have a table norm, and what
// the two numeric boxes take.
#pragma once

#include "core/numbers/number_keys.h"

// The table norm ("Из таблицы для меди и алюминия") exists for copper and aluminium alone: any
// other material picked puts the choice back on the typed norm, and choosing the table norm with
// one of them picked does the same and says so.
bool HasTableNorm(int materialIndex);
inline constexpr const char* kTableNormOnlyMessage = "Только для меди и алюминия";

// The length and quantity boxes take digits and the point; an accepted one empties the results.
inline constexpr KeyChars kLineBoxKeys = KeyChars::DigitsAndPoint;
