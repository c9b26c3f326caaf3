// A room with acoustics: its map is the direct and the reverberant field together, and it carries
// the speech transmission index of its points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/numbers/numbers.h"
#include "core/planner/evaluate/evaluate.h"
#include "core/planner/evaluate/level_map.h"
#include "core/planner/evaluate/room_acoustics_figures.h"
#include "core/planner/export/export_tables.h"
#include "core/planner/export/exporters.h"
#include "core/planner/model/resolved_room.h"

namespace planner {
namespace {

// 10 × 10 × 3 m, one loudspeaker of 10 W, 90 dB, 90° in the middle of the ceiling, 45 dBA of
// pink noise; the map at 1.5 m.
ResolvedRoom OneLoudspeakerRoom(std::optional<RoomAcousticsInput> acoustics) {
  Room room;
  room.LengthM = 10;
  room.WidthM = 10;
  room.CeilingM = 3;
  room.Speaker = SpeakerFigures{10, 90};
  room.DirectivityDeg = 90;
  room.NoiseDb = 45;
  room.Speakers = {{5, 5, 3, 0, 0, -1}};
  room.Acoustics = std::move(acoustics);
  return Resolve(room);
}

RoomLayout LayoutOf(const ResolvedRoom& room) {
  RoomLayout layout;
  layout.Count = 1;
  layout.Speakers = room.Speakers;
  return layout;
}

TEST(RoomAcousticsMap, TheFiguresOfTheWorkedRoom) {
  const auto figures = RoomAcousticsOf(OneLoudspeakerRoom(RoomAcousticsInput{{1.2}, {}, {}}));
  ASSERT_TRUE(figures);
  EXPECT_DOUBLE_EQ(figures->VolumeM3, 300);
  EXPECT_DOUBLE_EQ(figures->SurfaceM2, 320);
  for (std::size_t k = 0; k < kBands; ++k) {
    EXPECT_NEAR(figures->RoomConstantM2[k], 42.89, 0.01);
    EXPECT_NEAR(figures->NoiseDb[k], 38.015, 0.001);  // 45 dBA less 6.985 dB of A-weights
  }
  EXPECT_FALSE(RoomAcousticsOf(OneLoudspeakerRoom(std::nullopt)));
}

TEST(RoomAcousticsMap, FinishesGiveEyringsTime) {
  // Linoleum, plaster, plaster at 1 kHz: (100·0.03 + 100·0.03 + 120·0.03) / 320 = 0.03;
  // T = 48.3 / (320·0.030459 + 4·(4.66/4343)·300) = 48.3 / (9.747 + 1.288) = 4.377 s.
  const auto figures = RoomAcousticsOf(OneLoudspeakerRoom(
      RoomAcousticsInput{{}, SurfaceFinishes{"linoleum", "plaster", "plaster"}, {}}));
  ASSERT_TRUE(figures);
  EXPECT_NEAR(figures->ReverberationS[3], 4.377, 0.002);
  // Thirty people in the audience bring it down: + 30·0.48 m² at 1 kHz.
  const auto full = RoomAcousticsOf(OneLoudspeakerRoom(
      RoomAcousticsInput{{}, SurfaceFinishes{"linoleum", "plaster", "plaster"}, 30}));
  const double mean = (9.6 + 14.4) / 320;
  EXPECT_NEAR(full->ReverberationS[3], 48.3 / (-320 * std::log(1 - mean) + 1.288), 0.002);
}

TEST(RoomAcousticsMap, TheReverberantFieldRaisesEveryPointByHopkinsStryker) {
  const ResolvedRoom plain = OneLoudspeakerRoom(std::nullopt);
  const ResolvedRoom live = OneLoudspeakerRoom(RoomAcousticsInput{{1.2}, {}, {}});
  const MapSummary direct = SummariseLevelMap(plain, LayoutOf(plain), 60);
  const MapSummary both = SummariseLevelMap(live, LayoutOf(live), 60);
  EXPECT_FALSE(direct.Reverberant);
  EXPECT_FALSE(direct.Sti);
  EXPECT_TRUE(both.Reverberant);
  // Lw = 103.21 dB, R = 42.89 m²: the reverberant field is Lw + 10·lg(4/R) = 92.91 dB everywhere.
  const auto withReverberant = [](double db) {
    return 10 * std::log10(std::pow(10, db / 10) + std::pow(10, 9.29075));
  };
  EXPECT_NEAR(both.MaxDb, withReverberant(direct.MaxDb), 0.01);
  EXPECT_NEAR(both.MinDb, withReverberant(direct.MinDb), 0.01);
  EXPECT_NEAR(LevelAt(MapSourceOf(live), LayoutOf(live), 5, 5, 1.5),
              withReverberant(90 + 10 - 20 * std::log10(1.5)), 0.01);
}

TEST(RoomAcousticsMap, EveryPointHasItsIndexAndReverberationLowersIt) {
  const ResolvedRoom live = OneLoudspeakerRoom(RoomAcousticsInput{{1.2}, {}, {}});
  const MapSummary map = SummariseLevelMap(live, LayoutOf(live), 60);
  ASSERT_TRUE(map.Sti);
  EXPECT_EQ(map.Sti->Points, map.PointsX * map.PointsY);
  EXPECT_EQ(map.Sti->PointBound, 0.45);
  // 1.5 m under the loudspeaker is nearer than the worked case's 3 m: better than 0.566.
  EXPECT_GT(map.Sti->MeanSti, 0.5);
  EXPECT_LE(map.Sti->MinSti, map.Sti->MeanSti);
  EXPECT_EQ(map.Sti->ShareOk, 1);
  const ResolvedRoom hall = OneLoudspeakerRoom(RoomAcousticsInput{{3.0}, {}, {}});
  const MapSummary echoing = SummariseLevelMap(hall, LayoutOf(hall), 60);
  ASSERT_TRUE(echoing.Sti);
  EXPECT_LT(echoing.Sti->MeanSti, map.Sti->MeanSti - 0.1);
  EXPECT_LT(echoing.Sti->ShareOk, 1);

  // Under an outline that holds only the middle 2 × 2 m the far corners no longer count.
  MapGrid middle = MapGridOf(hall);
  middle.Inside.assign(static_cast<std::size_t>(middle.PointsX) * middle.PointsY, 0);
  for (int j = 0; j < middle.PointsY; ++j) {
    for (int i = 0; i < middle.PointsX; ++i) {
      const bool near = std::fabs(middle.X(i) - 5) < 1 && std::fabs(middle.Y(j) - 5) < 1;
      middle.Inside[static_cast<std::size_t>(j) * middle.PointsX + i] = near ? 1 : 0;
    }
  }
  const MapSummary centre = SummariseLevelMap(hall, LayoutOf(hall), 60, middle);
  ASSERT_TRUE(centre.Sti);
  EXPECT_EQ(centre.Sti->Points, 64);
  EXPECT_GT(centre.Sti->MinSti, echoing.Sti->MinSti + 0.01);
  EXPECT_GT(centre.Sti->MeanSti, echoing.Sti->MeanSti);
}

// The project names the criteria: evacuation and sleeping rooms with acoustics get the check,
// the others none; 1.2 s passes, 3 s fails on its share of points.
TEST(RoomAcousticsMap, TheCriteriaAddACheckWhereTheyApply) {
  Room room;
  room.Name = "Зал";
  room.LengthM = 10;
  room.WidthM = 10;
  room.CeilingM = 3;
  room.Speaker = SpeakerFigures{10, 90};
  room.DirectivityDeg = 90;
  room.NoiseDb = 45;
  room.Speakers = {{5, 5, 3, 0, 0, -1}};
  Project project;
  project.Intelligibility = "sti-0.50";
  for (double t : {1.2, 3.0}) {
    room.Acoustics = RoomAcousticsInput{{t}, {}, {}};
    project.Rooms.push_back(room);
  }
  room.Acoustics.reset();
  project.Rooms.push_back(room);
  room.Acoustics = RoomAcousticsInput{{1.2}, {}, {}};
  room.Purpose = RoomPurpose::Background;
  project.Rooms.push_back(room);

  const auto stiChecks = [](const RoomResult& r) {
    std::vector<CheckResult> found;
    for (const CheckResult& c : r.Checks) {
      if (c.Clause == "STI") {
        found.push_back(c);
      }
    }
    return found;
  };
  const ProjectResults results = Evaluate(project);
  const auto good = stiChecks(results.Rooms[0]);
  ASSERT_EQ(good.size(), 1u);
  EXPECT_TRUE(good[0].Ok) << good[0].Text;
  EXPECT_EQ(good[0].Bound, 0.5);
  EXPECT_NE(good[0].Text.find("STI среднее 0,"), std::string::npos) << good[0].Text;
  EXPECT_NE(good[0].Text.find(" ≥ 0,50; ≥ 0,45 в 100 % точек ≥ 90 %"), std::string::npos)
      << good[0].Text;
  const auto echoing = stiChecks(results.Rooms[1]);
  ASSERT_EQ(echoing.size(), 1u);
  EXPECT_FALSE(echoing[0].Ok) << echoing[0].Text;
  EXPECT_NE(echoing[0].Text.find("% точек < 90 %"), std::string::npos) << echoing[0].Text;
  EXPECT_TRUE(stiChecks(results.Rooms[2]).empty());
  EXPECT_TRUE(stiChecks(results.Rooms[3]).empty());
  ASSERT_TRUE(results.Rooms[0].Acoustics);
  EXPECT_DOUBLE_EQ(results.Rooms[0].Acoustics->VolumeM3, 300);
  EXPECT_FALSE(results.Rooms[2].Acoustics);

  // The JSON output: a room with acoustics says which field its map is and what its STI is; a
  // room without has neither key.
  const auto json = nlohmann::json::parse(ExportJson(results));
  const auto& live = json["rooms"][0];
  EXPECT_EQ(live["acoustics"]["field"], "direct+reverberant");
  EXPECT_EQ(live["acoustics"]["reverberation_s"].size(), 7u);
  EXPECT_NEAR(live["acoustics"]["room_constant_m2"][3].get<double>(), 42.89, 0.01);
  EXPECT_EQ(live["intelligibility"]["points"], json["rooms"][0]["map"]["points_x"].get<int>() *
                                                   json["rooms"][0]["map"]["points_y"].get<int>());
  EXPECT_EQ(live["intelligibility"]["mean_bound"], 0.5);
  EXPECT_EQ(live["intelligibility"]["share_bound"], 0.9);
  EXPECT_FALSE(json["rooms"][2].contains("acoustics"));
  EXPECT_FALSE(json["rooms"][2].contains("intelligibility"));

  // The rooms' table gains the STI columns, empty for the room without acoustics.
  const ExportTable rooms = ExportTables(results)[0];
  const auto column = std::find(rooms.Header.begin(), rooms.Header.end(), "STI средний");
  ASSERT_NE(column, rooms.Header.end());
  const auto at = static_cast<std::size_t>(column - rooms.Header.begin());
  EXPECT_NEAR(rooms.Rows[0][at].Number, results.Rooms[0].Map->Sti->MeanSti, 1e-12);
  EXPECT_EQ(rooms.Rows[2][at].Type, TableCell::Kind::Empty);
  EXPECT_EQ(rooms.Rows[0].size(), rooms.Header.size());

  project.Intelligibility.clear();
  EXPECT_TRUE(stiChecks(Evaluate(project).Rooms[0]).empty());
}

}  // namespace
}  // namespace planner

