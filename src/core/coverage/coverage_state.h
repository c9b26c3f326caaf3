// The first page's window-level values: what the last calculation stored and computed, and the
// page's two fixed tables. Every number is a double; the whole ones hold whole values.
#pragma once

#include <array>
#include <string>

// The mounting type, by the chosen option: Opt1 ceiling, Opt2 wall, Opt3 round horn, Opt4 square.
enum class MountType { Ceiling, Wall, RoundHorn, SquareHorn };

struct CoverageState {
  double SpkPower = 0;      // W, from TxtPv
  double SpkSens = 0;       // dB at 1 W and 1 m, from TxtPd
  double NoiseLevel = 0;    // dB, from TxtN
  double PowerTap = 0;      // 1, 0.5 or 1/3, from Opt_1
  double RoomLength = 0;    // m, from TxtL
  double RoomWidth = 0;     // m, from TxtW
  double MountHeight = 0;   // m, from TxtH: the ceiling height or the mounting height
  double ListenHeight = 0;  // cm, from CmbVP
  double RoomArea = 0;      // m², as the area label shows it
  double SpkArea = 0;       // m² covered by one loudspeaker
  double SplTotal = 0;      // dB, total sound pressure level
  double LevelMargin = 0;   // dB, SplTotal - (NoiseLevel + NoiseOverlap)
  double EffRange = 0;      // m, effective range
  double NoiseOverlap = 0;  // dB, from CmbUPS
  double SpkHalfWidth = 0;  // m, half the width one wall or horn loudspeaker covers
  double SpkCount = 0;      // loudspeakers the room needs
  double PowerDb = 0;       // dB, 10 log10 of the tapped power
  double DirAngle = 0;      // degrees, from CmbGn
  double DirAngleRad = 0;
  double VertAngle = 0;  // degrees, from CmbDv
  double VertAngleRad = 0;
  double TiltAngle = 0;  // degrees, from CmbUN
  double TiltAngleRad = 0;
  bool CalcDone = false;  // the last calculation started ran to its end

  // The noise level of each room type of CmbOn, in list order.
  std::array<int, 15> RoomNoise{};
  // The type letter ("П", "Н", "Р", "К") of each catalogue row of CmbG; empty for "ПРОЧИЕ".
  std::array<std::string, 34> SpeakerTypes{};
};
