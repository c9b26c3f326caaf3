// The STI bands of the plans' legend against the qualification bands of IEC 60268-16, annex F.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/planner/export/room_plan.h"
#include "core/planner/export/sti_bands.h"

namespace planner {
namespace {

std::string LetterOf(double sti) {
  return std::string(StiBands()[static_cast<std::size_t>(StiBandIndexOf(sti))].Letter);
}

TEST(StiBands, EachFigureFallsIntoItsBandEdgesUpward) {
  // Typed from the standard's table: a band holds its lower edge.
  const std::vector<std::pair<double, std::string>> cases{
      {1.0, "A+"}, {0.76, "A+"}, {0.7599, "A"}, {0.72, "A"},   {0.7199, "B"},
      {0.68, "B"}, {0.64, "C"},  {0.6399, "D"}, {0.60, "D"},   {0.56, "E"},
      {0.52, "F"}, {0.50, "G"},  {0.48, "G"},   {0.4799, "H"}, {0.44, "H"},
      {0.40, "I"}, {0.36, "J"},  {0.3599, "U"}, {0.0, "U"},    {-0.1, "U"},
  };
  for (const auto& [sti, letter] : cases) {
    EXPECT_EQ(LetterOf(sti), letter) << sti;
  }
  EXPECT_EQ(LetterOf(std::numeric_limits<double>::quiet_NaN()), "U");
}

TEST(StiBands, TheLegendReadsEveryRangeAndTheScaleRunsDarkToLight) {
  const auto bands = StiBands();
  ASSERT_EQ(bands.size(), 12u);
  EXPECT_EQ(StiBandRange(bands.front(), PlanNumbers()), "< 0,36");
  EXPECT_EQ(StiBandRange(bands[4], PlanNumbers()), "0,48–0,52");
  EXPECT_EQ(StiBandRange(bands.back(), PlanNumbers()), "≥ 0,76");
  // Lightness grows with the index, so the order survives grey printing and colour blindness.
  const auto luma = [](unsigned rgb) {
    return 0.2126 * ((rgb >> 16) & 0xFF) + 0.7152 * ((rgb >> 8) & 0xFF) + 0.0722 * (rgb & 0xFF);
  };
  for (std::size_t k = 1; k < bands.size(); ++k) {
    EXPECT_GT(luma(bands[k].Rgb), luma(bands[k - 1].Rgb)) << bands[k].Letter;
    EXPECT_DOUBLE_EQ(bands[k].FromSti, bands[k - 1].ToSti) << bands[k].Letter;
  }
}

}  // namespace
}  // namespace planner
