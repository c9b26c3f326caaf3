#include "core/planner/export/pdf_tables.h"
#include "core/planner/export/shown_text.h"

#include <cmath>

#include "core/numbers/numbers.h"
#include "core/planner/export/check_rows.h"
#include "core/planner/export/result_rows.h"
#include "core/planner/model/choice_names.h"
#include "core/planner/model/resolved_room.h"

namespace planner::pdf {
namespace {

const NumberLocale kComma{",", ""};
constexpr const char* kNone = "—";

std::string Given(double value) {
  return std::isfinite(value) ? FormatNumber(value, kComma) : kNone;
}

std::string Fixed(double value, int decimals) {
  return std::isfinite(value) ? FormatFixed(value, decimals, kComma) : kNone;
}

std::string Fixed(const std::optional<double>& value, int decimals) {
  return value ? Fixed(*value, decimals) : kNone;
}

std::string SpeakerWords(const Room& room, const ResolvedRoom& resolved) {
  const std::string figures =
      Given(resolved.Speaker.PowerW) + " Вт, " + Given(resolved.Speaker.SensitivityDb) + " дБ";
  const CatalogueModel* model = ModelOf(room.Speaker);
  return model != nullptr ? model->Name() + " (" + figures + ")" : figures;
}

std::string NoiseWords(const Room& room, const ResolvedRoom& resolved) {
  std::string words = Given(resolved.NoiseDb) + " + " + Given(resolved.OverlapDb);
  if (room.RoomType) {
    words += " (" + *room.RoomType + ")";
  }
  return words;
}

std::string HeightWords(const ResolvedRoom& room) {
  std::string words = "слушатель\u00A0" + Given(room.ListeningHeightCm / 100);
  words += "; проверка\u00A0" + Given(CheckHeight(room));
  return words;
}

ReportTable RoomsTable(const Project& project, const ProjectResults& results) {
  ReportTable table{"Помещения",
                    {"№", "Помещение", "Д × Ш × В, м", "Установка, высота, м", "Громкоговоритель",
                     "Отвод", "Шум + перекрытие, дБА", "Назначение", "Высоты, м", "Линия",
                     "Кол-во: расчёт / раскладка", "Мин. уровень, дБ", "Итог"},
                    {0, 3, 0.5, 1, 1.5, 0, 1, 0, 2.5, 0, 1, 0, 14},
                    {}};
  const std::vector<RoomRow> rows = RoomRows(results);
  for (std::size_t i = 0; i < rows.size() && i < project.Rooms.size(); ++i) {
    const Room& room = project.Rooms[i];
    const ResolvedRoom resolved = Resolve(room);
    const RoomRow& row = rows[i];
    std::string count = row.Figures ? std::to_string(row.Figures->Count) : kNone;
    count += " / ";
    count += row.Layout ? row.Layout->Text() : kNone;
    // A non-breaking space keeps a size and its sign on one line.
    table.Rows.push_back(
        {{std::to_string(row.Number), row.Name,
          (resolved.Outline.empty()
               ? Given(resolved.LengthM) + "\u00A0×\u00A0" + Given(resolved.WidthM)
               : Given(FloorArea(resolved)) + "\u00A0м² (контур)") +
              "\u00A0×\u00A0" + Given(resolved.CeilingM),
          std::string(MountName(resolved.Mount)) + ", " + Given(resolved.MountHeightM),
          SpeakerWords(room, resolved), std::string(TapName(resolved.Tap)),
          NoiseWords(room, resolved), std::string(PurposeName(resolved.Purpose)),
          HeightWords(resolved), resolved.Line.empty() ? kNone : resolved.Line, count,
          row.Map ? Fixed(row.Map->MinDb, 1) : kNone, row.Assessment.Text()},
         row.Assessment.Failing()});
  }
  return table;
}

ReportTable ChecksTable(const ProjectResults& results) {
  ReportTable table{"Проверки",
                    {"№", "Помещение", "Пункт", "Результат", "Значение", "Граница", "Описание"},
                    {0, 3, 0, 1, 0.5, 0.5, 12},
                    {}};
  for (const CheckRow& check : CheckRows(results)) {
    table.Rows.push_back(
        {{std::to_string(check.RoomNumber), check.Room, check.Clause.empty() ? kNone : check.Clause,
          check.Outcome, Fixed(check.Value, 2),
          check.Bound ? Given(*check.Bound) : std::string(kNone), check.Text},
         check.Failing()});
  }
  return table;
}

std::string CableWords(const Project& project, const std::string& id) {
  for (const Line& line : project.Lines) {
    if (ShownText(line.Id) == id) {  // the row holds the id as it is shown
      return line.Material + " " + Given(line.SectionMm2) + " мм², " + Given(line.LengthM) +
             " м, " + Given(line.VoltageV) + " В, " + Given(line.TemperatureC) + " °C" +
             (line.Load == LineLoadModel::Spread ? ", нагрузка вдоль линии" : "");
    }
  }
  return kNone;
}

ReportTable LinesTable(const Project& project, const ProjectResults& results) {
  ReportTable table{"Линии",
                    {"Линия", "Название", "Кабель", "Гр., шт", "Нагрузка, Вт", "Мин. усилитель, Вт",
                     "Усилитель, Вт", "R шлейфа, Ом", "Потери, %", "Потери, дБ", "U в конце, В",
                     "Ток, А", "Норма тока, А", "Итог"},
                    {0, 2, 5, 0, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 10},
                    {}};
  for (const LineRow& line : LineRows(results)) {
    std::vector<std::string> cells{line.Id,
                                   line.Name,
                                   CableWords(project, line.Id),
                                   std::to_string(line.Speakers),
                                   Fixed(line.LoadW, 1),
                                   Fixed(line.AmplifierMinW, 1),
                                   line.AmplifierW ? Given(*line.AmplifierW) : kNone};
    if (line.Cable) {
      const CableFigures& cable = *line.Cable;
      // The loop itself: the spread-load figure is only the loss's arithmetic.
      cells.push_back(Fixed(cable.ResistanceOhm, 3));
      cells.push_back(Fixed(cable.LossPercent, 2));
      cells.push_back(Fixed(cable.LossDb, 2));
      cells.push_back(Fixed(cable.EndVoltageV, 1));
      cells.push_back(Fixed(cable.CurrentA, 2));
      cells.push_back(cable.CurrentNormA ? Given(*cable.CurrentNormA) : kNone);
    } else {
      cells.resize(cells.size() + 6, kNone);
    }
    cells.push_back(line.Assessment.Text());
    table.Rows.push_back({std::move(cells), line.Assessment.Failing()});
  }
  return table;
}

ReportTable BillTable(const ProjectResults& results) {
  ReportTable table{"Спецификация", {"Наименование", "Количество", "Ед. изм."}, {10, 1, 1}, {}};
  for (const BillItem& item : results.Bill) {
    table.Rows.push_back({{item.Item, Given(item.Quantity), item.Unit}, false});
  }
  return table;
}

}  // namespace

std::vector<ReportTable> ReportTables(const Project& project, const ProjectResults& results) {
  return {RoomsTable(project, results), ChecksTable(results), LinesTable(project, results),
          BillTable(results)};
}

}  // namespace planner::pdf
