// The loudspeaker count, and the attenuation box.
#include <gtest/gtest.h>

#include <string>

#include "core/coverage/coverage_attenuation.h"
#include "core/coverage/coverage_results.h"
#include "core/numbers/number_locale.h"

namespace {

const NumberLocale kPoint = NumberLocale::Point();
const NumberLocale kComma = NumberLocale::Russian();

struct CountCase {
  double RoomArea, SpkArea, RowCount, SpkCount;
};

class Count : public ::testing::TestWithParam<CountCase> {};

TEST_P(Count, RoundsHalfUpAndNeverFallsBelowOneOrTheRow) {
  const CountCase& c = GetParam();
  EXPECT_EQ(SpeakerCount(c.RoomArea, c.SpkArea, c.RowCount), c.SpkCount);
}

INSTANTIATE_TEST_SUITE_P(Cases, Count,
                         ::testing::Values(CountCase{36, 8, 3, 5},     // 4.5 → 5, not the even 4
                                           CountCase{20, 8, 0, 3},     // 2.5 → 3
                                           CountCase{34, 8, 0, 4},     // 4.25 → 4
                                           CountCase{60, 8, 11, 11},   // the row beats 7.5 → 8
                                           CountCase{3.9, 8, 0, 1},    // below 0.5
                                           CountCase{4, 8, 0, 1},      // exactly 0.5
                                           CountCase{36, 27, 0, 1},    // 1.33
                                           CountCase{60, 27, 3, 3}));  // 2.22, three in a row

// The caption in a point locale and in the comma locale; no caption: "Введите дальность".
struct AttenuationCase {
  std::string Distance;
  std::optional<std::string> Point;
  std::optional<std::string> Comma;
};

class Attenuation : public ::testing::TestWithParam<AttenuationCase> {};

TEST_P(Attenuation, IsTheLevelDropFromOneMetreRoundedDown) {
  const AttenuationCase& c = GetParam();
  for (const auto& [locale, caption] : {std::pair{kPoint, c.Point}, std::pair{kComma, c.Comma}}) {
    const AttenuationOutcome out = Attenuate(c.Distance, locale);
    if (caption) {
      EXPECT_FALSE(out.Message.has_value()) << locale.DecimalSeparator;
      EXPECT_EQ(out.Caption, *caption) << locale.DecimalSeparator;
    } else {
      EXPECT_EQ(out.Message, "Введите дальность") << locale.DecimalSeparator;
      EXPECT_EQ(out.Caption, "") << locale.DecimalSeparator;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Distances, Attenuation,
    ::testing::Values(AttenuationCase{"10", "20", "20"}, AttenuationCase{"6", "15", "15"},
                      AttenuationCase{"1", "0", "0"}, AttenuationCase{"2", "6", "6"},
                      AttenuationCase{"100", "40", "40"},
                      AttenuationCase{"1000", "59", "59"},  // just under 60
                      AttenuationCase{"0.5", "-7", "-7"}, AttenuationCase{" 10 ", "20", "20"},
                      // The comma counts where it is the user's separator; where it groups
                      // digits, "0,5" is no distance and "1,5" is fifteen.
                      AttenuationCase{"0,5", std::nullopt, "-7"},
                      AttenuationCase{"1,5", "23", "3"}));

TEST(Attenuation, AsksForTheDistanceWhenThereIsNoPositiveNumber) {
  for (const char* text : {"", "0", "0.0", "-5", "abc", "5 м", "1.5.3", "1e999"}) {
    for (const NumberLocale& locale : {kPoint, kComma}) {
      const AttenuationOutcome out = Attenuate(text, locale);
      EXPECT_EQ(out.Message, "Введите дальность") << text;
      EXPECT_EQ(out.Caption, "") << text;
    }
  }
}

}  // namespace
