#include "core/numbers/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const NumberLocale kPoint = NumberLocale::Point();
const NumberLocale kComma = NumberLocale::Russian();

struct ParseCase {
  const char* Text;
  double Point;  // with the point locale
  double Comma;  // with the Russian locale
};

TEST(ParseLeadingNumber, ReadsTheLeadingNumberInBothLocales) {
  const ParseCase cases[] = {
      {"", 0, 0},           {"abc", 0, 0},         {"12abc", 12, 12},       {"1.2.3", 1.2, 1.2},
      {"1 2", 12, 12},      {"1\t2\n3", 123, 123}, {" -3.5", -3.5, -3.5},   {"+4", 4, 4},
      {"--5", 0, 0},        {".5", 0.5, 0.5},      {"-.5", -0.5, -0.5},     {"5.", 5, 5},
      {"1D2", 100, 100},    {"1d-2", 0.01, 0.01},  {"1E+3", 1000, 1000},    {"1e", 1, 1},
      {"1e+", 1, 1},        {"2.5E1x", 25, 25},    {"&H1F", 31, 31},        {"&hff", 255, 255},
      {"&O17", 15, 15},     {"&O9", 0, 0},         {"&X1", 0, 0},           {"1,5", 1, 1.5},
      {"2,5", 2, 2.5},      {"1,2,3", 1, 1.2},     {"1,5.3", 1, 1.5},       {"7,5", 7, 7.5},
      {"1\u00A0000", 1, 1}, {"0.0", 0, 0},         {"180.5", 180.5, 180.5},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(ParseLeadingNumber(c.Text, kPoint), c.Point) << '"' << c.Text << '"';
    EXPECT_DOUBLE_EQ(ParseLeadingNumber(c.Text, kComma), c.Comma) << '"' << c.Text << '"';
  }
}

TEST(ParseLeadingNumber, OutOfRangeValuesBecomeInfinityOrZero) {
  EXPECT_EQ(ParseLeadingNumber("1e400", kPoint), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ParseLeadingNumber("-1e99999999999999999", kPoint),
            -std::numeric_limits<double>::infinity());
  EXPECT_EQ(ParseLeadingNumber("1e-400", kPoint), 0.0);
  EXPECT_EQ(ParseLeadingNumber("0e999", kPoint), 0.0);
  EXPECT_EQ(ParseLeadingNumber(std::string(400, '9'), kPoint),
            std::numeric_limits<double>::infinity());
}

TEST(IsNumberText, AcceptsWholeNumbersInThePointAndTheUsersForm) {
  struct Case {
    const char* Text;
    bool Point;
    bool Comma;
  };
  const Case cases[] = {
      {"", false, false},      {"   ", false, false},       {"12", true, true},
      {" 12 ", true, true},    {"-3.5", true, true},        {"+3", true, true},
      {"1,5", true, true},     {"1.5", true, true},         {"1,2,3", true, false},
      {"1.2.3", false, false}, {"12abc", false, false},     {"1e5", true, true},
      {"1E-5", true, true},    {"1e", false, false},        {".", false, false},
      {"-", false, false},     {".5", true, true},          {"5.", true, true},
      {"&H1F", false, false},  {"1\u00A0000", false, true}, {"1 2", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsNumberText(c.Text, kPoint), c.Point) << '"' << c.Text << '"';
    EXPECT_EQ(IsNumberText(c.Text, kComma), c.Comma) << '"' << c.Text << '"';
  }
}

TEST(ParseNumberText, ReadsTheWholeTextOrGivesNoValue) {
  EXPECT_EQ(ParseNumberText("0,5", kComma), 0.5);
  EXPECT_EQ(ParseNumberText("0.5", kComma), 0.5);
  EXPECT_EQ(ParseNumberText("0.5", kPoint), 0.5);
  EXPECT_EQ(ParseNumberText(" 10 ", kPoint), 10);
  EXPECT_EQ(ParseNumberText("1\u00A0000,5", kComma), 1000.5);
  EXPECT_EQ(ParseNumberText("1,000.5", kPoint), 1000.5);
  EXPECT_EQ(ParseNumberText("-5", kPoint), -5);
  EXPECT_FALSE(ParseNumberText("", kPoint));
  EXPECT_FALSE(ParseNumberText("1.2.3", kComma));
  EXPECT_FALSE(ParseNumberText("12abc", kPoint));
  EXPECT_FALSE(ParseNumberText("1e400", kPoint));
}

