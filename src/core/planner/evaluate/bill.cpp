// The bill of materials: loudspeakers counted by model (those on no line apart), one amplifier per
// line, cable summed by material and section.
#include "core/planner/evaluate/bill.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/numbers/numbers.h"

namespace planner {

namespace {

std::string SpeakerItem(const Loudspeaker& speaker) {
  if (const CatalogueModel* model = ModelOf(speaker)) {
    return model->Name();
  }
  const SpeakerFigures& figures = FiguresOf(speaker);
  const NumberLocale ru = NumberLocale::Russian();
  return "Громкоговоритель " + FormatNumber(figures.PowerW, ru) + " Вт, " +
         FormatNumber(figures.SensitivityDb, ru) + " дБ";
}

}  // namespace

std::vector<BillItem> MakeBill(const Project& project, const std::vector<RoomResult>& rooms,
                               const std::vector<LineResult>& lines) {
  const NumberLocale ru = NumberLocale::Russian();
  std::vector<BillItem> bill;

  // Loudspeakers in the order their model first appears; those of rooms on no line apart, so
  // that the bill does not hide them among the ones an amplifier drives.
  std::vector<std::string> order;
  std::map<std::string, double> speakers;
  for (std::size_t i = 0; i < rooms.size() && i < project.Rooms.size(); ++i) {
    if (rooms[i].Layout.Count == 0) {
      continue;
    }
    const std::string& lineId = project.Rooms[i].Line;
    const bool onALine = std::any_of(project.Lines.begin(), project.Lines.end(),
                                     [&lineId](const Line& line) { return line.Id == lineId; });
    const std::string item =
        SpeakerItem(project.Rooms[i].Speaker) + (onALine ? "" : ", не подключены к линии");
    if (speakers.count(item) == 0) {
      order.push_back(item);
    }
    speakers[item] += rooms[i].Layout.Count;
  }
  for (const std::string& item : order) {
    bill.push_back({item, speakers[item], "шт"});
  }

  for (const LineResult& line : lines) {
    // The amplifier planned for the line, or the least one it needs, in whole watts.
    std::string item =
        line.AmplifierW
            ? "Усилитель " + FormatNumber(*line.AmplifierW, ru) + " Вт"
            : "Усилитель не менее " + FormatNumber(std::ceil(line.AmplifierMinW), ru) + " Вт";
    item += ", линия " + line.Id;
    if (!line.Name.empty()) {
      item += " (" + line.Name + ")";
    }
    bill.push_back({item, 1, "шт"});
  }

  std::vector<std::string> cableOrder;
  std::map<std::string, double> cables;
  for (const Line& line : project.Lines) {
    const std::string item =
        "Кабель 2×" + FormatNumber(line.SectionMm2, ru) + " мм², " + line.Material;
    if (cables.count(item) == 0) {
      cableOrder.push_back(item);
    }
    cables[item] += line.LengthM;
  }
  for (const std::string& item : cableOrder) {
    bill.push_back({item, cables[item], "м"});
  }
  return bill;
}

}  // namespace planner
