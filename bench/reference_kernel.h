// A yardstick for the planner's level map: the same arithmetic written as plainly as it can go
// fast (loudspeakers outside, sixteen points of a row in the lanes, rows cut into pieces that stay
// in L1, float exp2/log2 polynomials only in blocks above the floor, one vector log2 per point),
// with none of the planner's care for precision near 180° or on a narrow beam's axis.
#pragma once

#include <vector>

namespace bench {

struct ReferenceRoom {
  int PointsX = 0, PointsY = 0;
  float Step = 0.25f, Height = 1.5f;
  float Energy1m = 1;  // 10^(S/10) · P
  bool Round = true;   // one angle all round the axis
  float Exponent = 0;  // m of (cos²θ)^m when round
  float HalfH = 0, HalfV = 0;
  float FloorCos2 = 0;  // below it every direction is at the floor
  std::vector<float> X, Y, Z, AimX, AimY, AimZ, HX, HY, UX, UY, UZ, Share;
};

struct ReferenceSummary {
  double MinDb = 0, MaxDb = 0, MeanDb = 0;
};

ReferenceSummary ReferenceMap(const ReferenceRoom& room);

}  // namespace bench
