// The first page's start-up values and the rules of its input handlers: loudspeaker and room-type
// picks, the key filters and the area caption.
#include "core/coverage/coverage_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/coverage/coverage_lists.h"
#include "core/coverage/coverage_startup.h"
#include "support/coverage_tables.h"

namespace {

const NumberLocale kPoint = NumberLocale::Point();
const NumberLocale kComma = NumberLocale::Russian();

TEST(CoverageStartUp, WritesTheDefaultTexts) {
  const CoverageStartup& s = CoverageStartupTexts();
  const std::pair<const char*, std::string> texts[] = {
      {"CmbGn", s.Inputs.Directivity},
      {"CmbDv", s.Inputs.Vertical},
      {"CmbUN", s.Inputs.Tilt},
      {"CmbUPS", s.Inputs.Overlap},
      {"CmbVP", s.Inputs.ListeningHeight},
      {"TxtPv", s.Inputs.Power},
      {"TxtPd", s.Inputs.Sensitivity},
      {"TxtN", s.Inputs.Noise},
      {"TxtH", s.Inputs.MountHeight},
      {"TxtL", s.Inputs.Length},
      {"TxtW", s.Inputs.Width},
      {"CmbG", s.Speaker},
      {"CmbOn", s.RoomType},
      {"LblSr", s.AreaCaption},
      {"TxtDln", s.Distance},
  };
  const std::pair<const char*, const char*> expected[] = {
      {"CmbGn", "90"},
      {"CmbDv", "90"},
      {"CmbUN", "0"},
      {"CmbUPS", "10"},
      {"CmbVP", "150"},
      {"TxtPv", "3"},
      {"TxtPd", "90"},
      {"TxtN", "70"},
      {"TxtH", "3"},
      {"TxtL", "6"},
      {"TxtW", "6"},
      {"CmbG", "QL-12"},
      {"CmbOn", "АВТОСТОЯНКА"},
      {"LblSr", "36"},
      {"TxtDln", "10"},
  };
  ASSERT_EQ(std::size(texts), std::size(expected));
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    EXPECT_STREQ(texts[i].first, expected[i].first);
    EXPECT_EQ(texts[i].second, expected[i].second) << expected[i].first;
  }
  EXPECT_EQ(s.AreaTip, "Площадь помещения");
  EXPECT_EQ(s.Inputs.Tap, PowerTap::Full);  // "1", not the "1/3" of the layout
  EXPECT_EQ(s.Inputs.Mount, MountType::Ceiling);
}

TEST(CoverageStartUp, StateHoldsTheCatalogueTypes) {
  const CoverageState s = StartupCoverageState();
  EXPECT_FALSE(s.CalcDone);
  for (std::size_t i = 0; i < kModelTable.size(); ++i) {
    EXPECT_EQ(s.SpeakerTypes[i], kModelTable[i].Letter) << kModelTable[i].Name;
  }
  EXPECT_EQ(s.SpeakerTypes[33], "");  // "ПРОЧИЕ" has no letter
}

TEST(SpeakerPick, AModelFillsInItsValuesAndChoosesItsTypeAlone) {
  const CoverageState state = StartupCoverageState();
  for (std::size_t i = 0; i < kModelTable.size(); ++i) {
    const ModelEntry& m = kModelTable[i];
    const auto pick = PickSpeaker(state, static_cast<int>(i), 34, m.Name);
    ASSERT_TRUE(pick) << m.Name;
    EXPECT_EQ(pick->Power, std::to_string(m.Power)) << m.Name;
    EXPECT_EQ(pick->Sens, std::to_string(m.Sens)) << m.Name;
    EXPECT_FALSE(pick->Manual) << m.Name;
    EXPECT_EQ(pick->Mount, m.Mount) << m.Name;
    EXPECT_EQ(pick->ChooseBeforeEnable, m.Mount == MountType::Ceiling) << m.Name;
  }
}

