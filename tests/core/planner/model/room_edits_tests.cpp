#include "core/planner/model/room_edits.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/planner/model/choice_names.h"

namespace {

using planner::CatalogueModel;
using planner::FiguresOf;
using planner::ModelOf;
using planner::Room;
using planner::SpeakerFigures;

// A ceiling room with a mounting height and angles of its own.
Room OwnCeilingRoom() {
  Room room;
  room.Mount = MountType::Ceiling;
  room.MountHeightM = 2.8;
  room.DirectivityDeg = 60;
  room.VerticalDeg = 60;
  room.TiltDeg = 10;
  return room;
}

TEST(RoomEdits, AModelBringsItsFiguresAndItsMountingType) {
  Room room = OwnCeilingRoom();
  ASSERT_TRUE(planner::PickRoomModel(room, "QL-19"));
  ASSERT_NE(ModelOf(room.Speaker), nullptr);
  EXPECT_EQ(ModelOf(room.Speaker)->Name(), "QL-19");
  EXPECT_EQ(FiguresOf(room.Speaker), (SpeakerFigures{10, 90}));
  EXPECT_EQ(room.Mount, MountType::Wall);
  // Another mounting type: the type's own defaults apply again.
  EXPECT_FALSE(room.MountHeightM || room.DirectivityDeg || room.VerticalDeg || room.TiltDeg);

  // A model of the room's own type keeps what the room has of its own.
  room = OwnCeilingRoom();
  ASSERT_TRUE(planner::PickRoomModel(room, "QL-17"));
  EXPECT_EQ(FiguresOf(room.Speaker), (SpeakerFigures{15, 98}));
  EXPECT_EQ(room.Mount, MountType::Ceiling);
  EXPECT_EQ(room.MountHeightM, 2.8);
  EXPECT_EQ(room.DirectivityDeg, 60);
  EXPECT_EQ(room.TiltDeg, 10);
}

TEST(RoomEdits, ANameTheCatalogueDoesNotHoldChangesNothing) {
  for (const char* name : {"ПРОЧИЕ", "QL-99", "ql-12", ""}) {
    Room room = OwnCeilingRoom();
    EXPECT_FALSE(planner::PickRoomModel(room, name)) << name;
    EXPECT_EQ(room, OwnCeilingRoom()) << name;
    EXPECT_FALSE(CatalogueModel::Named(name)) << name;
  }
  Room room = OwnCeilingRoom();
  const planner::Status refused = planner::PickRoomSpeaker(room, "QL-99");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.Err().Message, "неизвестная модель громкоговорителя «QL-99»");
  EXPECT_EQ(room, OwnCeilingRoom());
}

TEST(RoomEdits, ANewRoomHasTheCataloguesFirstModel) {
  const Room room;
  ASSERT_NE(ModelOf(room.Speaker), nullptr);
  EXPECT_EQ(ModelOf(room.Speaker)->Name(), "QL-12");
  EXPECT_EQ(FiguresOf(room.Speaker), (SpeakerFigures{3, 90}));
  EXPECT_EQ(room.Mount, ModelOf(room.Speaker)->Mount());
}

TEST(RoomEdits, TypedFiguresOrTheOtherPickMakeTheLoudspeakerOneOfItsOwn) {
  Room room;
  ASSERT_TRUE(planner::PickRoomModel(room, "QL-14"));
  ASSERT_TRUE(planner::PickRoomSpeaker(room, "ПРОЧИЕ"));
  EXPECT_EQ(ModelOf(room.Speaker), nullptr);
  EXPECT_EQ(FiguresOf(room.Speaker), (SpeakerFigures{10, 92}));  // the model's, now its own

  ASSERT_TRUE(planner::PickRoomModel(room, "QL-14"));
  planner::SetRoomNumber(room, planner::RoomNumber::SpeakerSensitivityDb, 95);
  EXPECT_EQ(ModelOf(room.Speaker), nullptr);
  EXPECT_EQ(FiguresOf(room.Speaker), (SpeakerFigures{10, 95}));
  planner::SetRoomNumber(room, planner::RoomNumber::SpeakerPowerW, 6);
  EXPECT_EQ(planner::Resolve(room).Speaker, (SpeakerFigures{6, 95}));
}

