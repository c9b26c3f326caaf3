// The results as aligned Russian tables for a terminal: rooms, checks, lines, bill, and the
// verdict.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "core/numbers/numbers.h"
#include "core/planner/export/check_rows.h"
#include "core/planner/export/exporters.h"
#include "core/planner/export/result_rows.h"
#include "core/planner/export/shown_text.h"
#include "core/planner/export/text_table.h"
#include "core/planner/model/rule_sets.h"

namespace planner {

namespace {

using Align = TextTable::Align;
using Sink = std::function<bool(std::string_view)>;

std::string Fixed(double v, int decimals) {
  return FormatFixed(v, decimals, NumberLocale::Russian());
}

std::string Whole(double v) {
  return FormatNumber(v, NumberLocale::Russian());
}

bool RoomsTable(const ProjectResults& results, const Sink& sink) {
  std::vector<std::string> headers{
      "№",          "Помещение",     "Уровень, дБ",     "Дальность, м", "Площадь, м²",
      "Расчет, шт", "Раскладка, шт", "Шаг карты, м",    "Мин, дБ",      "Сред, дБ",
      "Макс, дБ",   "Порог, дБ",     "Доля ≥ порога, %"};
  std::vector<Align> aligns{Align::Right, Align::Left,  Align::Right, Align::Right, Align::Right,
                            Align::Right, Align::Left,  Align::Right, Align::Right, Align::Right,
                            Align::Right, Align::Right, Align::Right};
  // The intelligibility columns only where some room has acoustics, as in the CSV, so that the
  // table of a project without them stays as it was.
  const bool intelligibility = std::any_of(results.Rooms.begin(), results.Rooms.end(),
                                           [](const RoomResult& r) { return r.Map && r.Map->Sti; });
  if (intelligibility) {
    headers.insert(headers.end(),
                   {"Поле", "STI мин", "STI сред", "STI ≥ " + StiPointBoundText(results) + ", %"});
    aligns.insert(aligns.end(), {Align::Left, Align::Right, Align::Right, Align::Right});
  }
  headers.push_back("Нормы");
  aligns.push_back(Align::Left);
  TextTable table(std::move(headers), std::move(aligns));
  std::string notes;
  for (const RoomRow& room : RoomRows(results)) {
    const std::string number = std::to_string(room.Number);
    std::vector<std::string> row{number, room.Name};
    if (room.Figures) {
      row.push_back(Whole(room.Figures->LevelDb));
      row.push_back(Whole(room.Figures->RangeM));
      row.push_back(Whole(room.Figures->AreaM2));
      row.push_back(Whole(room.Figures->Count));
    } else {
      row.insert(row.end(), 4, "—");
    }
    row.push_back(room.Layout ? room.Layout->Text() : "—");
    if (room.Map) {
      row.push_back(Fixed(room.Map->StepM, 2));
      row.push_back(Fixed(room.Map->MinDb, 1));
      row.push_back(Fixed(room.Map->MeanDb, 1));
      row.push_back(Fixed(room.Map->MaxDb, 1));
      row.push_back(Fixed(room.Map->ThresholdDb, 1));
      row.push_back(Fixed(room.Map->ShareOk * 100, 1));
    } else {
      row.insert(row.end(), 6, "—");
    }
    if (intelligibility) {
      if (room.Map && room.Map->Sti) {
        const StiSummary& sti = *room.Map->Sti;
        row.push_back(room.Map->Reverberant ? "прямое+отраж." : "прямое");
        row.push_back(Fixed(sti.MinSti, 2));
        row.push_back(Fixed(sti.MeanSti, 2));
        row.push_back(Fixed(sti.ShareOk * 100, 1));
      } else {
        row.push_back(room.Map ? "прямое" : "—");
        row.insert(row.end(), 3, "—");
      }
    }
    row.push_back(room.Assessment.Short());
    table.AddRow(std::move(row));
    if (room.Stopped) {
      notes += "  " + number + ". " + room.Name + ": " + *room.Stopped + "\n";
    }
    for (const std::string& warning : room.Warnings) {
      notes += "  " + number + ". " + room.Name + " (предупреждение): " + warning + "\n";
    }
  }
  if (!sink("Помещения\n") || !table.Write(sink)) {
    return false;
  }
  return notes.empty() || (sink("\nСообщения расчета:\n") && sink(notes));
}

bool ChecksTable(const ProjectResults& results, const Sink& sink) {
  TextTable table({"№", "Помещение", "Пункт", "Результат", "Показатель"},
                  {Align::Right, Align::Left, Align::Left, Align::Left, Align::Left});
  // The rows' texts move into the table: a large project has many checks a room.
  std::vector<CheckRow> checks = CheckRows(results);
  for (CheckRow& check : checks) {
    table.AddRow({std::to_string(check.RoomNumber), std::move(check.Room),
                  check.Clause.empty() ? std::string("—") : std::move(check.Clause),
                  std::move(check.Outcome), std::move(check.Text)});
  }
  checks = {};
  const RuleSet* rules = FindRuleSet(results.Rules);
  const std::string title = rules != nullptr ? std::string(rules->Title) : results.Rules;
  return sink("Проверки по " + title + "\n") && table.Write(sink);
}

bool LinesTable(const ProjectResults& results, const Sink& sink) {
  TextTable table(
      {"Линия", "Название", "Громк., шт", "Нагрузка, Вт", "Усилитель от, Вт", "Усилитель, Вт",
       "R петли, Ом", "Потери, %", "Потери, дБ", "U в конце, В", "Ток, А", "Норма тока, А", "Итог"},
      {Align::Left, Align::Left, Align::Right, Align::Right, Align::Right, Align::Right,
       Align::Right, Align::Right, Align::Right, Align::Right, Align::Right, Align::Right,
       Align::Left});
  std::string notes;
  for (const LineRow& line : LineRows(results)) {
    std::vector<std::string> row{line.Id,
                                 line.Name,
                                 std::to_string(line.Speakers),
                                 Fixed(line.LoadW, 1),
                                 Fixed(line.AmplifierMinW, 1),
                                 line.AmplifierW ? Whole(*line.AmplifierW) : "—"};
    if (line.Cable) {
      const CableFigures& cable = *line.Cable;
      row.insert(row.end(),
                 {Fixed(cable.ResistanceOhm, 3), Fixed(cable.LossPercent, 2),
                  Fixed(cable.LossDb, 2), Fixed(cable.EndVoltageV, 1), Fixed(cable.CurrentA, 2),
                  cable.CurrentNormA ? Fixed(*cable.CurrentNormA, 1) : "—"});
    } else {
      row.insert(row.end(), 6, "—");
    }
    row.push_back(line.Assessment.Short());
    table.AddRow(std::move(row));
    if (line.Problem) {
      notes += "  " + line.Id + ": " + *line.Problem + "\n";
    }
  }
  return sink("Линии\n") && table.Write(sink) && sink(notes);
}

bool BillTable(const ProjectResults& results, const Sink& sink) {
  TextTable table({"№", "Наименование", "Кол-во", "Ед."},
                  {Align::Right, Align::Left, Align::Right, Align::Left});
  for (std::size_t i = 0; i < results.Bill.size(); ++i) {
    const BillItem& item = results.Bill[i];
    table.AddRow({std::to_string(i + 1), ShownText(item.Item),
                  Whole(std::round(item.Quantity * 100) / 100), item.Unit});
  }
  return sink("Спецификация\n") && table.Write(sink);
}

std::string Summary(const ProjectResults& results) {
  int rooms = 0;
  for (const RoomResult& room : results.Rooms) {
    rooms += room.ChecksOk() ? 0 : 1;
  }
  int lines = 0;
  for (const LineResult& line : results.Lines) {
    lines += line.Ok() ? 0 : 1;
  }
  if (rooms == 0 && lines == 0) {
    return "Итог: все проверки выполнены\n";
  }
  return "Итог: не выполнено — помещений: " + std::to_string(rooms) +
         ", линий: " + std::to_string(lines) + "\n";
}

}  // namespace

bool WriteText(const ProjectResults& results, const std::function<bool(std::string_view)>& sink) {
  // Each table is made, written and let go before the next: the checks of a large project are
  // many times its rooms.
  if (!results.Name.empty() && !sink("Проект: " + ShownText(results.Name) + "\n\n")) {
    return false;
  }
  return RoomsTable(results, sink) && sink("\n") && ChecksTable(results, sink) && sink("\n") &&
         LinesTable(results, sink) && sink("\n") && BillTable(results, sink) && sink("\n") &&
         sink(Summary(results));
}

std::string ExportText(const ProjectResults& results) {
  std::string out;
  WriteText(results, [&out](std::string_view piece) {
    out += piece;
    return true;
  });
  return out;
}

}  // namespace planner
