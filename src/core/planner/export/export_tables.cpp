// The columns of the spreadsheet exports. Units go into the headers, so that every cell below
// them can stay a plain number a spreadsheet computes with.
#include "core/planner/export/export_tables.h"

#include "core/planner/export/shown_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/planner/export/check_rows.h"
#include "core/planner/export/result_rows.h"

namespace planner {
namespace {

// Shown the way the figure came: the first page's captions and the settings as they were given.
constexpr int kAsGiven = -1;

TableCell Number(double value, int decimals) {
  if (!std::isfinite(value)) {
    return {};
  }
  return TableCell::Of(value, decimals);
}

TableCell Number(const std::optional<double>& value, int decimals) {
  return value ? Number(*value, decimals) : TableCell{};
}

TableCell Text(const std::string& text) {
  return text.empty() ? TableCell{} : TableCell::Of(text);
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const auto& text : texts) {
    if (!joined.empty()) {
      joined += '\n';
    }
    joined += text;
  }
  return joined;
}

ExportTable RoomsTable(const ProjectResults& results) {
  ExportTable table{"rooms.csv",
                    "Помещения",
                    {"№",
                     "Помещение",
                     "Уровень, дБ",
                     "Дальность, м",
                     "Площадь, м²",
                     "Количество по расчету",
                     "Количество в раскладке",
                     "Рядов",
                     "В ряду",
                     "Мощность на отводе, Вт",
                     "Высота проверки, м",
                     "Шаг карты, м",
                     "Наименьший уровень, дБ",
                     "Наибольший уровень, дБ",
                     "Средний уровень, дБ",
                     "Порог, дБ",
                     "Точек с достаточным уровнем, %",
                     "Точек с недостаточным уровнем",
                     "Проверки",
                     "Расчет остановлен",
                     "Предупреждения"},
                    {}};
  // The intelligibility columns only where some room has acoustics, so that the tables of a
  // project without them stay as they were.
  const bool intelligibility = std::any_of(results.Rooms.begin(), results.Rooms.end(),
                                           [](const RoomResult& r) { return r.Map && r.Map->Sti; });
  if (intelligibility) {
    const auto checks = std::find(table.Header.begin(), table.Header.end(), "Проверки");
    table.Header.insert(checks, {"Поле карты", "STI наименьший", "STI средний",
                                 "Точек с STI не ниже " + StiPointBoundText(results) + ", %"});
  }
  for (const RoomRow& room : RoomRows(results)) {
    std::vector<TableCell> row{Number(room.Number, 0), Text(room.Name)};
    if (room.Figures) {
      row.push_back(Number(room.Figures->LevelDb, kAsGiven));
      row.push_back(Number(room.Figures->RangeM, kAsGiven));
      row.push_back(Number(room.Figures->AreaM2, kAsGiven));
      row.push_back(Number(room.Figures->Count, 0));
    } else {
      row.resize(row.size() + 4);
    }
    if (room.Layout) {
      row.push_back(Number(room.Layout->Count, 0));
      row.push_back(Number(room.Layout->Rows, 0));
      row.push_back(Number(room.Layout->Columns, 0));
      row.push_back(Number(room.Layout->TappedPowerW, 0));
    } else {
      row.resize(row.size() + 4);
    }
    if (room.Map) {
      const MapSummary& map = *room.Map;
      row.push_back(Number(map.HeightM, kAsGiven));
      row.push_back(Number(map.StepM, kAsGiven));
      row.push_back(Number(map.MinDb, 1));
      row.push_back(Number(map.MaxDb, 1));
      row.push_back(Number(map.MeanDb, 1));
      row.push_back(Number(map.ThresholdDb, 1));
      row.push_back(Number(map.ShareOk * 100, 1));
      row.push_back(Number(map.FailingPoints, 0));
    } else {
      row.resize(row.size() + 8);
    }
    if (intelligibility) {
      if (room.Map && room.Map->Sti) {
        row.push_back(Text(room.Map->Reverberant ? "прямое и отраженное" : "прямое"));
        row.push_back(Number(room.Map->Sti->MinSti, 2));
        row.push_back(Number(room.Map->Sti->MeanSti, 2));
        row.push_back(Number(room.Map->Sti->ShareOk * 100, 1));
      } else {
        row.push_back(Text(room.Map ? "прямое" : ""));
        row.resize(row.size() + 3);
      }
    }
    row.push_back(Text(room.Assessment.Text()));
    row.push_back(Text(room.Stopped.value_or("")));
    row.push_back(Text(Joined(room.Warnings)));
    table.Rows.push_back(std::move(row));
  }
  return table;
}

ExportTable LinesTable(const ProjectResults& results) {
  ExportTable table{
      "lines.csv",
      "Линии",
      {"Линия", "Название", "Громкоговорителей", "Нагрузка, Вт",
       "Наименьшая мощность усилителя, Вт", "Усилитель, Вт", "Сопротивление шлейфа, Ом",
       "Расчетное сопротивление, Ом", "Сопротивление нагрузки, Ом", "Потери, %", "Потери, дБ",
       "Напряжение в конце, В", "Ток, А", "Допустимый ток, А", "Итог", "Замечание"},
      {}};
  for (const LineRow& line : LineRows(results)) {
    std::vector<TableCell> row{Text(line.Id),
                               Text(line.Name),
                               Number(line.Speakers, 0),
                               Number(line.LoadW, 1),
                               Number(line.AmplifierMinW, 1),
                               Number(line.AmplifierW, kAsGiven)};
    if (line.Cable) {
      const CableFigures& cable = *line.Cable;
      row.push_back(Number(cable.ResistanceOhm, 3));
      row.push_back(Number(cable.EffectiveResistanceOhm, 3));
      row.push_back(Number(cable.LoadImpedanceOhm, 1));
      row.push_back(Number(cable.LossPercent, 2));
      row.push_back(Number(cable.LossDb, 2));
      row.push_back(Number(cable.EndVoltageV, 1));
      row.push_back(Number(cable.CurrentA, 3));
      row.push_back(Number(cable.CurrentNormA, kAsGiven));
    } else {
      row.resize(row.size() + 8);
    }
    row.push_back(Text(line.Assessment.Text()));
    row.push_back(Text(line.Problem.value_or("")));
    table.Rows.push_back(std::move(row));
  }
  return table;
}

ExportTable ChecksTable(const ProjectResults& results) {
  ExportTable table{"checks.csv",
                    "Проверки",
                    {"№", "Помещение", "Пункт", "Результат", "Значение", "Граница", "Описание"},
                    {}};
  for (const CheckRow& check : CheckRows(results)) {
    table.Rows.push_back({Number(check.RoomNumber, 0), Text(check.Room), Text(check.Clause),
                          Text(check.Outcome), Number(check.Value, 2),
                          Number(check.Bound, kAsGiven), Text(check.Text)});
  }
  return table;
}

ExportTable BillTable(const ProjectResults& results) {
  ExportTable table{"bill.csv", "Спецификация", {"Наименование", "Количество", "Ед. изм."}, {}};
  for (const auto& item : results.Bill) {
    table.Rows.push_back(
        {Text(ShownText(item.Item)), Number(item.Quantity, kAsGiven), Text(item.Unit)});
  }
  return table;
}

}  // namespace

std::vector<ExportTable> ExportTables(const ProjectResults& results) {
  return {RoomsTable(results), LinesTable(results), ChecksTable(results), BillTable(results)};
}

}  // namespace planner
