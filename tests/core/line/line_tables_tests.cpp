// The second page's tables and lists, its start-up values and its input rules. The expected
// figures are worked by hand from the page's published tables, not taken from the code's
// constants, and reach the page's captions through the calculation.
#include "core/line/line_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/line/line_rules.h"
#include "core/line/line_startup.h"
#include "core/line/line_state.h"
#include "core/numbers/numbers.h"
#include "support/line_test_inputs.h"

namespace {

template <typename Items>
std::vector<std::string_view> Texts(const Items& items) {
  return {items.begin(), items.end()};
}

// Each material of the list, as the calculation shows it: its resistivity (LblU) and the
// resistance of 100 m of 1 mm² at 118 °C (LblSp), 100 °C above the table's 18 °C, so that the
// coefficient counts a hundred times: 100 × ρ × (1 + 100 × α). Worked by hand from the page's
// published table (ρ in Ohm·mm²/m, α in 1/°C).
struct MaterialCase {
  std::string_view Name;
  const char* Resistivity;
  const char* Resistance;
};
const MaterialCase kMaterialCases[] = {
    {"Медь", "0.0175", "2.4500"},       // ρ 0.0175, α 0.004
    {"Алюминий", "0.0281", "3.9340"},   // 0.0281, 0.004
    {"Железо", "0.1350", "20.2500"},    // 0.135, 0.005
    {"Сталь", "0.1760", "26.7520"},     // 0.176, 0.0052
    {"Никелин", "0.4000", "40.8800"},   // 0.4, 0.00022
    {"Манганин", "0.4300", "43.0000"},  // 0.43, no coefficient
    {"Нихром", "1.1000", "111.8700"},   // 1.1, 0.00017
};

TEST(LineTables, EachMaterialGivesItsResistivityAndResistanceAtTemperature) {
  ASSERT_EQ(kMaterials.size(), std::size(kMaterialCases));
  for (std::size_t row = 0; row < std::size(kMaterialCases); ++row) {
    const MaterialCase& c = kMaterialCases[row];
    EXPECT_EQ(kMaterials[row].Name, c.Name) << row;
    LineState state;
    state.Picks.MaterialIndex = static_cast<int>(row);
    LineTexts in = LineStartupTexts().Inputs;
    in.Length = "100";
    in.Section = "1";
    in.Temperature = "118";
    const LineRun out = RunLine(state, in, NumberLocale::Point());
    ASSERT_FALSE(out.Stopped) << c.Name << ": " << out.Stopped->Message;
    EXPECT_EQ(out.Captions.LblU, c.Resistivity) << c.Name;
    EXPECT_EQ(out.Captions.LblSp, c.Resistance) << c.Name;
  }
}

// Each cross-section of the list with the current its table norm permits: copper with the table
// norm takes the norm itself (LblI), aluminium three quarters of it, and the permissible power
// (LblP) is that current at 100 V. The norms are the page's published table, in A.
struct SectionCase {
  std::string_view Item;
  const char* Copper;
  const char* Aluminium;
  const char* CopperPower;
};
const SectionCase kSectionCases[] = {
    {"0.2", "2.00", "1.50", "200.00"},    {"0.25", "2.50", "1.88", "250.00"},
    {"0.3", "3.00", "2.25", "300.00"},    {"0.35", "4.00", "3.00", "400.00"},
    {"0.4", "5.00", "3.75", "500.00"},    {"0.5", "6.00", "4.50", "600.00"},
    {"0.6", "7.50", "5.63", "750.00"},    {"0.75", "9.00", "6.75", "900.00"},
    {"0.88", "10.00", "7.50", "1000.00"}, {"1.0", "11.00", "8.25", "1100.00"},
    {"1.2", "13.00", "9.75", "1300.00"},  {"1.5", "14.00", "10.50", "1400.00"},
    {"2.0", "17.00", "12.75", "1700.00"}, {"2.5", "20.00", "15.00", "2000.00"},
    {"3.0", "22.00", "16.50", "2200.00"}, {"3.5", "23.50", "17.63", "2350.00"},
    {"4.0", "25.00", "18.75", "2500.00"}, {"4.5", "28.50", "21.38", "2850.00"},
    {"5.0", "32.00", "24.00", "3200.00"}, {"6.0", "35.00", "26.25", "3500.00"},
};

TEST(LineTables, EachCrossSectionPermitsTheCurrentOfItsTableNorm) {
  ASSERT_EQ(kSections.size(), std::size(kSectionCases));
  for (std::size_t row = 0; row < std::size(kSectionCases); ++row) {
    const SectionCase& c = kSectionCases[row];
    EXPECT_EQ(kSections[row].Item, c.Item) << row;
    for (const int material : {0, 1}) {
      LineState state;
      state.Picks.MaterialIndex = material;
      state.Picks.SectionIndex = static_cast<int>(row);
      state.Picks.NormFromTable = true;
      LineTexts in = LineStartupTexts().Inputs;
      in.Section = std::string(c.Item);
      const LineRun out = RunLine(state, in, NumberLocale::Point());
      ASSERT_FALSE(out.Stopped) << c.Item << ": " << out.Stopped->Message;
      EXPECT_EQ(out.Captions.LblI, material == 0 ? c.Copper : c.Aluminium) << c.Item;
      if (material == 0) {
        EXPECT_EQ(out.Captions.LblP, c.CopperPower) << c.Item;
      }
    }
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

// Each impedance is the load of its row's power at 100 V, 10000 / P cut to a whole number.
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
  }
}

TEST(LineStartUp, ValuesAndTexts) {
  const LineState s;
  EXPECT_EQ(s.Picks.MaterialIndex, 0);
  EXPECT_EQ(s.Picks.SectionIndex, 7);
  EXPECT_FALSE(s.Picks.NormFromTable);
  EXPECT_FALSE(s.LineCalcDone);
  EXPECT_EQ(s.ReportFolder, "");

  const LineStartup& start = LineStartupTexts();
  EXPECT_EQ(start.Material, "Медь");
  EXPECT_EQ(start.Inputs.Length, "1");
  EXPECT_EQ(start.Inputs.Section, "0.75");
  EXPECT_EQ(start.Inputs.Temperature, "18");
  EXPECT_EQ(start.Inputs.Voltage, "100");
  EXPECT_EQ(start.Inputs.Norm, "2.0");
  EXPECT_EQ(start.Inputs.Impedance, "3333");
  EXPECT_EQ(start.Inputs.Power, "3");
  EXPECT_EQ(start.Inputs.Quantity, "1");
  EXPECT_TRUE(start.Inputs.ByImpedance);
  // The rows set at start-up are those of the start-up texts.
  EXPECT_EQ(kMaterials[static_cast<std::size_t>(s.Picks.MaterialIndex)].Name, start.Material);
  EXPECT_EQ(kSections[static_cast<std::size_t>(s.Picks.SectionIndex)].Item, start.Inputs.Section);
}

TEST(LineRules, OnlyCopperAndAluminiumHaveATableNorm) {
  const bool expected[] = {true, true, false, false, false, false, false};
  for (int row = 0; row < 7; ++row) {
    EXPECT_EQ(HasTableNorm(row), expected[row]) << kMaterialCases[row].Name;
  }
  EXPECT_STREQ(kTableNormOnlyMessage, "Только для меди и алюминия");
  EXPECT_EQ(kLineBoxKeys, KeyChars::DigitsAndPoint);
}

}  // namespace
