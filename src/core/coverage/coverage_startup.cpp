// The first page's start-up values.
#include "core/coverage/coverage_startup.h"

#include "core/coverage/coverage_catalogue.h"
#include "core/coverage/coverage_lists.h"

namespace {

CoverageStartup MakeStartup() {
  CoverageStartup s;
  s.Inputs.CmbGn = "90";
  s.Inputs.CmbDv = "90";
  s.Inputs.CmbUN = "0";
  s.Inputs.CmbUPS = "10";
  s.Inputs.CmbVP = "150";
  s.Inputs.TxtPv = "3";
  s.Inputs.TxtPd = "90";
  s.Inputs.TxtN = "70";
  s.Inputs.TxtH = "3";
  s.Inputs.TxtL = "6";
  s.Inputs.TxtW = "6";
  // The tap "1" replaces the "1/3" the layout marks.
  s.Inputs.PowerTapMember = 1;
  s.Inputs.Mount = MountType::Ceiling;
  s.Speaker = "QL-12";
  s.RoomType = "АВТОСТОЯНКА";
  s.AreaCaption = "36";
  s.AreaTip = "Площадь помещения";
  s.Distance = "10";
  return s;
}

}  // namespace

const CoverageStartup& CoverageStartupTexts() {
  static const CoverageStartup startup = MakeStartup();
  return startup;
}

CoverageState StartupCoverageState() {
  CoverageState state;
  state.CalcDone = false;
  for (std::size_t i = 0; i < kRoomTypes; ++i) {
    state.RoomNoise[i] = RoomTypes()[i].Noise;
  }
  for (std::size_t i = 0; i < kCatalogueRows; ++i) {
    state.SpeakerTypes[i] = std::string(Catalogue()[i].Letter);
  }
  // The same number the calculation's conversion gives for 90 degrees.
  state.DirAngleRad = 3.1415 / 2;
  state.DirAngle = 90;
  state.VertAngleRad = 3.1415 / 2;
  state.VertAngle = 90;
  state.TiltAngle = 0;
  state.NoiseOverlap = 10;
  state.ListenHeight = 150;
  return state;
}
