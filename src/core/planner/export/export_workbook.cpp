// The workbook: the spreadsheet tables as sheets, numbers as numbers with the decimals they are
// shown with. libxlsxwriter writes only to a named file, so the workbook is built in a private
// temporary folder and read back; the folder goes away whatever happens.
#include <locale.h>
#include <stdlib.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "core/planner/export/column_widths.h"
#include "core/planner/export/export_tables.h"
#include "core/planner/export/exporters.h"

namespace planner {
namespace {

// A folder of our own under the system's temporary folder, removed with all it holds.
class PrivateFolder {
 public:
  PrivateFolder() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "pa-plan-XXXXXX").string();
    if (!ec && ::mkdtemp(pattern.data()) != nullptr) {
      path_ = pattern;
    }
  }
  ~PrivateFolder() {
    if (!path_.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(path_, ignored);
    }
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  bool Made() const { return !path_.empty(); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// libxlsxwriter prints numbers with the C library, in the locale's form: under a Russian locale
// (which a Qt program sets) it would write "12,5" into the sheet's XML and spoil the workbook.
// The classic locale holds for this thread while the workbook is written.
class ClassicNumbers {
 public:
  ClassicNumbers() : classic_(::newlocale(LC_ALL_MASK, "C", nullptr)) {
    if (classic_ != nullptr) {
      previous_ = ::uselocale(classic_);
    }
  }
  ~ClassicNumbers() {
    if (classic_ != nullptr) {
      ::uselocale(previous_);
      ::freelocale(classic_);
    }
  }
  ClassicNumbers(const ClassicNumbers&) = delete;
  ClassicNumbers& operator=(const ClassicNumbers&) = delete;

 private:
  locale_t classic_;
  locale_t previous_ = nullptr;
};

std::string ReasonText(lxw_error error) {
  switch (error) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
      return "не хватает памяти";
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
      return "не удалось записать временный файл";
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
      return "текст длиннее 32 767 знаков, больше не вмещает ячейка";
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
      return "в листе больше строк, чем помещается в книгу";
    default:
      return "ошибка библиотеки libxlsxwriter № " + std::to_string(static_cast<int>(error));
  }
}

std::string FailureText(const std::string& reason) {
  return "Не удалось составить книгу: " + reason + ".";
}

// The formats of the numbers, one per count of decimals, made once per workbook.
class NumberFormats {
 public:
  explicit NumberFormats(lxw_workbook* workbook) : workbook_(workbook) {}

  lxw_format* For(int decimals) {
    if (decimals < 0) {
      return nullptr;  // the general format: the number as it is
    }
    auto found = formats_.find(decimals);
    if (found != formats_.end()) {
      return found->second;
    }
    lxw_format* format = workbook_add_format(workbook_);
    const std::string pattern = decimals == 0 ? "0" : "0." + std::string(decimals, '0');
    format_set_num_format(format, pattern.c_str());
    formats_.emplace(decimals, format);
    return format;
  }

 private:
  lxw_workbook* workbook_;
  std::map<int, lxw_format*> formats_;
};

// The first characters of a text, for a message that names a cell by what it holds.
std::string Shortened(const std::string& text) {
  constexpr std::size_t kShown = 30;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && characters++ == kShown) {
      return text.substr(0, i) + "…";
    }
  }
  return text;
}

// Where a cell failed: the sheet, the row with the first text it holds (a room's or a line's
// name), and the column.
std::string CellPlace(const ExportTable& table, std::size_t r, std::size_t c) {
  std::string place = "лист «" + table.SheetName + "», строка " + std::to_string(r + 2);
  for (const TableCell& cell : table.Rows[r]) {
    if (cell.Type == TableCell::Kind::Text) {
      place += " («" + Shortened(cell.Text) + "»)";
      break;
    }
  }
  return place + ", столбец «" + table.Header[c] + "»";
}

// The header row bold and wrapped at its words; texts wrapped within their column, both from
// the top of the cell.
struct SheetFormats {
  lxw_format* Header = nullptr;
  lxw_format* Text = nullptr;
};

struct SheetFailure {
  lxw_error Code = LXW_NO_ERROR;
  std::string Place;  // the cell, when one cell failed
};

