// The loudspeaker catalogue, its lookups by name and the page's fixed lists.
#include "core/coverage/coverage_catalogue.h"

#include <gtest/gtest.h>

#include "core/coverage/coverage_lists.h"

namespace {

TEST(Catalogue, HoldsTheModelsInOrderAndTheManualRowLast) {
  const auto& rows = Catalogue();
  ASSERT_EQ(rows.size(), 34u);
  for (std::size_t i = 0; i < 33; ++i) {
    EXPECT_EQ(rows[i].Name, "QL-" + std::to_string(11 + i)) << i;
    EXPECT_FALSE(rows[i].Letter.empty()) << i;
  }
  EXPECT_EQ(rows[33].Name, "ПРОЧИЕ");
  EXPECT_TRUE(rows[33].Letter.empty());
  EXPECT_EQ(rows[0].Letter, "Н");
  EXPECT_EQ(rows[1].Letter, "П");
  EXPECT_EQ(rows[21].Letter, "К");
  EXPECT_EQ(rows[23].Letter, "Р");
}

struct LookupCase {
  const char* Name;
  std::optional<int> Power;
  std::optional<int> Sens;
};

TEST(Catalogue, LooksUpModelsByTheirExactName) {
  const LookupCase cases[] = {
      {"QL-17", 15, 98},
      {"QL-11", 1, 90},
      {"QL-42", 100, 92},
      {"QL-43", 20, 90},
      {"QL-36", 50, 107},
      {"ПРОЧИЕ", std::nullopt, std::nullopt},
      {"ql-17", std::nullopt, std::nullopt},
      {"QL-17 ", std::nullopt, std::nullopt},
      {" QL-17", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"QL-44", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ModelPower(c.Name), c.Power) << c.Name;
    EXPECT_EQ(ModelSens(c.Name), c.Sens) << c.Name;
  }
}

TEST(Catalogue, TypeLettersChooseTheirMountingTypes) {
  EXPECT_EQ(MountTypeOfLetter("П"), MountType::Ceiling);
  EXPECT_EQ(MountTypeOfLetter("Н"), MountType::Wall);
  EXPECT_EQ(MountTypeOfLetter("Р"), MountType::RoundHorn);
  EXPECT_EQ(MountTypeOfLetter("К"), MountType::SquareHorn);
  EXPECT_EQ(MountTypeOfLetter(""), std::nullopt);
  EXPECT_EQ(MountTypeOfLetter("P"), std::nullopt);  // a Latin letter is no type
}

TEST(RoomTypes, GiveTheNoiseLevelOfEachListItem) {
  const auto& rooms = RoomTypes();
  EXPECT_EQ(rooms[0].Name, "БОЛЬНИЦА");
  EXPECT_EQ(rooms[0].Noise, 20);
  EXPECT_EQ(rooms[7].Name, "АВТОСТОЯНКА");
  EXPECT_EQ(rooms[7].Noise, 70);
  EXPECT_EQ(rooms[10].Name, "Ж Д СТАНЦИЯ");
  EXPECT_EQ(rooms[13].Noise, 120);
  EXPECT_EQ(rooms[kOtherRoomIndex].Name, "ПРОЧИЕ");
  EXPECT_EQ(rooms[kOtherRoomIndex].Noise, 60);
  for (std::size_t i = 1; i < 14; ++i) {
    EXPECT_GT(rooms[i].Noise, rooms[i - 1].Noise) << i;
  }
}

TEST(Lists, HoldTheirItemsOnceEachWithTheStartTextAmongThem) {
  struct ListCase {
    std::span<const std::string_view> Items;
    std::size_t Count;
    std::string_view First, Last, StartText;
  };
  const ListCase cases[] = {
      {DirectivityItems(), 17, "10", "170", "90"},
      {TiltItems(), 11, "0", "90", "0"},
      {OverlapItems(), 18, "3", "20", "10"},
      {ListenHeightItems(), 8, "120", "190", "150"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(c.Items.size(), c.Count);
    EXPECT_EQ(c.Items.front(), c.First);
    EXPECT_EQ(c.Items.back(), c.Last);
    EXPECT_NE(std::find(c.Items.begin(), c.Items.end(), c.StartText), c.Items.end());
    for (std::size_t i = 0; i < c.Items.size(); ++i) {
      EXPECT_EQ(std::count(c.Items.begin(), c.Items.end(), c.Items[i]), 1) << c.Items[i];
    }
  }
  EXPECT_EQ(TiltItems()[1], "5");
  EXPECT_EQ(TiltItems()[3], "20");
}

}  // namespace
