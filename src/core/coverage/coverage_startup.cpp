// The first page's start-up values.
#include "core/coverage/coverage_startup.h"

#include "core/coverage/coverage_catalogue.h"
#include "core/coverage/coverage_lists.h"

namespace {

CoverageStartup MakeStartup() {
  return CoverageStartup{
      .Inputs =
          {
              .Directivity = "90",
              .Vertical = "90",
              .Tilt = "0",
              .Overlap = "10",
              .ListeningHeight = "150",
              .Power = "3",
              .Sensitivity = "90",
              .Noise = "70",
              .MountHeight = "3",
              .Length = "6",
              .Width = "6",
              .Tap = PowerTap::Full,  // the tap "1" replaces the "1/3" the layout marks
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
  for (std::size_t i = 0; i < kCatalogueRows; ++i) {
    state.SpeakerTypes[i] = std::string(Catalogue()[i].Letter);
  }
  return state;
}
