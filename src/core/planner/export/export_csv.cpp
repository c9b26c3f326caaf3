// The CSV files: the form a spreadsheet in a Russian locale opens without asking (semicolons, the
// decimal comma, UTF-8 marked by its byte-order mark, CR LF).
#include <string_view>

#include "core/numbers/numbers.h"
#include "core/planner/export/export_tables.h"
#include "core/planner/export/exporters.h"

namespace planner {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A field with the separator, a quote, a line break or a leading tab goes in quotes, its quotes
// doubled.
std::string Field(const std::string& text) {
  if (text.find_first_of(";\"\r\n") == std::string::npos && !text.starts_with('\t')) {
    return text;
  }
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') {
      quoted += '"';
    }
    quoted += c;
  }
  return quoted + '"';
}

// A text a spreadsheet would take for a formula or a signed number ("=1+1", "-3", "@sum") gets a
// leading tab: LibreOffice Calc and Excel then show it as the text it is, where a leading
// apostrophe would show itself too.
std::string AsText(const std::string& text) {
  if (!text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos) {
    return '\t' + text;
  }
  return text;
}

std::string CellText(const TableCell& cell) {
  static const NumberLocale kComma{",", ""};
  switch (cell.Type) {
    case TableCell::Kind::Empty:
      return {};
    case TableCell::Kind::Text:
      return Field(AsText(cell.Text));
    case TableCell::Kind::Number:
      return cell.Decimals < 0 ? FormatNumber(cell.Number, kComma)
                               : FormatFixed(cell.Number, cell.Decimals, kComma);
  }
  return {};
}

void AppendRecord(std::string& out, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) {
      out += ';';
    }
    out += fields[i];
  }
  out += "\r\n";
}

std::string CsvBytes(const ExportTable& table) {
  std::string out(kByteOrderMark);
  std::vector<std::string> fields;
  for (const auto& name : table.Header) {
    fields.push_back(Field(name));
  }
  AppendRecord(out, fields);
  for (const auto& row : table.Rows) {
    fields.clear();
    for (const auto& cell : row) {
      fields.push_back(CellText(cell));
    }
    AppendRecord(out, fields);
  }
  return out;
}

}  // namespace

std::vector<ExportFile> ExportCsv(const ProjectResults& results) {
  std::vector<ExportFile> files;
  for (const auto& table : ExportTables(results)) {
    files.push_back({table.FileName, CsvBytes(table)});
  }
  return files;
}

}  // namespace planner
