// The second page's tables and lists, its start-up values and its input rules, against the tables
// the page is specified by (written out here, not taken from the code's constants).
#include "core/line/line_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/line/line_rules.h"
#include "core/line/line_startup.h"
#include "core/line/line_state.h"
#include "core/numbers/numbers.h"

namespace {

template <typename Items>
std::vector<std::string_view> Texts(const Items& items) {
  return {items.begin(), items.end()};
}

struct MaterialEntry {
  std::string_view Name;
  double Resistivity;
  double TempCoef;
};
const MaterialEntry kMaterialTable[] = {
    {"Медь", 0.0175, 0.004},  {"Алюминий", 0.0281, 0.004}, {"Железо", 0.135, 0.005},
    {"Сталь", 0.176, 0.0052}, {"Никелин", 0.4, 0.00022},   {"Манганин", 0.43, 0},
    {"Нихром", 1.1, 0.00017},
};

struct SectionEntry {
  std::string_view Item;
  double Norm;
};
const SectionEntry kSectionTable[] = {
    {"0.2", 2.0},  {"0.25", 2.5}, {"0.3", 3.0},  {"0.35", 4.0},  {"0.4", 5.0},
    {"0.5", 6.0},  {"0.6", 7.5},  {"0.75", 9.0}, {"0.88", 10.0}, {"1.0", 11.0},
    {"1.2", 13.0}, {"1.5", 14.0}, {"2.0", 17.0}, {"2.5", 20.0},  {"3.0", 22.0},
    {"3.5", 23.5}, {"4.0", 25.0}, {"4.5", 28.5}, {"5.0", 32.0},  {"6.0", 35.0},
};

TEST(LineTables, MaterialsWithTheirResistivityAndCoefficient) {
  ASSERT_EQ(kMaterials.size(), std::size(kMaterialTable));
  for (std::size_t i = 0; i < kMaterials.size(); ++i) {
    EXPECT_EQ(kMaterials[i].Name, kMaterialTable[i].Name) << i;
    EXPECT_EQ(kMaterials[i].Resistivity, kMaterialTable[i].Resistivity) << kMaterialTable[i].Name;
    EXPECT_EQ(kMaterials[i].TempCoef, kMaterialTable[i].TempCoef) << kMaterialTable[i].Name;
  }
}

TEST(LineTables, CrossSectionsWithTheirTableNorms) {
  ASSERT_EQ(kSections.size(), std::size(kSectionTable));
  for (std::size_t i = 0; i < kSections.size(); ++i) {
    EXPECT_EQ(kSections[i].Item, kSectionTable[i].Item) << i;
    EXPECT_EQ(kSections[i].Norm, kSectionTable[i].Norm) << kSectionTable[i].Item;
  }
}

TEST(LineTables, ListsHoldTheirItemsInOrder) {
  const std::vector<std::string_view> norms{"2.0", "2.5", "3.0", "3.5", "4.0", "4.5",
                                            "5.0", "5.5", "6.0", "6.5", "7.0", "7.5",
                                            "8.0", "8.5", "9.0", "9.5", "10.0"};
  const std::vector<std::string_view> temperatures{
      "-70", "-60", "-50", "-40", "-30", "-20", "-10", "0",   "5",   "10", "15",
      "18",  "20",  "25",  "30",  "35",  "40",  "45",  "50",  "55",  "60", "70",
      "80",  "90",  "100", "110", "120", "130", "150", "200", "300", "500"};
  const std::vector<std::string_view> voltages{"120", "100", "90", "70", "60", "30", "25"};
  EXPECT_EQ(Texts(kNormItems), norms);
  EXPECT_EQ(Texts(kTemperatureItems), temperatures);
  EXPECT_EQ(Texts(kVoltageItems), voltages);
}

TEST(LineTables, ImpedancesAndPowersArePairedByPosition) {
  const std::pair<std::string_view, std::string_view> pairs[] = {
      {"10000", "1"}, {"6666", "1.5"}, {"5000", "2"}, {"3333", "3"}, {"2000", "5"},
      {"1666", "6"},  {"1000", "10"},  {"666", "15"}, {"500", "20"}, {"333", "30"},
      {"250", "40"},  {"200", "50"},   {"166", "60"}, {"125", "80"}, {"100", "100"},
  };
  ASSERT_EQ(kImpedanceItems.size(), std::size(pairs));
  ASSERT_EQ(kPowerItems.size(), std::size(pairs));
  for (std::size_t i = 0; i < std::size(pairs); ++i) {
    EXPECT_EQ(kImpedanceItems[i], pairs[i].first) << i;
    EXPECT_EQ(kPowerItems[i], pairs[i].second) << i;
    // Each impedance is 10000 over the power of its row, cut to a whole number.
    const NumberLocale point = NumberLocale::Point();
    EXPECT_EQ(ParseLeadingNumber(pairs[i].first, point),
              std::floor(10000 / ParseLeadingNumber(pairs[i].second, point)))
        << i;
  }
}

TEST(LineStartUp, StateHoldsTheTablesItIsBuiltFrom) {
  const LineState state;
  for (std::size_t i = 0; i < kMaterials.size(); ++i) {
    EXPECT_EQ(state.Resistivity[i], kMaterials[i].Resistivity) << i;
    EXPECT_EQ(state.TempCoef[i], kMaterials[i].TempCoef) << i;
  }
  for (std::size_t i = 0; i < kSections.size(); ++i) {
    EXPECT_EQ(state.SectionNorms[i], kSections[i].Norm) << i;
  }
}

TEST(LineStartUp, ValuesAndTexts) {
  const LineState s;
  EXPECT_EQ(s.MaterialIndex, 0);
  EXPECT_EQ(s.SectionIndex, 7);
  EXPECT_EQ(s.WireLength, 1);
  EXPECT_EQ(s.WireSection, 0.75);
  EXPECT_EQ(s.WireDiameter, 0);
  EXPECT_EQ(s.NormDensity, 2);
  EXPECT_FALSE(s.NormFromTable);
  EXPECT_EQ(s.SpkQuantity, 1);
  EXPECT_EQ(s.SpkImpedance, 3333);
  EXPECT_EQ(s.SpkLinePower, 3);
  EXPECT_EQ(s.AmbientTemp, 18);
  EXPECT_EQ(s.LineVoltage, 100);
  EXPECT_FALSE(s.LineCalcDone);
  for (double field : {s.BaseResistance, s.WireResistance, s.MaxCurrent, s.LoadNorm, s.MaxPower,
                       s.LoadImpedance, s.LossPercent}) {
    EXPECT_EQ(field, 0);
  }
  EXPECT_EQ(s.ReportFolder, "");

  const LineStartup& start = LineStartupTexts();
  EXPECT_EQ(start.Material, "Медь");
  EXPECT_EQ(start.Inputs.TxtDl, "1");
  EXPECT_EQ(start.Inputs.CmbDD, "0.75");
  EXPECT_EQ(start.Inputs.CmbT, "18");
  EXPECT_EQ(start.Inputs.CmbN, "100");
  EXPECT_EQ(start.Inputs.Cmb1, "2.0");
  EXPECT_EQ(start.Inputs.CmbZ, "3333");
  EXPECT_EQ(start.Inputs.CmbP, "3");
  EXPECT_EQ(start.Inputs.TxtK, "1");
  EXPECT_TRUE(start.Inputs.OptZ);
  // The rows set at start-up are those of the start-up texts.
  EXPECT_EQ(kMaterials[static_cast<std::size_t>(s.MaterialIndex)].Name, start.Material);
  EXPECT_EQ(kSections[static_cast<std::size_t>(s.SectionIndex)].Item, start.Inputs.CmbDD);
}

TEST(LineRules, OnlyCopperAndAluminiumHaveATableNorm) {
  const bool expected[] = {true, true, false, false, false, false, false};
  for (int row = 0; row < 7; ++row) {
    EXPECT_EQ(HasTableNorm(row), expected[row]) << kMaterialTable[row].Name;
  }
  EXPECT_STREQ(kTableNormOnlyMessage, "Только для меди и алюминия");
  EXPECT_EQ(kLineBoxKeys, KeyChars::DigitsAndPoint);
}

}  // namespace
