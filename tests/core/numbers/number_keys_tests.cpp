// Which characters a numeric box takes.
#include "core/numbers/number_keys.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
  int Code;
  const char* Text;
  KeyVerdict Digits;      // a box of digits alone
  KeyVerdict PointPoint;  // digits and point, point locale
  KeyVerdict PointComma;  // digits and point, comma locale
};

TEST(FilterKey, PassesBackspaceAcceptsDigitsAndThePointAndDropsTheRest) {
  using enum KeyVerdict;
  const KeyCase cases[] = {
      {8, "\b", Pass, Pass, Pass},  // backspace: no action
      {0, "", Pass, Pass, Pass},    // a key with no character is not filtered
      {'0', "0", Accept, Accept, Accept}, {'9', "9", Accept, Accept, Accept},
      {'/', "/", Drop, Drop, Drop},      // just below the digits
      {':', ":", Drop, Drop, Drop},      // just above them
      {'.', ".", Drop, Accept, Accept},  // the point, in either locale
      {',', ",", Drop, Drop, Accept},    // the user's own separator
      {'a', "a", Drop, Drop, Drop},       {'-', "-", Drop, Drop, Drop},
      {' ', " ", Drop, Drop, Drop},       {3, "\x03", Drop, Drop, Drop},  // the clipboard keys
      {22, "\x16", Drop, Drop, Drop},     {24, "\x18", Drop, Drop, Drop},
      {13, "\r", Drop, Drop, Drop},
  };
  const NumberLocale point = NumberLocale::Point();
  const NumberLocale comma = NumberLocale::Russian();
  for (const auto& c : cases) {
    EXPECT_EQ(FilterKey(KeyChars::Digits, c.Code, c.Text, point), c.Digits) << c.Code;
    EXPECT_EQ(FilterKey(KeyChars::Digits, c.Code, c.Text, comma), c.Digits) << c.Code;
    EXPECT_EQ(FilterKey(KeyChars::DigitsAndPoint, c.Code, c.Text, point), c.PointPoint) << c.Code;
    EXPECT_EQ(FilterKey(KeyChars::DigitsAndPoint, c.Code, c.Text, comma), c.PointComma) << c.Code;
  }
}

}  // namespace
