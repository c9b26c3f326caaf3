// A room's statistical acoustics: its volume and surface, the reverberation time by Eyring with
// the air's absorption and the mean absorption a measured time implies, the room constant, and
// a loudspeaker's directivity factor and sound power level.
#pragma once

#include "core/planner/acoustics/bands.h"

namespace planner {

// V = floor area × ceiling height; S = 2 × floor area + perimeter × ceiling height.
double RoomVolumeM3(double floorAreaM2, double heightM);
double RoomSurfaceM2(double floorAreaM2, double perimeterM, double heightM);

// The air's intensity attenuation per band, 1/m (α in dB/km over 4343).
BandValues AirAttenuationPerM();

// Eyring: T = 0.161·V / (−S·ln(1 − ā) + 4·m·V). A surface that absorbs everything (ā ≥ 1) or
// an empty room gives 0 s.
double EyringTimeS(double volumeM3, double surfaceM2, double meanAbsorption, double airPerM);

// Eyring solved for ā with m = 0 (a measured time already holds the air's share): ā = 1 −
// exp(−0.161·V / (S·T)).
double EyringAbsorption(double volumeM3, double surfaceM2, double timeS);

// R = S·ā / (1 − ā), m².
double RoomConstantM2(double surfaceM2, double meanAbsorption);

// Molloy: Q = 180° / arcsin(sin(H/2)·sin(V/2)), the angles in degrees, each no wider than 180°.
double MolloyQ(double horizontalDeg, double verticalDeg);

// Lw = S₁ + 10·lg P + 10·lg(4π/Q): the sound power of a loudspeaker of sensitivity S₁ (dB at
// 1 W, 1 m) driven with P watts.
double SoundPowerLevelDb(double sensitivityDb, double powerW, double q);

// The reverberant field per band, Lw + 10·lg(4/R_k) + the band's offset, from the sum of the
// loudspeakers' sound power levels (10·lg Σ 10^(Lw/10)).
BandValues ReverberantBandsDb(double powerLevelDb, const BandValues& roomConstantM2,
                              const BandValues& offsetsDb);

}  // namespace planner
