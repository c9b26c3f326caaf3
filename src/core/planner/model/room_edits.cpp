#include "core/planner/model/room_edits.h"

#include <string>

#include "core/coverage/coverage_catalogue.h"
#include "core/coverage/coverage_lists.h"
#include "core/planner/acoustics/finishes.h"

namespace planner {

void SetRoomMount(Room& room, MountType mount) {
  if (room.Mount == mount) {
    return;
  }
  room.Mount = mount;
  room.MountHeightM.reset();
  room.DirectivityDeg.reset();
  room.VerticalDeg.reset();
  room.TiltDeg.reset();
}

bool PickRoomModel(Room& room, std::string_view model) {
  const auto picked = CatalogueModel::Named(model);
  if (!picked) {
    return false;
  }
  room.Speaker = *picked;
  SetRoomMount(room, picked->Mount());
  return true;
}

Status PickRoomSpeaker(Room& room, std::string_view name) {
  if (name == kOtherSpeaker) {
    // A copy first: the figures may live inside the model being replaced.
    const SpeakerFigures figures = FiguresOf(room.Speaker);
    room.Speaker = figures;
    return {};
  }
  if (!PickRoomModel(room, name)) {
    return Error{"неизвестная модель громкоговорителя «" + std::string(name) + "»", "loudspeaker"};
  }
  return {};
}

void PickRoomType(Room& room, std::size_t index) {
  const RoomType& type = RoomTypes()[index];
  room.RoomType = std::string(type.Name);
  room.NoiseDb = type.Noise;
}

bool IsEditable(const Room& room, RoomNumber number) {
  switch (number) {
    case RoomNumber::MountHeightM:
      return room.Mount != MountType::Ceiling;
    case RoomNumber::HeadHeightM:
      return room.Purpose == RoomPurpose::Sleeping;
    case RoomNumber::LengthM:
    case RoomNumber::WidthM:
      return room.Outline.empty();  // an outline's are worked out from its corners
    default:
      return true;
  }
}

double NumberOf(const ResolvedRoom& room, RoomNumber number) {
  switch (number) {
    case RoomNumber::LengthM:
      return room.LengthM;
    case RoomNumber::WidthM:
      return room.WidthM;
    case RoomNumber::CeilingM:
      return room.CeilingM;
    case RoomNumber::MountHeightM:
      return room.MountHeightM;
    case RoomNumber::NoiseDb:
      return room.NoiseDb;
    case RoomNumber::OverlapDb:
      return room.OverlapDb;
    case RoomNumber::DirectivityDeg:
      return room.DirectivityDeg;
    case RoomNumber::VerticalDeg:
      return room.VerticalDeg;
    case RoomNumber::TiltDeg:
      return room.TiltDeg;
    case RoomNumber::ListeningHeightCm:
      return room.ListeningHeightCm;
    case RoomNumber::HeadHeightM:
      return room.HeadHeightM;
    case RoomNumber::SpeakerPowerW:
      return room.Speaker.PowerW;
    case RoomNumber::SpeakerSensitivityDb:
      return room.Speaker.SensitivityDb;
  }
  return 0;
}

void SetRoomNumber(Room& room, RoomNumber number, double value) {
  switch (number) {
    case RoomNumber::LengthM:
      room.LengthM = value;
      break;
    case RoomNumber::WidthM:
      room.WidthM = value;
      break;
    case RoomNumber::CeilingM:
      room.CeilingM = value;
      break;
    case RoomNumber::MountHeightM:
      room.MountHeightM = value;
      break;
    case RoomNumber::NoiseDb:
      room.NoiseDb = value;
      room.RoomType.reset();
      break;
    case RoomNumber::OverlapDb:
      room.OverlapDb = value;
      break;
    case RoomNumber::DirectivityDeg:
      room.DirectivityDeg = value;
      break;
    case RoomNumber::VerticalDeg:
      room.VerticalDeg = value;
      break;
    case RoomNumber::TiltDeg:
      room.TiltDeg = value;
      break;
    case RoomNumber::ListeningHeightCm:
      room.ListeningHeightCm = value;
      break;
    case RoomNumber::HeadHeightM:
      room.HeadHeightM = value;
      break;
    case RoomNumber::SpeakerPowerW:
    case RoomNumber::SpeakerSensitivityDb: {
      SpeakerFigures figures = FiguresOf(room.Speaker);
      (number == RoomNumber::SpeakerPowerW ? figures.PowerW : figures.SensitivityDb) = value;
      room.Speaker = figures;
      break;
    }
  }
}

namespace {

constexpr double kDefaultReverberationS = 1;
// A classroom's or an office's: the finishes a new room most often has.
const SurfaceFinishes kDefaultFinishes{"linoleum", "mineral_tiles", "plaster"};

}  // namespace

AcousticsKind AcousticsKindOf(const Room& room) {
  if (!room.Acoustics) {
    return AcousticsKind::None;
  }
  return room.Acoustics->Surfaces ? AcousticsKind::Surfaces : AcousticsKind::Reverberation;
}

void SetRoomAcousticsKind(Room& room, AcousticsKind kind) {
  if (AcousticsKindOf(room) == kind) {
    return;
  }
  switch (kind) {
    case AcousticsKind::None:
      room.Acoustics.reset();
      break;
    case AcousticsKind::Reverberation:
      room.Acoustics = RoomAcousticsInput{{kDefaultReverberationS}, std::nullopt, std::nullopt};
      break;
    case AcousticsKind::Surfaces:
      room.Acoustics = RoomAcousticsInput{{}, kDefaultFinishes, std::nullopt};
      break;
  }
}

void SetRoomReverberation(Room& room, std::vector<double> seconds) {
  room.Acoustics = RoomAcousticsInput{std::move(seconds), std::nullopt, std::nullopt};
}

Status SetRoomFinish(Room& room, RoomSurface surface, std::string_view id) {
  if (FindFinish(id) == nullptr) {
    return Error{"неизвестная отделка «" + std::string(id) + "»", "acoustics"};
  }
  SetRoomAcousticsKind(room, AcousticsKind::Surfaces);
  SurfaceFinishes& finishes = *room.Acoustics->Surfaces;
  (surface == RoomSurface::Floor     ? finishes.Floor
   : surface == RoomSurface::Ceiling ? finishes.Ceiling
                                     : finishes.Walls) = std::string(id);
  return {};
}

Status SetRoomPeople(Room& room, int people) {
  if (AcousticsKindOf(room) != AcousticsKind::Surfaces) {
    return Error{"людей задают только вместе с отделкой: время реверберации уже учитывает их",
                 "acoustics"};
  }
  if (people < 0) {
    return Error{"ожидается целое число не меньше 0", "acoustics"};
  }
  room.Acoustics->People = people == 0 ? std::nullopt : std::optional<int>(people);
  return {};
}

}  // namespace planner