// What a sheet prints as: landscape A4, as many pages down as it takes but one page wide, the
// header row on every page, the page number in the footer.
void SetUpPages(lxw_worksheet* sheet) {
  constexpr std::uint8_t kA4 = 9;
  worksheet_set_landscape(sheet);
  worksheet_set_paper(sheet, kA4);
  worksheet_fit_to_pages(sheet, 1, 0);
  worksheet_repeat_rows(sheet, 0, 0);
  worksheet_set_footer(sheet, "&CЛист &P из &N");
}

SheetFailure WriteSheet(lxw_workbook* workbook, const ExportTable& table, NumberFormats& numbers,
                        const SheetFormats& formats) {
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, table.SheetName.c_str());
  if (sheet == nullptr) {
    return {LXW_ERROR_PARAMETER_VALIDATION, {}};
  }
  for (std::size_t c = 0; c < table.Header.size(); ++c) {
    const auto col = static_cast<lxw_col_t>(c);
    if (lxw_error e =
            worksheet_write_string(sheet, 0, col, table.Header[c].c_str(), formats.Header)) {
      return {e, {}};
    }
  }
  for (std::size_t r = 0; r < table.Rows.size(); ++r) {
    if (r + 1 > LXW_ROW_MAX - 1) {
      return {LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE, "лист «" + table.SheetName + "»"};
    }
    const auto row = static_cast<lxw_row_t>(r + 1);
    for (std::size_t c = 0; c < table.Rows[r].size() && c < table.Header.size(); ++c) {
      const TableCell& cell = table.Rows[r][c];
      const auto col = static_cast<lxw_col_t>(c);
      lxw_error e = LXW_NO_ERROR;
      if (cell.Type == TableCell::Kind::Text) {
        e = worksheet_write_string(sheet, row, col, cell.Text.c_str(), formats.Text);
      } else if (cell.Type == TableCell::Kind::Number) {
        e = worksheet_write_number(sheet, row, col, cell.Number, numbers.For(cell.Decimals));
      }
      if (e != LXW_NO_ERROR) {
        return {e, CellPlace(table, r, c)};
      }
    }
  }
  const std::vector<double> widths = ColumnWidths(table);
  for (std::size_t c = 0; c < widths.size(); ++c) {
    const auto col = static_cast<lxw_col_t>(c);
    worksheet_set_column(sheet, col, col, widths[c], nullptr);
  }
  worksheet_freeze_panes(sheet, 1, 0);
  SetUpPages(sheet);
  return {};
}

std::optional<std::string> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

Result<std::string> ExportWorkbook(const ProjectResults& results) {
  const auto fail = [](const std::string& reason) -> Result<std::string> {
    return Error{FailureText(reason), ""};
  };
  PrivateFolder folder;
  if (!folder.Made()) {
    return fail("не удалось создать временную папку");
  }
  const std::string path = folder.Path() + "/workbook.xlsx";
  const ClassicNumbers classic;
  lxw_workbook_options options{};
  options.tmpdir = const_cast<char*>(folder.Path().c_str());
  lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
  if (workbook == nullptr) {
    return fail(ReasonText(LXW_ERROR_MEMORY_MALLOC_FAILED));
  }
  SheetFormats formats{workbook_add_format(workbook), workbook_add_format(workbook)};
  format_set_bold(formats.Header);
  for (lxw_format* format : {formats.Header, formats.Text}) {
    format_set_text_wrap(format);
    format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
  }
  NumberFormats numbers(workbook);
  SheetFailure written;
  for (const auto& table : ExportTables(results)) {
    written = WriteSheet(workbook, table, numbers, formats);
    if (written.Code != LXW_NO_ERROR) {
      break;
    }
  }
  // Closing frees the workbook in every case, so it is closed also after a failed write.
  const lxw_error closed = workbook_close(workbook);
  if (written.Code != LXW_NO_ERROR) {
    return Error{
        FailureText((written.Place.empty() ? "" : written.Place + ": ") + ReasonText(written.Code)),
        ""};
  }
  if (closed != LXW_NO_ERROR) {
    return fail(ReasonText(closed));
  }
  std::optional<std::string> bytes = ReadWhole(path);
  if (!bytes) {
    return fail(ReasonText(LXW_ERROR_READING_TMPFILE));
  }
  return std::move(*bytes);
}

}  // namespace planner