TEST(RoomEdits, ARoomTypeBringsItsNoiseLevelAndATypedNoiseDropsTheType) {
  Room room;
  planner::PickRoomType(room, 3);
  EXPECT_EQ(room.RoomType, "ЦЕРКОВЬ");
  EXPECT_EQ(room.NoiseDb, 45);
  EXPECT_EQ(planner::Resolve(room).NoiseDb, 45);

  planner::SetRoomNumber(room, planner::RoomNumber::NoiseDb, 52);
  EXPECT_FALSE(room.RoomType);
  EXPECT_EQ(planner::Resolve(room).NoiseDb, 52);
}

TEST(RoomEdits, TheMountingHeightAndTheHeadHeightAreEditableOnlyWhereTheyCount) {
  using planner::RoomNumber;
  Room room;
  EXPECT_FALSE(planner::IsEditable(room, RoomNumber::MountHeightM));
  EXPECT_FALSE(planner::IsEditable(room, RoomNumber::HeadHeightM));
  EXPECT_TRUE(planner::IsEditable(room, RoomNumber::CeilingM));
  planner::SetRoomMount(room, MountType::Wall);
  room.Purpose = planner::RoomPurpose::Sleeping;
  EXPECT_TRUE(planner::IsEditable(room, RoomNumber::MountHeightM));
  EXPECT_TRUE(planner::IsEditable(room, RoomNumber::HeadHeightM));
}

TEST(RoomEdits, AnOutlinesLengthAndWidthComeFromItsCornersAlone) {
  using planner::RoomNumber;
  Room room;
  EXPECT_TRUE(planner::IsEditable(room, RoomNumber::LengthM));
  room.Outline = {{0, 0}, {18, 0}, {18, 6}, {6, 6}, {6, 14}, {0, 14}};
  EXPECT_FALSE(planner::IsEditable(room, RoomNumber::LengthM));
  EXPECT_FALSE(planner::IsEditable(room, RoomNumber::WidthM));
  EXPECT_TRUE(planner::IsEditable(room, RoomNumber::CeilingM));
}

using planner::AcousticsKind;
using planner::RoomAcousticsInput;
using planner::RoomSurface;
using planner::SurfaceFinishes;

TEST(RoomAcousticsEdits, AnotherKindStartsFromItsDefaultsAndTheSameKindKeepsTheRoom) {
  Room room;
  room.NoiseSpectrumDb = {0, 0, -3, -6, -9, -12, -15};
  EXPECT_EQ(planner::AcousticsKindOf(room), AcousticsKind::None);

  planner::SetRoomAcousticsKind(room, AcousticsKind::Reverberation);
  EXPECT_EQ(room.Acoustics, (RoomAcousticsInput{{1.0}, std::nullopt, std::nullopt}));
  planner::SetRoomReverberation(room, {1.4, 1.3, 1.2, 1.1, 1.0, 0.9, 0.8});
  planner::SetRoomAcousticsKind(room, AcousticsKind::Reverberation);
  EXPECT_EQ(room.Acoustics->ReverberationS.size(), 7u);  // kept

  planner::SetRoomAcousticsKind(room, AcousticsKind::Surfaces);
  EXPECT_EQ(room.Acoustics,
            (RoomAcousticsInput{
                {}, SurfaceFinishes{"linoleum", "mineral_tiles", "plaster"}, std::nullopt}));
  ASSERT_TRUE(planner::SetRoomPeople(room, 25));
  planner::SetRoomAcousticsKind(room, AcousticsKind::Surfaces);
  EXPECT_EQ(room.Acoustics->People, 25);

  // A reverberation time holds the people already: they go with the finishes.
  planner::SetRoomReverberation(room, {2.5});
  EXPECT_EQ(room.Acoustics, (RoomAcousticsInput{{2.5}, std::nullopt, std::nullopt}));

  planner::SetRoomAcousticsKind(room, AcousticsKind::None);
  EXPECT_FALSE(room.Acoustics);
  EXPECT_EQ(room.NoiseSpectrumDb.size(), 7u);  // the noise is the room's, not its acoustics'
}