TEST(SpeakerPick, TheLastRowOpensTheBoxesAndKeepsTheirTexts) {
  const CoverageState state = StartupCoverageState();
  const auto pick = PickSpeaker(state, 33, 34, "ПРОЧИЕ");
  ASSERT_TRUE(pick);
  EXPECT_TRUE(pick->Manual);
  EXPECT_FALSE(pick->Power);
  EXPECT_FALSE(pick->Sens);
  EXPECT_FALSE(pick->Mount);
  for (int outside : {-1, 34}) {
    EXPECT_FALSE(PickSpeaker(state, outside, 34, "")) << outside;
  }
}

TEST(RoomPick, WritesTheTypesNoiseAndOpensTheBoxForTheLastTypeAlone) {
  for (std::size_t i = 0; i < kRoomTable.size(); ++i) {
    const auto pick = PickRoom(static_cast<int>(i));
    ASSERT_TRUE(pick) << i;
    EXPECT_EQ(pick->Noise, std::to_string(kRoomTable[i].Noise)) << kRoomTable[i].Name;
    EXPECT_EQ(pick->Open, i == 14) << kRoomTable[i].Name;
  }
  EXPECT_FALSE(PickRoom(-1));
  EXPECT_FALSE(PickRoom(15));
}

// The planner names a room type as the list writes it; the noise is the pick's.
TEST(RoomTypeNoise, IsTheListsByNameAndNoneForAnotherName) {
  for (const auto& room : kRoomTable) {
    EXPECT_EQ(RoomTypeNoiseDb(room.Name), room.Noise) << room.Name;
  }
  EXPECT_FALSE(RoomTypeNoiseDb("автостоянка"));  // the list's own spelling only
  EXPECT_FALSE(RoomTypeNoiseDb(""));
}

TEST(CoverageKeys, EachBoxTakesItsCharactersAndRunsItsAction) {
  const CoverageKeyRule expected[] = {
      {CoverageBox::Power, KeyChars::DigitsAndPoint, KeyAction::ClearResults},
      {CoverageBox::Sensitivity, KeyChars::Digits, KeyAction::ClearResults},
      {CoverageBox::MountHeight, KeyChars::DigitsAndPoint, KeyAction::ClearResults},
      {CoverageBox::Length, KeyChars::DigitsAndPoint, KeyAction::ArmAreaTimer},
      {CoverageBox::Width, KeyChars::DigitsAndPoint, KeyAction::ArmAreaTimer},
      {CoverageBox::Noise, KeyChars::Digits, KeyAction::ClearResults},
      {CoverageBox::Distance, KeyChars::DigitsAndPoint, KeyAction::ClearAttenuation},
  };
  const auto rules = CoverageKeyRules();
  ASSERT_EQ(rules.size(), std::size(expected));
  for (std::size_t i = 0; i < rules.size(); ++i) {
    EXPECT_EQ(rules[i].Box, expected[i].Box) << i;
    EXPECT_EQ(rules[i].Accepts, expected[i].Accepts) << i;
    EXPECT_EQ(rules[i].Action, expected[i].Action) << i;
  }
}

TEST(RoomArea, IsTheProductOfTheLeadingNumbersInTheUsersForm) {
  struct AreaCase {
    const char* Length;
    const char* Width;
    const char* Point;
    const char* Comma;
  };
  const AreaCase cases[] = {
      {"6", "6", "36", "36"},
      {"2.5", "4.2", "10.5", "10,5"},
      {"2.5", "3", "7.5", "7,5"},
      {"1.2.3", "10", "12", "12"},  // the leading number of a text with two points
      {"", "6", "0", "0"},
      // A negative size shows no area, whatever the sign of the product.
      {"63", "-5", "", ""},
      {"-6", "5", "", ""},
      {"-6", "-5", "", ""},
      {"6", "-0", "0", "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoomAreaOf(c.Length, c.Width, kPoint).Caption, c.Point) << c.Length << " " << c.Width;
    EXPECT_EQ(RoomAreaOf(c.Length, c.Width, kComma).Caption, c.Comma) << c.Length << " " << c.Width;
  }
  const RoomAreaFigure huge = RoomAreaOf("1E200", "1E200", kPoint);
  EXPECT_TRUE(std::isinf(huge.Product));
  EXPECT_EQ(huge.Caption, "");
}

}  // namespace
