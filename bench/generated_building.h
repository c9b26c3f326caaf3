// The generated building of the planner's benchmarks, for the evaluation's figures and for
// timing pa-plan itself on 1,000 to 100,000 rooms.
#pragma once

#include <cmath>
#include <random>
#include <string>

#include "core/planner/model/project.h"

namespace planner::bench {

// A building of `rooms` rooms: sizes 3 to 60 m, ceilings 2.7 to 6 m, mostly ceiling loudspeakers,
// some wall and horn rooms, noise of offices to workshops, on ten lines.
inline planner::Project Building(int rooms) {
  std::mt19937 random(14);
  const auto uniform = [&random](double lo, double hi) {
    return std::round(std::uniform_real_distribution<double>(lo, hi)(random) * 10) / 10;
  };
  planner::Project project;
  project.Name = "Бизнес-центр (сгенерирован)";
  for (int l = 0; l < 10; ++l) {
    planner::Line line;
    line.Id = "L" + std::to_string(l + 1);
    line.Name = std::to_string(l + 1) + " этаж";
    line.SectionMm2 = 2.5;
    line.LengthM = 300;
    project.Lines.push_back(line);
  }
  for (int i = 0; i < rooms; ++i) {
    planner::Room room;
    room.Name = "Помещение " + std::to_string(i + 1);
    room.LengthM = uniform(3, 60);
    room.WidthM = uniform(3, 60);
    const int kind = i % 10;
    if (kind < 7) {
      room.CeilingM = uniform(2.7, 4);
      room.Speaker = *planner::CatalogueModel::Named(kind < 4 ? "QL-12" : "QL-14");
      room.NoiseDb = uniform(40, 60);
    } else if (kind < 9) {
      room.Mount = MountType::Wall;
      room.CeilingM = uniform(3, 5);
      room.Speaker = *planner::CatalogueModel::Named("QL-27");
      room.NoiseDb = uniform(50, 65);
    } else {
      room.Mount = MountType::RoundHorn;
      room.CeilingM = uniform(5, 8);
      room.MountHeightM = room.CeilingM - 1;
      room.TiltDeg = 20;
      room.Speaker = *planner::CatalogueModel::Named("QL-36");
      room.NoiseDb = uniform(60, 75);
    }
    room.OverlapDb = 10;
    room.Line = project.Lines[static_cast<std::size_t>(i % 10)].Id;
    project.Rooms.push_back(room);
  }
  return project;
}

}  // namespace planner::bench
