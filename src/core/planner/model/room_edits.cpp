#include "core/planner/model/room_edits.h"

#include "core/coverage/coverage_catalogue.h"
#include "core/coverage/coverage_lists.h"

namespace planner {

std::optional<Loudspeaker> CatalogueLoudspeaker(const std::string& model) {
  const auto power = ModelPower(model);
  const auto sens = ModelSens(model);
  if (!power || !sens) {
    return std::nullopt;
  }
  return Loudspeaker{model, static_cast<double>(*power), static_cast<double>(*sens)};
}

std::optional<MountType> ModelMount(const std::string& model) {
  for (const CatalogueRow& row : Catalogue()) {
    if (row.Name == model && !row.Letter.empty()) {
      return MountTypeOfLetter(row.Letter);
    }
  }
  return std::nullopt;
}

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

bool PickRoomModel(Room& room, const std::string& model) {
  const auto speaker = CatalogueLoudspeaker(model);
  if (!speaker) {
    return false;
  }
  room.Speaker = *speaker;
  if (const auto mount = ModelMount(model)) {
    SetRoomMount(room, *mount);
  }
  return true;
}

void PickRoomType(Room& room, std::size_t index) {
  const RoomType& type = RoomTypes()[index];
  room.RoomType = std::string(type.Name);
  room.NoiseDb = type.Noise;
}

}  // namespace planner
