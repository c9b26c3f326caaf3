// The level map's inner loop. Loudspeakers are the outer loop and the points of a row segment the
// lanes, so that what a loudspeaker shares along the row is worked out once per segment. The
// directivity (cos²θ)^m is exp2(m · log2 cos²θ) by float polynomials, and only in blocks where
// some point is above the floor; everywhere else a pair costs its distance and one division.
// Helpers take vectors by reference: passing them by value would differ between the clones.
#include "core/planner/evaluate/map_kernel.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>

namespace planner {

namespace {

using Floats = float __attribute__((vector_size(kKernelLanes * sizeof(float))));
using Ints = std::int32_t __attribute__((vector_size(kKernelLanes * sizeof(std::int32_t))));

#define KERNEL_INLINE inline __attribute__((always_inline))
#define KERNEL_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))

constexpr int kSegment = 1024;       // points of a row summed together: their sums stay in L1
constexpr std::size_t kChunk = 256;  // loudspeakers summed in single precision, then in double
constexpr float kFloor = 0.01f;      // 10^(−20 dB / 10)
// 0.3 · log2 10: m = −0.3 / lg cos(half) = −kMinusSixDb / log2 cos(half).
constexpr float kMinusSixDb = 0.996578428f;

// The largest lane: whether any point of a block is above the floor. Comparisons stay selects
// (`?:`) throughout, which every width turns into its masks or blends.
KERNEL_INLINE float Largest(const Floats& v) {
  using Half = float __attribute__((vector_size(kKernelLanes / 2 * sizeof(float))));
  using Quarter = float __attribute__((vector_size(kKernelLanes / 4 * sizeof(float))));
  const Half low = __builtin_shufflevector(v, v, 0, 1, 2, 3, 4, 5, 6, 7);
  const Half high = __builtin_shufflevector(v, v, 8, 9, 10, 11, 12, 13, 14, 15);
  const Half h = low > high ? low : high;
  const Quarter a = __builtin_shufflevector(h, h, 0, 1, 2, 3);
  const Quarter b = __builtin_shufflevector(h, h, 4, 5, 6, 7);
  const Quarter q = a > b ? a : b;
  const float x = q[0] > q[1] ? q[0] : q[1];
  const float y = q[2] > q[3] ? q[2] : q[3];
  return x > y ? x : y;
}

// log2 of positive normal floats: the exponent, and 2·atanh(s)/ln 2 for the mantissa in
// [√½, √2) with s = (mantissa − 1)/(mantissa + 1), |s| ≤ 0.172, to a few units of 1e-8.
KERNEL_INLINE void Log2(const Floats& x, Floats& out) {
  Ints bits;
  std::memcpy(&bits, &x, sizeof bits);
  constexpr std::int32_t kSqrtHalf = 0x3f3504f3;
  const Ints k = (bits - kSqrtHalf) >> 23;
  const Ints mantissaBits = bits - (k * (1 << 23));
  Floats mantissa;
  std::memcpy(&mantissa, &mantissaBits, sizeof mantissa);
  const Floats s = (mantissa - 1.0f) / (mantissa + 1.0f);
  const Floats s2 = s * s;
  constexpr float kTwoOverLn2 = static_cast<float>(2 / std::numbers::ln2);
  Floats p = (Floats{} + (kTwoOverLn2 / 9));
  p = p * s2 + kTwoOverLn2 / 7;
  p = p * s2 + kTwoOverLn2 / 5;
  p = p * s2 + kTwoOverLn2 / 3;
  p = p * s2 + kTwoOverLn2;
  out = __builtin_convertvector(k, Floats) + s * p;
}

// 2^e for −126 < e ≤ 0: the nearest whole power, and a Taylor polynomial for the rest
// (|f| ≤ ½), to a relative 5e-9.
KERNEL_INLINE void Exp2(const Floats& e, Floats& out) {
  constexpr float kRound = 12582912.0f;  // 1.5 · 2^23: adding it rounds to a whole number
  const Floats t = e + kRound;
  const Floats whole = t - kRound;
  const Floats f = (e - whole) * static_cast<float>(std::numbers::ln2);
  Floats p = (Floats{} + (1.0f / 5040));
  p = p * f + 1.0f / 720;
  p = p * f + 1.0f / 120;
  p = p * f + 1.0f / 24;
  p = p * f + 1.0f / 6;
  p = p * f + 0.5f;
  p = p * f + 1.0f;
  p = p * f + 1.0f;
  Ints tBits, pBits;
  std::memcpy(&tBits, &t, sizeof tBits);
  std::memcpy(&pBits, &p, sizeof pBits);
  Ints kBits;
  std::int32_t roundBits;
  std::memcpy(&roundBits, &kRound, sizeof roundBits);
  kBits = (tBits - roundBits) * (1 << 23);
  pBits += kBits;
  std::memcpy(&out, &pBits, sizeof out);
}

// ln(1 − t) for 0 ≤ t ≤ 1 with w = 1 − t worked out on its own: near t = 0 as −2·atanh(t/(2 − t)),
// so that a logarithm close to 0 keeps its relative precision; elsewhere from w, which is then
// at least ½ and exact or precise relative to itself.
KERNEL_INLINE void LnOneMinus(const Floats& t, const Floats& w, Floats& out) {
  const Floats s = t / (2.0f - t);
  const Floats s2 = s * s;
  Floats p = (Floats{} + 1.0f / 15);
  p = p * s2 + 1.0f / 13;
  p = p * s2 + 1.0f / 11;
  p = p * s2 + 1.0f / 9;
  p = p * s2 + 1.0f / 7;
  p = p * s2 + 1.0f / 5;
  p = p * s2 + 1.0f / 3;
  p = p * s2 + 1.0f;
  const Floats nearZero = -2.0f * s * p;
  const Floats safe =
      w < std::numeric_limits<float>::min() ? Floats{} + std::numeric_limits<float>::min() : w;
  Floats far;
  Log2(safe, far);
  far *= static_cast<float>(std::numbers::ln2);
  out = t <= 0.5f ? nearZero : far;
}

// ln cos h from u = h² (0 < h ≤ π/2) and w = 1 − 4u/π²: ln w + ln(cos h / w), the second a
// smooth function of u (Taylor to u⁷, relative to ln cos h within 1e-8), so that neither a small
// half-angle nor one close to a right angle loses its precision.
KERNEL_INLINE void LnCosine(const Floats& u, const Floats& w, Floats& out) {
  constexpr float kFour = static_cast<float>(4 / (std::numbers::pi * std::numbers::pi));
  Floats lnW;
  LnOneMinus(u * kFour, w, lnW);
  Floats p = (Floats{} + -1.392890720298967e-09f);
  p = p * u - 3.7267954278163984e-08f;
  p = p * u - 1.0466802081504287e-06f;
  p = p * u - 3.211079191070554e-05f;
  p = p * u - 0.0012054752958586407f;
  p = p * u - 0.0947152654306489f;
  out = lnW + u * p;
}

// What one loudspeaker shares with every point of a row: the parts of the vector to a point that
// do not change along the row.
struct RowParts {
  float Sx;
  float Across;  // vy² + vz²
  float Along;   // aimY·vy + aimZ·vz
  float Horizontal, Vertical;
  float Share, ShareFloor;
};

// The directivity factor of the points of a block at least one of which is above the floor.
KERNEL_INLINE void Directivity(const KernelSpeakers& s, std::size_t k, const RowParts& row,
                               const Floats& vx, const Floats& d2, const Floats& along,
                               Floats& out) {
  // At the loudspeaker itself (d² = 0, and so along = 0) cos²θ is 1: the smallest float added to
  // both changes no other point's figures. Selects stay one use each: a comparison used twice
  // becomes a vector of booleans, which AVX-512F alone can only build lane by lane.
  constexpr float kTiny = std::numeric_limits<float>::min();
  const Floats safeD2 = d2 + kTiny;
  Floats cos2 = (along * along + kTiny) / safeD2;
  cos2 = cos2 < kTiny ? Floats{} + kTiny : cos2;
  Floats e;
  if (s.Round) {
    Floats logCos2;
    Log2(cos2, logCos2);
    e = logCos2 * s.Exponent;
  } else {
    // The half-angle towards the point on the ellipse between the two half-angles, as
    // u = half² = a²b² · p² / (b²·ph² + a²·pu²) and w = 1 − 4u/π², the latter from terms that do
    // not cancel when an angle is 180°.
    const Floats ph = vx * s.HX[k] + row.Horizontal;
    const Floats pu = vx * s.UX[k] + row.Vertical;
    const Floats ph2 = ph * ph, pu2 = pu * pu;
    const Floats perp2 = ph2 + pu2;
    // On the axis (ph = pu = 0) w is 0, as for a right angle.
    Floats weighted = ph2 * s.WeightH + pu2 * s.WeightV;
    weighted = weighted < kTiny ? Floats{} + kTiny : weighted;
    const Floats u = perp2 * s.HalfProduct2 / weighted;
    const Floats w = (ph2 * s.RestH + pu2 * s.RestV) / weighted;
    Floats lnCos;
    LnCosine(u, w, lnCos);
    lnCos = lnCos > -1e-30f ? Floats{} + -1e-30f : lnCos;
    // ln cos²θ from sin²θ and cos²θ, precise near the axis where a narrow beam's large
    // exponent would magnify any error.
    Floats sin2 = perp2 / safeD2;
    sin2 = sin2 > 1.0f ? Floats{} + 1.0f : sin2;
    Floats lnCos2;
    LnOneMinus(sin2, cos2, lnCos2);
    e = lnCos2 * -kMinusSixDb / lnCos;
    // Where the half-angle is a right angle or more (no fall-off), the factor is 1.
    e = w <= 0.0f ? Floats{} : e;
  }
  e = e < -24.0f ? Floats{} + -24.0f : e;
  Floats g;
  Exp2(e, g);
  out = g < kFloor ? Floats{} + kFloor : g;
}

KERNEL_CLONES
void RowEnergiesCloned(const KernelSpeakers& s, double step, int points, double y, double z,
                       float* out) {
  if (points <= 0) {
    return;
  }
  const std::size_t padded = KernelPoints(points);
  const float fy = static_cast<float>(y), fz = static_cast<float>(z);
  // The points' x worked out in double and rounded once, as a loudspeaker's x is: a point level
  // with a loudspeaker is exactly so, which the ellipse's 180° needs (its exponent falls to 0
  // only on the plane itself).
  alignas(64) std::array<float, kSegment> xs;
  alignas(64) std::array<float, kSegment> single;
  alignas(64) std::array<double, kSegment> total;
  for (std::size_t start = 0; start < padded; start += kSegment) {
    const std::size_t length = std::min<std::size_t>(kSegment, padded - start);
    std::fill_n(total.begin(), length, 0.0);
    for (std::size_t i = 0; i < length; ++i) {
      xs[i] = static_cast<float>((static_cast<double>(start + i) + 0.5) * step);
    }
    for (std::size_t first = 0; first < s.Count(); first += kChunk) {
      const std::size_t last = std::min(s.Count(), first + kChunk);
      std::fill_n(single.begin(), length, 0.0f);
      for (std::size_t k = first; k < last; ++k) {
        const float vy = fy - s.Y[k], vz = fz - s.Z[k];
        const RowParts row{s.X[k],
                           vy * vy + vz * vz,
                           s.AimY[k] * vy + s.AimZ[k] * vz,
                           s.HY[k] * vy,
                           s.UY[k] * vy + s.UZ[k] * vz,
                           s.Share[k],
                           s.Share[k] * kFloor};
        if (row.Share == 0) {
          continue;
        }
        for (std::size_t b = 0; b < length; b += kKernelLanes) {
          Floats x;
          std::memcpy(&x, &xs[b], sizeof x);
          const Floats vx = x - row.Sx;
          const Floats d2 = vx * vx + row.Across;
          const Floats along = vx * s.AimX[k] + row.Along;
          // Positive where the point is above the floor (or at the loudspeaker itself).
          Floats above = along > 0.0f ? along * along - d2 * s.FloorCos2 : Floats{} + -1.0f;
          above = d2 <= 0.0f ? Floats{} + 1.0f : above;
          const Floats distance2 = d2 < 1.0f ? Floats{} + 1.0f : d2;
          Floats sum;
          std::memcpy(&sum, &single[b], sizeof sum);
          if (Largest(above) >= 0) {
            Floats g;
            Directivity(s, k, row, vx, d2, along, g);
            g = above >= 0.0f ? g * row.Share : Floats{} + row.ShareFloor;
            sum += g / distance2;
          } else {
            sum += row.ShareFloor / distance2;
          }
          std::memcpy(&single[b], &sum, sizeof sum);
        }
      }
      for (std::size_t i = 0; i < length; ++i) {
        total[i] += single[i];
      }
    }
    for (std::size_t i = 0; i < length; ++i) {
      out[start + i] = static_cast<float>(total[i]);
    }
  }
}

KERNEL_CLONES
void LevelsCloned(const float* energy, int count, float scale, float add, float* levels) {
  constexpr float kTenLg2 = static_cast<float>(10 * 0.30102999566398120);
  const std::size_t padded = KernelPoints(count);
  for (std::size_t b = 0; b < padded; b += kKernelLanes) {
    Floats e;
    std::memcpy(&e, energy + b, sizeof e);
    const Floats v = e * scale + add;
    const Floats positive = v >= std::numeric_limits<float>::min() ? v : Floats{} + 1.0f;
    Floats level;
    Log2(positive, level);
    level = v >= std::numeric_limits<float>::min()
                ? level * kTenLg2
                : Floats{} - std::numeric_limits<float>::infinity();
    std::memcpy(levels + b, &level, sizeof level);
  }
}

}  // namespace

void RowEnergies(const KernelSpeakers& speakers, double step, int points, double y, double z,
                 float* out) {
  RowEnergiesCloned(speakers, step, points, y, z, out);
}

void LevelsOf(const float* energy, int count, float scale, float add, float* levels) {
  LevelsCloned(energy, count, scale, add, levels);
}

}  // namespace planner
