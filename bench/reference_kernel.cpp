#include "bench/reference_kernel.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace bench {

namespace {

using V = float __attribute__((vector_size(64)));
using I = std::int32_t __attribute__((vector_size(64)));

constexpr int kLanes = 16;
constexpr int kTile = 512;

#define REF_INLINE inline __attribute__((always_inline))

REF_INLINE void Log2(const V& x, V& out) {
  I b;
  std::memcpy(&b, &x, sizeof b);
  const I k = (b - 0x3f3504f3) >> 23;
  const I mb = b - k * (1 << 23);
  V m;
  std::memcpy(&m, &mb, sizeof m);
  const V s = (m - 1.0f) / (m + 1.0f), s2 = s * s;
  V p = V{} + 0.3205985f;
  p = p * s2 + 0.4121981f;
  p = p * s2 + 0.5770780f;
  p = p * s2 + 0.9617967f;
  p = p * s2 + 2.8853901f;
  out = __builtin_convertvector(k, V) + s * p;
}

REF_INLINE void Exp2(const V& e, V& out) {
  const V t = e + 12582912.0f;
  const V f = e - (t - 12582912.0f);
  V p = V{} + 1.3333558e-3f;
  p = p * f + 9.6181291e-3f;
  p = p * f + 5.5504109e-2f;
  p = p * f + 0.2402265f;
  p = p * f + 0.6931472f;
  p = p * f + 1.0f;
  I tb, pb;
  std::memcpy(&tb, &t, sizeof tb);
  std::memcpy(&pb, &p, sizeof pb);
  pb += (tb - 0x4b400000) * (1 << 23);
  std::memcpy(&out, &pb, sizeof out);
}

REF_INLINE float Largest(const V& v) {
  using H = float __attribute__((vector_size(32)));
  using Q = float __attribute__((vector_size(16)));
  const H l = __builtin_shufflevector(v, v, 0, 1, 2, 3, 4, 5, 6, 7);
  const H u = __builtin_shufflevector(v, v, 8, 9, 10, 11, 12, 13, 14, 15);
  const H h = l > u ? l : u;
  const Q a = __builtin_shufflevector(h, h, 0, 1, 2, 3),
          b = __builtin_shufflevector(h, h, 4, 5, 6, 7);
  const Q q = a > b ? a : b;
  const float x = q[0] > q[1] ? q[0] : q[1], y = q[2] > q[3] ? q[2] : q[3];
  return x > y ? x : y;
}

__attribute__((target_clones("avx512f", "avx2", "default"))) ReferenceSummary Map(
    const ReferenceRoom& r) {
  const std::size_t padded = (static_cast<std::size_t>(r.PointsX) + kLanes - 1) / kLanes * kLanes;
  std::vector<float> acc(padded);
  V lane;
  for (int i = 0; i < kLanes; ++i) {
    lane[i] = static_cast<float>(i) + 0.5f;
  }
  const float a2 = r.HalfH * r.HalfH, b2 = r.HalfV * r.HalfV;
  const float right2 = 2.4674011f;  // (π/2)²
  double sum = 0;
  float lo = std::numeric_limits<float>::infinity(), hi = -lo;
  for (int j = 0; j < r.PointsY; ++j) {
    const float y = (static_cast<float>(j) + 0.5f) * r.Step;
    std::fill(acc.begin(), acc.end(), 0.0f);
    for (std::size_t t0 = 0; t0 < padded; t0 += kTile) {
      const std::size_t t1 = std::min(padded, t0 + kTile);
      for (std::size_t k = 0; k < r.X.size(); ++k) {
        const float vy = y - r.Y[k], vz = r.Height - r.Z[k];
        const float c0 = vy * vy + vz * vz, c1 = r.AimY[k] * vy + r.AimZ[k] * vz;
        const float floor = 0.01f * r.Share[k];
        for (std::size_t b = t0; b < t1; b += kLanes) {
          const V vx = (lane + static_cast<float>(b)) * r.Step - r.X[k];
          const V d2 = vx * vx + c0;
          const V along = vx * r.AimX[k] + c1;
          const V w = d2 < 1.0f ? V{} + 1.0f : d2;
          const V test = along > 0.0f ? along * along - d2 * r.FloorCos2 : V{} - 1.0f;
          V g;
          if (Largest(test) >= 0) {
            V l2;
            Log2(along * along / d2, l2);
            V e;
            if (r.Round) {
              e = l2 * r.Exponent;
            } else {
              const V ph = vx * r.HX[k] + r.HY[k] * vy;
              const V pu = vx * r.UX[k] + (r.UY[k] * vy + r.UZ[k] * vz);
              const V half2 = (ph * ph + pu * pu) * (a2 * b2) / (ph * ph * b2 + pu * pu * a2);
              // cos h as a polynomial of h² (Taylor to h¹²), then m = −0.3 / lg cos h.
              V c = V{} - 1.0f / 479001600;
              c = c * half2 + 1.0f / 3628800;
              c = c * half2 - 1.0f / 40320;
              c = c * half2 + 1.0f / 720;
              c = c * half2 - 1.0f / 24;
              c = c * half2 + 0.5f;
              c = 1.0f - c * half2;
              c = c < 1e-30f ? V{} + 1e-30f : c;
              V lc;
              Log2(c, lc);
              e = l2 * -0.99657843f / lc;
              e = half2 >= right2 ? V{} : e;
            }
            e = e < -24.0f ? V{} - 24.0f : e;
            Exp2(e, g);
            g = g < 0.01f ? V{} + 0.01f : g;
            g = test >= 0.0f ? g * r.Share[k] : V{} + floor;
          } else {
            g = V{} + floor;
          }
          V s;
          std::memcpy(&s, &acc[b], sizeof s);
          s += g / w;
          std::memcpy(&acc[b], &s, sizeof s);
        }
      }
    }
    for (std::size_t b = 0; b < padded; b += kLanes) {
      V e;
      std::memcpy(&e, &acc[b], sizeof e);
      V level;
      Log2(e * r.Energy1m, level);
      level *= 3.0103f;
      std::memcpy(&acc[b], &level, sizeof level);
    }
    for (int i = 0; i < r.PointsX; ++i) {
      lo = std::min(lo, acc[static_cast<std::size_t>(i)]);
      hi = std::max(hi, acc[static_cast<std::size_t>(i)]);
      sum += acc[static_cast<std::size_t>(i)];
    }
  }
  return {lo, hi, sum / (static_cast<double>(r.PointsX) * r.PointsY)};
}

}  // namespace

ReferenceSummary ReferenceMap(const ReferenceRoom& room) {
  return Map(room);
}

}  // namespace bench
