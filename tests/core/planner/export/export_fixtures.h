// A small project and its results built by hand for the export tests: a ceiling corridor whose
// name needs quoting, a room whose calculation stopped (its name holds the separator alone), a wall
// room with a name full of markup, a line that is fine and one whose cable is unknown.
#pragma once

#include <string>
#include "core/planner/evaluate/results.h"

#include "core/planner/model/project.h"
#include "core/planner/model/result.h"

namespace planner::testing {

// What a step that may fail says: its error's text, or nothing when it went through.
template <typename T>
std::string FailureOf(const Result<T>& result) {
  return result ? std::string() : result.Err().Text();
}

inline constexpr const char* kCorridorName = "Коридор; 1 \"Главный\"";
inline constexpr const char* kStoreName = "Склад; подвал";
inline constexpr const char* kHallName = "Зал <А&Б>\n2";
inline constexpr const char* kStopMessage =
    "Выбранного динамика не достаточно для указанных параметров";

inline Project ExportProject() {
  Project project;
  project.Name = "Школа № 5";
  Room corridor;
  corridor.Name = kCorridorName;
  corridor.LengthM = 12;
  corridor.WidthM = 2.4;
  corridor.CeilingM = 3;
  corridor.Speaker = SpeakerFigures{6, 90};
  corridor.DirectivityDeg = 90;
  corridor.NoiseDb = 60;
  corridor.OverlapDb = 15;
  corridor.Line = "L1";
  Room store = corridor;
  store.Name = kStoreName;
  Room hall = corridor;
  hall.Name = kHallName;
  hall.Mount = MountType::Wall;
  hall.LengthM = 8;
  hall.WidthM = 6;
  hall.MountHeightM = 2.5;
  hall.DirectivityDeg = 120;
  project.Rooms = {corridor, store, hall};
  return project;
}

inline ProjectResults ExportResults() {
  ProjectResults results;
  results.Name = "Школа № 5";
  results.Rules = "sp3-2009";

  RoomResult corridor;
  corridor.Name = kCorridorName;
  corridor.Figures = CoverageFigures{97, 7, 12.5, 3, std::nullopt, std::nullopt};
  corridor.TappedPowerW = 6;
  corridor.LinePowerW = 6;
  corridor.Layout.Count = 3;
  corridor.Layout.Rows = 1;
  corridor.Layout.Columns = 3;
  for (double x : {2.0, 6.0, 10.0}) {
    corridor.Layout.Speakers.push_back({x, 1.2, 3, 0, 0, -1});
  }
  corridor.Map =
      MapSummary{1.5, 0.25, 48, 10, 81.24, 88.06, 84.5, 0.975, 12, 75, "4.2", false, {}, 480};
  corridor.Checks = {{"4.1", true, "уровень 94,6 дБА ≥ 75 дБА", 94.6, 75},
                     {"4.2", false, "превышение 6,2 дБА < 15 дБА", 6.24, 15}};
  corridor.Warnings = {"первое; предупреждение", "второе"};

  RoomResult store;
  store.Name = kStoreName;
  store.Stopped = kStopMessage;

  RoomResult hall;
  hall.Name = kHallName;
  hall.Figures = CoverageFigures{97, 5, 27, 2, 5, std::nullopt};
  hall.TappedPowerW = 6;
  hall.LinePowerW = 6;
  hall.Layout.Count = 2;
  hall.Layout.Rows = 1;
  hall.Layout.Columns = 2;
  hall.Layout.Speakers = {{2, 0, 2.5, 0, 1, 0}, {6, 0, 2.5, 0, 1, 0}};
  hall.Map = MapSummary{1.5, 0.25, 32, 24, 70.5, 90.1, 80, 0.8, 150, 75, "4.2", false, {}, 768};
  hall.Checks = {{"4.4", true, "верх громкоговорителя 2,6 м ≥ 2,3 м", 2.6, 2.3}};
  results.Rooms = {corridor, store, hall};

  LineResult good;
  good.Id = "L1";
  good.Name = "1 этаж";
  good.Speakers = 5;
  good.LoadW = 30;
  good.AmplifierMinW = 37.5;
  good.AmplifierW = 60;
  good.ResistanceOhm = 4.2125;
  good.EffectiveResistanceOhm = 4.2125;
  good.LoadImpedanceOhm = 333.333;
  good.LossPercent = 1.2478;
  good.LossDb = 0.0545;
  good.EndVoltageV = 98.75;
  good.CurrentA = 0.3;
  good.CurrentNormA = 16;
  LineResult unknown;
  unknown.Id = "L2";
  unknown.Name = "Подвал";
  unknown.LoadW = 0;
  unknown.Problem = "неизвестный материал «Серебро»";
  results.Lines = {good, unknown};

  results.Bill = {{"QL-12", 5, "шт"}, {"Кабель Медь 1,5 мм²", 360, "м"}};
  return results;
}

}  // namespace planner::testing
