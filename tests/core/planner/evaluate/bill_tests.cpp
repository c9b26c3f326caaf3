// The bill of materials from rooms and lines built by hand: loudspeakers by model in the order
// they first appear (those on no line apart), one amplifier for every line (also a line that
// carries nothing), the least amplifier in whole watts rounded up, and the cable summed by material
// and section.
#include "core/planner/evaluate/bill.h"

#include <gtest/gtest.h>

namespace planner {
namespace {

RoomResult LaidOut(int count) {
  RoomResult result;
  result.Layout.Count = count;
  return result;
}

TEST(Bill, LoudspeakersAmplifiersAndCable) {
  Project project;
  Room ceiling;
  ceiling.Speaker = CatalogueModel();
  Room own;
  own.Speaker = SpeakerFigures{2.5, 88};
  ceiling.Line = "L1";
  own.Line = "L3";
  Room stopped = ceiling;
  Room loose = ceiling;  // on no line: billed apart
  loose.Line.clear();
  project.Rooms = {ceiling, own, stopped, loose, ceiling};

  Line first;
  first.Id = "L1";
  first.Name = "1 этаж";
  first.LengthM = 120;
  Line empty;
  empty.Id = "L2";
  empty.LengthM = 40.5;
  Line planned;
  planned.Id = "L3";
  planned.Material = "Алюминий";
  planned.SectionMm2 = 2.5;
  planned.LengthM = 60;
  planned.AmplifierW = 120;
  project.Lines = {first, empty, planned};

  LineResult loaded;
  loaded.Id = "L1";
  loaded.Name = "1 этаж";
  loaded.AmplifierMinW = 91.25;  // 73 W × 1.25: a fraction below one half still needs 92 W
  LineResult idle;
  idle.Id = "L2";
  LineResult given;
  given.Id = "L3";
  given.AmplifierMinW = 30;
  given.AmplifierW = 120;

  const std::vector<BillItem> bill = MakeBill(
      project, {LaidOut(4), LaidOut(2), LaidOut(0), LaidOut(3), LaidOut(5)}, {loaded, idle, given});
  const struct {
    const char* Item;
    double Quantity;
    const char* Unit;
  } expected[] = {
      {"QL-12", 9, "шт"},
      {"Громкоговоритель 2,5 Вт, 88 дБ", 2, "шт"},
      {"QL-12, не подключены к линии", 3, "шт"},
      {"Усилитель не менее 92 Вт, линия L1 (1 этаж)", 1, "шт"},
      {"Усилитель не менее 0 Вт, линия L2", 1, "шт"},
      {"Усилитель 120 Вт, линия L3", 1, "шт"},
      {"Кабель 2×1,5 мм², Медь", 160.5, "м"},
      {"Кабель 2×2,5 мм², Алюминий", 60, "м"},
  };
  ASSERT_EQ(bill.size(), std::size(expected));
  for (std::size_t i = 0; i < bill.size(); ++i) {
    EXPECT_EQ(bill[i].Item, expected[i].Item) << i;
    EXPECT_EQ(bill[i].Quantity, expected[i].Quantity) << bill[i].Item;
    EXPECT_EQ(bill[i].Unit, expected[i].Unit) << bill[i].Item;
  }
}

}  // namespace
}  // namespace planner
