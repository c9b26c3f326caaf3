// The scale a plan is drawn at on paper, from the usual series of drawing scales, and the size in
// metres of the room that a height on paper stands for at it.
#pragma once

namespace planner {

// The paper a plan is laid out for when it is not printed by the report: A3 across, its margins,
// the title above the room and the legend beside it taken off.
inline constexpr double kPlanSheetWidthMm = 320;
inline constexpr double kPlanSheetHeightMm = 230;

// The smallest of 1:1, 1:2, 1:2,5, 1:5, 1:10, 1:20, 1:25, 1:50, 1:100, … (the denominator) at which
// `lengthM` × `widthM` fits into `paperWidthMm` × `paperHeightMm`.
double PlanScale(double lengthM, double widthM, double paperWidthMm = kPlanSheetWidthMm,
                 double paperHeightMm = kPlanSheetHeightMm);

// Metres of the room that `mm` millimetres on paper stand for at the scale 1:`scale`.
inline double PaperMm(double mm, double scale) {
  return mm * scale / 1000;
}

}  // namespace planner
