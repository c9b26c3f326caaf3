// The Russian names of a project's choices, one list each in the order of its enumeration: what
// the window's cells and editors' lists show and what the PDF report's tables print.
#pragma once

#include <span>
#include <string_view>

#include "core/coverage/coverage_types.h"
#include "core/planner/model/project.h"

namespace planner {

std::span<const std::string_view> MountNames();
std::span<const std::string_view> PurposeNames();
std::span<const std::string_view> SpacingNames();
std::span<const std::string_view> LoadNames();
std::span<const std::string_view> TapNames();  // "1", "1/2", "1/3" for the taps 1 to 3

std::string_view MountName(MountType mount);
std::string_view PurposeName(RoomPurpose purpose);
std::string_view SpacingName(LayoutSpacing spacing);
std::string_view LoadName(LineLoadModel load);
std::string_view TapName(int tap);  // a tap outside 1 to 3 is named as the full power

}  // namespace planner
