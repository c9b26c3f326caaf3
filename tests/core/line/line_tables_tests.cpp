#include "core/line/line_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/line/line_state.h"
#include "core/numbers/numbers.h"

namespace {

double Read(std::string_view text) {
  return ParseLeadingNumber(text, NumberLocale::Point());
}

TEST(LineTables, EachImpedanceIsTenThousandOverThePowerOfItsRowCutToAWholeNumber) {
  for (std::size_t i = 0; i < kSpeakerRowCount; ++i) {
    EXPECT_EQ(Read(kImpedanceItems[i]), std::floor(10000 / Read(kPowerItems[i]))) << kPowerItems[i];
  }
  EXPECT_EQ(kImpedanceItems[1], "6666");
  EXPECT_EQ(kPowerItems[1], "1.5");
  EXPECT_EQ(kImpedanceItems[12], "166");
  EXPECT_EQ(kPowerItems[12], "60");
}

TEST(LineTables, NormsRunFrom2To10InHalvesWithOneDecimal) {
  for (std::size_t i = 0; i < kNormItems.size(); ++i) {
    const std::string_view item = kNormItems[i];
    EXPECT_EQ(Read(item), 2 + 0.5 * static_cast<double>(i));
    EXPECT_EQ(item[item.size() - 2], '.') << item;
  }
  EXPECT_EQ(kNormItems.back(), "10.0");
}

TEST(LineTables, CrossSectionsRiseAndAreWrittenWithAPoint) {
  for (std::size_t i = 1; i < kSectionCount; ++i) {
    EXPECT_LT(Read(kSections[i - 1].Item), Read(kSections[i].Item));
    EXPECT_LT(kSections[i - 1].Norm, kSections[i].Norm);
    EXPECT_NE(kSections[i].Item.find('.'), std::string_view::npos) << kSections[i].Item;
  }
  EXPECT_EQ(kSections[7].Item, "0.75");  // the start-up row
}

TEST(LineTables, StartUpStateHoldsTheTables) {
  const LineState state;
  EXPECT_EQ(state.Resistivity[1], 0.0281);
  EXPECT_EQ(state.TempCoef[5], 0);  // manganin
  EXPECT_EQ(state.SectionNorms[19], 35.0);
  EXPECT_EQ(kSections[static_cast<std::size_t>(state.SectionIndex)].Item, "0.75");
  EXPECT_EQ(kMaterials[static_cast<std::size_t>(state.MaterialIndex)].Name, "Медь");
}

}  // namespace