TEST(RoomAcousticsEdits, AFinishSetsItsSurfaceAloneAndAnUnknownOneIsRefused) {
  Room room;
  planner::SetRoomReverberation(room, {2});
  ASSERT_TRUE(planner::SetRoomFinish(room, RoomSurface::Walls, "curtains"));
  EXPECT_EQ(room.Acoustics->Surfaces, (SurfaceFinishes{"linoleum", "mineral_tiles", "curtains"}));
  EXPECT_TRUE(room.Acoustics->ReverberationS.empty());
  ASSERT_TRUE(planner::SetRoomFinish(room, RoomSurface::Floor, "carpet"));
  ASSERT_TRUE(planner::SetRoomFinish(room, RoomSurface::Ceiling, "concrete"));
  EXPECT_EQ(room.Acoustics->Surfaces, (SurfaceFinishes{"carpet", "concrete", "curtains"}));

  const Room before = room;
  const planner::Status refused = planner::SetRoomFinish(room, RoomSurface::Floor, "marble");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.Err().Message, "неизвестная отделка «marble»");
  EXPECT_EQ(room, before);
}

TEST(RoomAcousticsEdits, PeopleGoOnlyWithFinishesAndNoneIsLeftOut) {
  Room room;
  EXPECT_FALSE(planner::SetRoomPeople(room, 10));
  planner::SetRoomReverberation(room, {1.5});
  EXPECT_FALSE(planner::SetRoomPeople(room, 10));
  EXPECT_EQ(room.Acoustics->People, std::nullopt);

  planner::SetRoomAcousticsKind(room, AcousticsKind::Surfaces);
  ASSERT_TRUE(planner::SetRoomPeople(room, 40));
  EXPECT_EQ(room.Acoustics->People, 40);
  EXPECT_FALSE(planner::SetRoomPeople(room, -1));
  EXPECT_EQ(room.Acoustics->People, 40);
  ASSERT_TRUE(planner::SetRoomPeople(room, 0));
  EXPECT_EQ(room.Acoustics->People, std::nullopt);
}

// The window's lists pick a finish by its Russian name: two finishes of one name would give the
// wrong one back.
TEST(RoomAcousticsEdits, EveryFinishHasARussianNameOfItsOwn) {
  std::set<std::string_view> names;
  for (const std::string_view name : planner::FinishNames()) {
    EXPECT_FALSE(name.empty());
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_EQ(planner::FinishName(planner::FinishIdNamed(name)), name);
  }
  EXPECT_GE(names.size(), 12u);
  EXPECT_EQ(planner::FinishName("concrete"), "Бетон");
  EXPECT_EQ(planner::FinishName("ceramic"), "Керамическая плитка");
  EXPECT_EQ(planner::FinishName("marble"), "marble");
  EXPECT_EQ(planner::FinishIdNamed("Мрамор"), "");
}

TEST(RoomAcousticsEdits, TheIntelligibilityChoicesAreNoneAndTheCriteriaByTheirFigures) {
  const auto choices = planner::IntelligibilityChoices();
  ASSERT_EQ(choices.size(), 2u);
  EXPECT_EQ(choices[0].Id, "");
  EXPECT_EQ(choices[0].Name, "Не проверяется");
  EXPECT_EQ(choices[1].Id, "sti-0.50");
  EXPECT_EQ(choices[1].Name, "STI среднее ≥ 0,50, ≥ 0,45 в 90 % точек");
}

}  // namespace
