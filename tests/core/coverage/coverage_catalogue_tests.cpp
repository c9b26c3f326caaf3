// The loudspeaker catalogue, its lookups by name, the room types and the page's fixed lists, each
// against the page's published tables (tests/support/coverage_tables.h).
#include "core/coverage/coverage_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/coverage/coverage_lists.h"
#include "support/coverage_tables.h"

namespace {

// What a pick of each row shows (its power, sensitivity and mounting type) is checked with the
// picks (coverage_rules_tests); here, the rows the list shows.
TEST(Catalogue, ListsThePublishedModelsInOrderAndTheManualRowLast) {
  const auto& rows = Catalogue();
  ASSERT_EQ(rows.size(), kModelTable.size() + 1);
  for (std::size_t i = 0; i < kModelTable.size(); ++i) {
    EXPECT_EQ(rows[i].Name, kModelTable[i].Name) << i;
  }
  EXPECT_EQ(rows.back().Name, "ПРОЧИЕ");
  EXPECT_TRUE(rows.back().Letter.empty());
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

// Each type's noise is checked with the picks (coverage_rules_tests).
TEST(RoomTypes, ListsThePublishedRoomTypesInOrder) {
  const auto& rooms = RoomTypes();
  ASSERT_EQ(rooms.size(), kRoomTable.size());
  for (std::size_t i = 0; i < kRoomTable.size(); ++i) {
    EXPECT_EQ(rooms[i].Name, kRoomTable[i].Name) << i;
  }
  EXPECT_EQ(rooms[kOtherRoomIndex].Name, "ПРОЧИЕ");
}

TEST(Lists, HoldTheirItemsInOrder) {
  struct ListCase {
    const char* List;
    std::span<const std::string_view> Items;
    std::vector<std::string_view> Expected;
  };
  const ListCase cases[] = {
      {"CmbGn, CmbDv", DirectivityItems(), kDirectivityTable},
      {"CmbUN", TiltItems(), kTiltTable},
      {"CmbUPS", OverlapItems(), kOverlapTable},
      {"CmbVP", ListenHeightItems(), kListenHeightTable},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::vector<std::string_view>(c.Items.begin(), c.Items.end()), c.Expected) << c.List;
  }
}

// Label3, Label23, CmbGn, CmbDv, CmbUN (no value: unchanged), CmbDv and CmbUN enabled.
TEST(Lists, EachMountingTypeWritesItsCaptionsAnglesAndOpenLists) {
  struct LookCase {
    MountType Type;
    std::string_view Height, Directivity, Dir, Vert;
    std::optional<std::string_view> Tilt;
    bool VertOpen, TiltOpen;
  };
  const std::string_view plain = "Диаграмма направленности, Град";
  const LookCase cases[] = {
      {MountType::Ceiling, "Высота потолков", plain, "90", "90", std::nullopt, false, false},
      {MountType::Wall, "Высота установки", plain, "120", "180", "0", false, false},
      {MountType::RoundHorn, "Высота установки", plain, "40", "40", std::nullopt, false, true},
      {MountType::SquareHorn, "Высота установки", "Горизонтальная диаграмма направленности, Град",
       "60", "40", std::nullopt, true, true},
  };
  for (const auto& c : cases) {
    const MountLook& look = MountLookOf(c.Type);
    const int type = static_cast<int>(c.Type);
    EXPECT_EQ(look.HeightCaption, c.Height) << type;
    EXPECT_EQ(look.DirectivityCaption, c.Directivity) << type;
    EXPECT_EQ(look.DirAngle, c.Dir) << type;
    EXPECT_EQ(look.VertAngle, c.Vert) << type;
    EXPECT_EQ(look.Tilt, c.Tilt) << type;
    EXPECT_EQ(look.VertOpen, c.VertOpen) << type;
    EXPECT_EQ(look.TiltOpen, c.TiltOpen) << type;
  }
}

}  // namespace
