// The CSV files read back field by field: the byte-order mark, CR LF, semicolons, quoting and the
// decimal comma, and empty cells where a figure does not exist.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "core/planner/export/exporters.h"
#include "export_fixtures.h"

namespace planner {
namespace {

using Records = std::vector<std::vector<std::string>>;

// A strict reader: records end in CR LF, a line break outside quotes is an error, a quote inside
// a quoted field is doubled. No value when the text breaks any of these rules.
std::optional<Records> ParseCsv(const std::string& text) {
  Records records(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    std::string& field = records.back().back();
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"' && field.empty()) {
      quoted = true;
    } else if (c == ';') {
      records.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      records.emplace_back(1);
    } else if (c == '\r' || c == '\n' || c == '"') {
      return std::nullopt;
    } else {
      field += c;
    }
  }
  if (quoted || records.back() != std::vector<std::string>(1)) {
    return std::nullopt;  // unterminated quote, or no CR LF after the last record
  }
  records.pop_back();
  return records;
}

std::map<std::string, Records> ReadAll() {
  std::map<std::string, Records> tables;
  for (const auto& file : ExportCsv(testing::ExportResults())) {
    EXPECT_EQ(file.Bytes.substr(0, 3), "\xEF\xBB\xBF") << file.Name;
    auto records = ParseCsv(file.Bytes.substr(3));
    EXPECT_TRUE(records.has_value()) << file.Name;
    if (records) {
      tables[file.Name] = *records;
    }
  }
  return tables;
}

std::string Cell(const Records& table, std::size_t row, const std::string& column) {
  const auto& header = table.at(0);
  for (std::size_t c = 0; c < header.size(); ++c) {
    if (header[c] == column) {
      return table.at(row).at(c);
    }
  }
  ADD_FAILURE() << "no column " << column;
  return {};
}

TEST(ExportCsv, FourFilesEveryRecordAsWideAsItsHeader) {
  const auto tables = ReadAll();
  ASSERT_EQ(tables.size(), 4u);
  const std::map<std::string, std::size_t> rows{
      {"rooms.csv", 3}, {"lines.csv", 2}, {"checks.csv", 4}, {"bill.csv", 2}};
  for (const auto& [name, count] : rows) {
    const Records& table = tables.at(name);
    ASSERT_EQ(table.size(), count + 1) << name;
    for (const auto& record : table) {
      EXPECT_EQ(record.size(), table[0].size()) << name;
    }
  }
}

TEST(ExportCsv, TextsComeBackAsTheyWereWithQuotesSemicolonsAndLineBreaks) {
  const auto tables = ReadAll();
  const Records& rooms = tables.at("rooms.csv");
  EXPECT_EQ(Cell(rooms, 1, "Помещение"), testing::kCorridorName);
  EXPECT_EQ(Cell(rooms, 2, "Помещение"), testing::kStoreName);
  EXPECT_EQ(Cell(rooms, 3, "Помещение"), "Зал <А&Б>U+000A2");  // the name's line break shown
  EXPECT_EQ(Cell(rooms, 1, "Предупреждения"), "первое; предупреждение\nвторое");
  EXPECT_EQ(Cell(tables.at("checks.csv"), 2, "Описание"), "превышение 6,2 дБА < 15 дБА");
}

// A name a spreadsheet would take for a formula or a number keeps a leading tab, in quotes, so
// that LibreOffice Calc shows the text as written; numbers, also negative ones, stay numbers.
TEST(ExportCsv, TextsThatLookLikeFormulasStayTexts) {
  ProjectResults results = testing::ExportResults();
  const std::pair<const char*, const char*> names[] = {
      {"=1+1", "\"\t=1+1\""},
      {"=HYPERLINK(\"http://x\";\"жми\")", "\"\t=HYPERLINK(\"\"http://x\"\";\"\"жми\"\")\""},
      {"+7 этаж", "\"\t+7 этаж\""},
      {"-3", "\"\t-3\""},
      {"@sum", "\"\t@sum\""},
      {"Зал =1", "Зал =1"},
  };
  results.Rooms.resize(1);
  results.Rooms[0].Figures->RangeM = -2.5;
  for (const auto& [name, field] : names) {
    results.Rooms[0].Name = name;
    const std::string rooms = ExportCsv(results)[0].Bytes;
    const std::size_t record = rooms.find("\r\n") + 2;
    EXPECT_EQ(
        rooms.substr(record, rooms.find(';', record + 2 + std::string(field).size()) - record),
        std::string("1;") + field)
        << name;
    EXPECT_NE(rooms.find(";-2,5;"), std::string::npos);  // a negative number as it is
  }
}

TEST(ExportCsv, NumbersWithTheDecimalCommaAndNothingForMissingFigures) {
  const auto tables = ReadAll();
  const Records& rooms = tables.at("rooms.csv");
  EXPECT_EQ(Cell(rooms, 1, "Площадь, м²"), "12,5");
  EXPECT_EQ(Cell(rooms, 1, "Наименьший уровень, дБ"), "81,2");
  EXPECT_EQ(Cell(rooms, 1, "Точек с достаточным уровнем, %"), "97,5");
  EXPECT_EQ(Cell(rooms, 1, "Количество в раскладке"), "3");
  EXPECT_EQ(Cell(rooms, 1, "Проверки"), "не соответствует — п. 4.2: превышение 6,2 дБА < 15 дБА");

  // The stopped room: its message, and no figure at all rather than zeros.
  EXPECT_EQ(Cell(rooms, 2, "Расчет остановлен"), testing::kStopMessage);
  EXPECT_EQ(Cell(rooms, 2, "Проверки"), std::string("не рассчитано — ") + testing::kStopMessage);
  for (const char* column : {"Уровень, дБ", "Количество в раскладке", "Средний уровень, дБ"}) {
    EXPECT_EQ(Cell(rooms, 2, column), "") << column;
  }

  const Records& lines = tables.at("lines.csv");
  EXPECT_EQ(Cell(lines, 1, "Потери, %"), "1,25");
  EXPECT_EQ(Cell(lines, 1, "Напряжение в конце, В"), "98,8");
  EXPECT_EQ(Cell(lines, 1, "Наименьшая мощность усилителя, Вт"), "37,5");
  EXPECT_EQ(Cell(lines, 1, "Итог"), "в норме");
  EXPECT_EQ(Cell(lines, 2, "Потери, %"), "");
  EXPECT_EQ(Cell(lines, 2, "Замечание"), "неизвестный материал «Серебро»");

  const Records& checks = tables.at("checks.csv");
  EXPECT_EQ(Cell(checks, 2, "Пункт"), "4.2");
  EXPECT_EQ(Cell(checks, 2, "Результат"), "не выполнено");
  EXPECT_EQ(Cell(checks, 2, "Значение"), "6,24");
  // The stopped room has a row of its own, so that no room is missing from the checks.
  EXPECT_EQ(Cell(checks, 3, "Помещение"), testing::kStoreName);
  EXPECT_EQ(Cell(checks, 3, "Пункт"), "");
  EXPECT_EQ(Cell(checks, 3, "Результат"), "не рассчитано");
  EXPECT_EQ(Cell(checks, 3, "Значение"), "");
  EXPECT_EQ(Cell(checks, 3, "Описание"), testing::kStopMessage);
  EXPECT_EQ(Cell(checks, 4, "Граница"), "2,3");

  EXPECT_EQ(Cell(tables.at("bill.csv"), 2, "Количество"), "360");
}

}  // namespace
}  // namespace planner