TEST(FormatNumber, WritesTheShortestFormWithUpTo15Digits) {
  struct Case {
    double Value;
    const char* Point;
    const char* Comma;
  };
  const Case cases[] = {
      {36, "36", "36"},
      {0, "0", "0"},
      {-0.0, "0", "0"},
      {2.5, "2.5", "2,5"},
      {-2.5, "-2.5", "-2,5"},
      {10.5, "10.5", "10,5"},
      {0.1 + 0.2, "0.3", "0,3"},
      {1.0 / 3.0, "0.333333333333333", "0,333333333333333"},
      {2.0 / 3.0, "0.666666666666667", "0,666666666666667"},
      {-94, "-94", "-94"},
      {123456789012345.0, "123456789012345", "123456789012345"},
      {1e15, "1E+15", "1E+15"},
      {1234567890123456.0, "1.23456789012346E+15", "1,23456789012346E+15"},
      {1e100, "1E+100", "1E+100"},
      {0.0001, "0.0001", "0,0001"},
      {0.00001, "1E-05", "1E-05"},
      {-1.5e-7, "-1.5E-07", "-1,5E-07"},
      {1.7976931348623157e308, "1.79769313486232E+308", "1,79769313486232E+308"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.Value, kPoint), c.Point) << c.Value;
    EXPECT_EQ(FormatNumber(c.Value, kComma), c.Comma) << c.Value;
  }
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), kPoint), "");
  EXPECT_EQ(FormatNumber(std::nan(""), kPoint), "");
}

TEST(FormatFixed, RoundsHalvesAwayFromZeroOnTheWrittenNumber) {
  struct Case {
    double Value;
    int Decimals;
    const char* Point;
  };
  const Case cases[] = {
      {1.005, 2, "1.01"},
      {0.125, 2, "0.13"},
      {-1.005, 2, "-1.01"},
      {0.0175, 4, "0.0175"},
      {0.031111, 4, "0.0311"},
      {52.0193, 2, "52.02"},
      {1.5, 2, "1.50"},
      {0, 2, "0.00"},
      {0, 4, "0.0000"},
      {0.004, 2, "0.00"},
      {0.005, 2, "0.01"},
      {-0.001, 2, "0.00"},
      {999.995, 2, "1000.00"},
      {9.99995, 4, "10.0000"},
      {1e-20, 4, "0.0000"},
      {1e20, 2, "100000000000000000000.00"},
      {123456.789, 2, "123456.79"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFixed(c.Value, c.Decimals, kPoint), c.Point) << c.Value;
  }
  EXPECT_EQ(FormatFixed(0.75, 2, kComma), "0,75");
  EXPECT_EQ(FormatFixed(-2.016, 4, kComma), "-2,0160");
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 2, kPoint), "");
}

TEST(WholeNumbers, IntegerPartGoesDownAndConversionRoundsHalvesToEven) {
  EXPECT_EQ(IntegerPart(-2.5), -3);
  EXPECT_EQ(IntegerPart(2.9), 2);
  EXPECT_EQ(IntegerPart(7.0677), 7);
  EXPECT_EQ(ToInt32(1.5), 2);
  EXPECT_EQ(ToInt32(2.5), 2);
  EXPECT_EQ(ToInt32(3.5), 4);
  EXPECT_EQ(ToInt32(-0.5), 0);
  EXPECT_EQ(ToInt32(-1.5), -2);
  EXPECT_EQ(ToInt32(2147483647.0), 2147483647);
  EXPECT_EQ(ToInt32(-2147483648.0), -2147483647 - 1);
  EXPECT_FALSE(ToInt32(2147483647.5));
  EXPECT_FALSE(ToInt32(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(ToInt32(std::nan("")));
}

}  // namespace
