// The inner loop of the level map: the direct energy of every point of a row from every
// loudspeaker, sixteen points at a time in single precision, built for the processor's vector
// width at run time.
#pragma once

#include <cstddef>
#include <vector>

namespace planner {

// Points are worked in blocks of this many; a row's buffers hold whole blocks.
inline constexpr int kKernelLanes = 16;

constexpr std::size_t KernelPoints(int points) {
  return points <= 0
             ? 0
             : (static_cast<std::size_t>(points) + kKernelLanes - 1) / kKernelLanes * kKernelLanes;
}

// The loudspeakers of a room, one array per figure, and the directivity they share.
struct KernelSpeakers {
  std::vector<float> X, Y, Z;
  std::vector<float> AimX, AimY, AimZ;
  std::vector<float> HX, HY;      // across the axis in the loudspeaker's horizontal plane
  std::vector<float> UX, UY, UZ;  // across the axis in its vertical plane
  std::vector<float> Share;       // of the tapped power; 0 gives nothing
  bool Round = true;              // both coverage angles the same
  float Exponent = 0;             // m of (cos²θ)^m for a round loudspeaker
  // The ellipse between the half-angles a (horizontal) and b (vertical): b², a², a²b², and
  // b²·(1 − 4a²/π²), a²·(1 − 4b²/π²), worked out in double precision.
  float WeightH = 0, WeightV = 0, HalfProduct2 = 0, RestH = 0, RestV = 0;
  // Below this cos²θ every direction is at the −20 dB floor (0: there is no such cos²θ).
  float FloorCos2 = 0;

  std::size_t Count() const { return X.size(); }
};

// Σ share · (cos²θ)^m / max(d², 1), the directivity never below a hundredth, at the points
// x = (i + 0.5) · step of the row at (y, z), i < points: out holds KernelPoints(points) floats.
void RowEnergies(const KernelSpeakers& speakers, double step, int points, double y, double z,
                 float* out);

// 10 · lg(scale · energy + add) for KernelPoints(count) points; minus infinity where that is not
// positive.
void LevelsOf(const float* energy, int count, float scale, float add, float* levels);

}  // namespace planner
