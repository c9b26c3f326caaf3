// The Russian names of a project's choices, one list each in the order of its enumeration: what
// the window's cells and editors' lists show and what the PDF report's tables print.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/coverage/coverage_types.h"
#include "core/planner/model/project.h"
#include "core/planner/model/room_edits.h"

namespace planner {

std::span<const std::string_view> MountNames();
std::span<const std::string_view> PurposeNames();
std::span<const std::string_view> SpacingNames();
std::span<const std::string_view> LoadNames();
std::span<const std::string_view> TapNames();  // "1", "1/2", "1/3" for the taps 1 to 3
std::span<const std::string_view> AcousticsKindNames();
// The finishes' Russian names, in the order of the finishes' table.
std::vector<std::string_view> FinishNames();

std::string_view MountName(MountType mount);
std::string_view PurposeName(RoomPurpose purpose);
std::string_view SpacingName(LayoutSpacing spacing);
std::string_view LoadName(LineLoadModel load);
std::string_view TapName(int tap);  // a tap outside 1 to 3 is named as the full power
std::string_view AcousticsKindName(AcousticsKind kind);
// The Russian name of the finish with `id`; the id itself when the table has no such finish.
std::string_view FinishName(std::string_view id);
// The id of the finish named `name` in Russian; empty for no such name.
std::string_view FinishIdNamed(std::string_view name);

// The intelligibility criteria a project may name, "none" (an empty id) first, each with its
// Russian name worded from its figures: "STI среднее ≥ 0,50, ≥ 0,45 в 90 % точек".
struct IntelligibilityChoice {
  std::string Id;
  std::string Name;
};
std::vector<IntelligibilityChoice> IntelligibilityChoices();

}  // namespace planner