namespace planner {
namespace {

// A hall of 4 s: every loudspeaker added lifts the reverberant field as much as the direct one,
// so the fewest search cannot reach the criteria and the room says how far the hall allows. At
// 1.2 s the same room passes and says nothing.
TEST(RoomAcousticsMap, FewestSaysWhenReverberationLimitsTheIndex) {
  Room room;
  room.Name = "Спортзал";
  room.LengthM = 30;
  room.WidthM = 20;
  room.CeilingM = 8;
  room.Speaker = SpeakerFigures{10, 90};
  room.DirectivityDeg = 90;
  room.NoiseDb = 45;
  room.Spacing = LayoutSpacing::Fewest;
  Project project;
  project.Intelligibility = "sti-0.50";
  for (double t : {4.0, 1.2}) {
    room.Acoustics = RoomAcousticsInput{{t}, {}, {}};
    project.Rooms.push_back(room);
  }
  const ProjectResults results = Evaluate(project);
  const auto limited = [](const RoomResult& r) {
    return std::find_if(r.Warnings.begin(), r.Warnings.end(), [](const std::string& w) {
      return w.starts_with("разборчивость ограничена реверберацией: STI не выше 0,");
    });
  };
  const RoomResult& echoing = results.Rooms[0];
  ASSERT_NE(limited(echoing), echoing.Warnings.end());
  ASSERT_TRUE(echoing.Map && echoing.Map->Sti);
  // The figure is a ceiling: what the layout found reaches no more, and it is below the bound.
  const std::optional<double> ceiling = StiCeiling(Resolve(project.Rooms[0]), echoing.Layout);
  ASSERT_TRUE(ceiling);
  EXPECT_LT(*ceiling, 0.5);
  EXPECT_GE(*ceiling, echoing.Map->Sti->MeanSti);
  EXPECT_NE(limited(echoing)->find(FormatFixed(*ceiling, 2, NumberLocale::Russian())),
            std::string::npos);
  EXPECT_EQ(limited(results.Rooms[1]), results.Rooms[1].Warnings.end());
}

}  // namespace
}  // namespace planner
