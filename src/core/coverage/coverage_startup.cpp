// The first page's start-up values.
#include "core/coverage/coverage_startup.h"

#include "core/coverage/coverage_catalogue.h"
#include "core/coverage/coverage_lists.h"

namespace {

CoverageStartup MakeStartup() {
  return CoverageStartup{
      .Inputs =
          {
              .CmbGn = "90",
              .CmbDv = "90",
              .CmbUN = "0",
              .CmbUPS = "10",
              .CmbVP = "150",
              .TxtPv = "3",
              .TxtPd = "90",
              .TxtN = "70",
              .TxtH = "3",
              .TxtL = "6",
              .TxtW = "6",
              .PowerTapMember = 1,  // the tap "1" replaces the "1/3" the layout marks
              .Mount = MountType::Ceiling,
          },
      .Speaker = "QL-12",
      .RoomType = "АВТОСТОЯНКА",
      .AreaCaption = "36",
      .AreaTip = "Площадь помещения",
      .Distance = "10",
  };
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
