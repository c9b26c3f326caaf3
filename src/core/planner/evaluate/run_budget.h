// The work a project asks for before any of it is done: the level maps' point × loudspeaker
// pairs of every room. A project far beyond the biggest benchmark (a 100,000-room building is
// about 2·10¹¹ pairs) would take hours and hundreds of gigabytes, so it is refused unless the
// user asks for it.
#pragma once

#include <string>

#include "core/planner/model/project.h"

namespace planner {

inline constexpr double kMaxMapPairs = 1e12;

// Σ over the rooms of the map's points × the loudspeakers the room's layout holds; rooms whose
// calculation or layout stops count nothing.
double MapPairs(const Project& project);

// Why a run of `pairs` is not started without asking, as both programs say it: "карты уровня
// требуют 1,15·10¹² пар «точка × громкоговоритель», больше допустимых 10¹²: …".
std::string MapPairsText(double pairs);

}  // namespace planner
