/*
 * Holds the table of exports and the adapters that let differently shaped export functions be
 * called through one pointer type. A caller takes an entry from the table, runs its maker to get
 * files in memory, and hands them to the staging step, which chooses between folder and single
 * file by the entry's flag. Failures travel back as values at each step. The table is constant, so
 * lookups share no mutable state.
 */
#include "core/planner/export/export_list.h"

#include <array>

#include "core/planner/export/building_dxf.h"
#include "core/planner/export/export_targets.h"
#include "core/planner/export/output_files.h"
#include "core/planner/export/pdf_report.h"

namespace planner {
namespace {

// The unnamed parameters are there only to match ExportMaker, so that the table can hold this
// function's address.
Result<std::vector<ExportFile>> MakeCsv(const Project&, const ProjectResults& results,
                                        const ExportOptions&) {
  return ExportCsv(results);
}

Result<std::vector<ExportFile>> MakeWorkbook(const Project&, const ProjectResults& results,
                                             const ExportOptions&) {
  Result<std::string> bytes = ExportWorkbook(results);
  if (!bytes) {
    return bytes.Err();
  }
  // The name stays empty because the entry is not a folder: staging reads only the bytes and
  // writes them at the caller's path.
  return std::vector<ExportFile>{{"", std::move(bytes).Value()}};
}

// Rooms whose Layout.Count is not above 0 give no file, so the list can be shorter than the
// project, or empty. Numbers follow the room's place: with the second of three rooms left out, the
// files are numbered 1 and 3. One room that fails ends the whole export with its error.
Result<std::vector<ExportFile>> MakeSvg(const Project& project, const ProjectResults& results,
                                        const ExportOptions&) {
  return ExportSvg(project, results);
}

Result<std::vector<ExportFile>> MakeDxf(const Project& project, const ProjectResults& results,
                                        const ExportOptions&) {
  return ExportDxf(project, results);
}

Result<std::vector<ExportFile>> MakeBuildingDxf(const Project& project,
                                                const ProjectResults& results,
                                                const ExportOptions&) {
  return ExportBuildingDxf(project, results);
}

Result<std::vector<ExportFile>> MakeJson(const Project&, const ProjectResults& results,
                                         const ExportOptions&) {
  return std::vector<ExportFile>{{"", ExportJson(results)}};
}

Result<std::vector<ExportFile>> MakeText(const Project&, const ProjectResults& results,
                                         const ExportOptions&) {
  return std::vector<ExportFile>{{"", ExportText(results)}};
}

Result<std::vector<ExportFile>> MakePdf(const Project& project, const ProjectResults& results,
                                        const ExportOptions& options) {
  // Stays an empty function when the caller wants neither progress nor cancelling.
  ReportTick tick;
  if (options.Progress || options.Cancel != nullptr) {
    // Holds `options` by reference, so the callback must not be kept beyond this call.
    tick = [&options](const ReportProgress& progress) {
      // A total of zero is not reported, but the cancel flag below is still read. With 3 pages of
      // 12 sheets the caller gets ("Отчёт", 3, 12).
      if (options.Progress && progress.Sheets > 0) {
        options.Progress("Отчёт", static_cast<std::size_t>(progress.Pages),
                         static_cast<std::size_t>(progress.Sheets));
      }
      // True means carry on; it turns false once the caller's flag is set.
      return options.Cancel == nullptr || !options.Cancel->load();
    };
  }
  Result<std::string> bytes = PdfReport(project, results, ReportDate(), tick);
  if (!bytes) {
    return bytes.Err();
  }
  return std::vector<ExportFile>{{"", std::move(bytes).Value()}};
}

// The order here is what ExportList hands out. A new ExportKind needs an entry, or ExportOf falls
// back to the first one, CSV.
constexpr std::array kExports{
    ExportEntry{ExportKind::Csv, "csv", "Таблицы &CSV", "таблицы CSV", true, "", "",
                "Записать rooms.csv, lines.csv, checks.csv и bill.csv в папку", &MakeCsv},
    ExportEntry{ExportKind::Workbook, "xlsx", "&Книга Excel", "книга", false, "xlsx",
                "Книга Excel (*.xlsx)", "Записать книгу с листами результатов в файл",
                &MakeWorkbook},
    ExportEntry{ExportKind::Svg, "svg", "Планы &SVG", "планы SVG", true, "", "",
                "Записать план каждого помещения (SVG) в папку", &MakeSvg, &RoomSvg, "svg"},
    ExportEntry{ExportKind::Dxf, "dxf", "Планы &DXF", "планы DXF", true, "", "",
                "Записать чертеж каждого помещения (DXF) в папку", &MakeDxf, &RoomDxf, "dxf"},
    // pa-plan --dxf DIR --building.
    ExportEntry{ExportKind::BuildingDxf, "building", "Планы &этажей DXF", "планы этажей DXF", true,
                "", "", "", &MakeBuildingDxf},
    // JSON and the tables also go to the standard output: pa-plan --json, or plain pa-plan.
    ExportEntry{ExportKind::Json, "json", "Результаты &JSON", "результаты JSON", false, "json",
                "JSON (*.json)", "", &MakeJson},
    ExportEntry{ExportKind::Text, "text", "&Текстовые таблицы", "таблицы", false, "txt",
                "Текст (*.txt)", "", &MakeText},
    ExportEntry{ExportKind::Pdf, "pdf", "Отчёт P&DF", "отчёт PDF", false, "pdf", "PDF (*.pdf)",
                "Записать отчёт (A4, PDF): таблицы, проверки и план каждого помещения", &MakePdf},
};

}  // namespace

// The span views static storage, so it and references to its entries stay valid for the whole run.
std::span<const ExportEntry> ExportList() {
  return kExports;
}

const ExportEntry& ExportOf(ExportKind kind) {
  for (const ExportEntry& entry : kExports) {
    if (entry.Kind == kind) {
      return entry;
    }
  }
  return kExports.front();  // unreachable: every kind has its entry
}

Status StageExport(StagedFiles& staged, const ExportEntry& entry, const std::string& target,
                   const std::vector<ExportFile>& files) {
  if (entry.Folder) {
    return StageExportFiles(staged, target, files);
  }
  // Checked before anything is staged: zero files, or two, give an error naming the target.
  if (files.size() != 1) {
    return Error{"Экспорт составил не один файл.", target};
  }
  return StageOutputFile(staged, target, files.front().Bytes);
}

Status WriteExport(const ExportEntry& entry, const std::string& target, const Project& project,
                   const ProjectResults& results, const std::string& keep,
                   const ExportOptions& options) {
  // Only the entry's kind is passed on, so changes made to a copied entry's other fields have no
  // effect here.
  return WriteExports({{entry.Kind, target}}, project, results, keep, options);
}

}  // namespace planner
