#include "ui/planner/planner_exports.h"

#include <QCursor>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <optional>

#include "core/planner/evaluate.h"
#include "core/planner/exporters.h"
#include "core/planner/output_files.h"
#include "ui/planner/pdf_report.h"
#include "ui/planner/planner_document.h"
#include "ui/planner/planner_prompts.h"
#include "ui/planner/planner_texts.h"
#include "ui/planner/recalculator.h"

namespace {

struct KindLook {
  const char* Suffix;  // of the suggested file; none for a folder
  QString Filter;
  QString What;
};

KindLook LookOf(ExportKind kind) {
  switch (kind) {
    case ExportKind::Csv:
      return {nullptr, {}, QStringLiteral("таблицы CSV")};
    case ExportKind::Workbook:
      return {"xlsx", QStringLiteral("Книга Excel (*.xlsx)"), QStringLiteral("книга")};
    case ExportKind::Svg:
      return {nullptr, {}, QStringLiteral("планы SVG")};
    case ExportKind::Dxf:
      return {nullptr, {}, QStringLiteral("планы DXF")};
    case ExportKind::Json:
      return {"json", QStringLiteral("JSON (*.json)"), QStringLiteral("результаты JSON")};
    case ExportKind::Text:
      return {"txt", QStringLiteral("Текст (*.txt)"), QStringLiteral("таблицы")};
    case ExportKind::Pdf:
      return {"pdf", QStringLiteral("PDF (*.pdf)"), QStringLiteral("отчёт PDF")};
  }
  return {};
}

// The wait cursor while an export runs on the window's thread (a report of a big project takes a
// few seconds: about 20 s for 1,000 rooms).
class BusyCursor {
 public:
  BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

PlannerExports::PlannerExports(PlannerDocument& document, const Recalculator& recalculator,
                               PlannerPrompts& prompts, const NumberLocale& locale, QObject* parent)
    : QObject(parent),
      document_(document),
      recalculator_(recalculator),
      prompts_(prompts),
      locale_(locale) {}

bool PlannerExports::WritesFolder(ExportKind kind) {
  return LookOf(kind).Suffix == nullptr;
}

planner::ProjectResults PlannerExports::CurrentResults() const {
  if (recalculator_.Busy()) {
    return planner::Evaluate(document_.Project());
  }
  return recalculator_.Results();
}

bool PlannerExports::Export(ExportKind kind) {
  const QString folder =
      document_.Path().isEmpty() ? QDir::currentPath() : QFileInfo(document_.Path()).absolutePath();
  const KindLook look = LookOf(kind);
  QString path;
  if (look.Suffix == nullptr) {
    path = prompts_.ExportFolder(folder);
  } else {
    const QString base = document_.Path().isEmpty()
                             ? QStringLiteral("проект")
                             : QFileInfo(document_.Path()).completeBaseName();
    path = prompts_.ExportFileName(
        QDir(folder).filePath(base + QLatin1Char('.') + QLatin1String(look.Suffix)), look.Filter);
  }
  return !path.isEmpty() && ExportTo(kind, path);
}

bool PlannerExports::ExportTo(ExportKind kind, const QString& path) {
  std::optional<BusyCursor> busy(std::in_place);
  const planner::ProjectResults results = CurrentResults();
  const planner::Project& project = document_.Project();
  std::string error;
  std::optional<std::string> failure;
  switch (kind) {
    case ExportKind::Csv:
      failure = planner::WriteExportFiles(planner_ui::PathBytes(path), planner::ExportCsv(results));
      break;
    case ExportKind::Svg:
      failure = planner::WriteExportFiles(planner_ui::PathBytes(path),
                                          planner::ExportSvg(project, results));
      break;
    case ExportKind::Dxf: {
      const auto files = planner::ExportDxf(project, results, &error);
      if (!error.empty()) {
        busy.reset();
        return Fail(path, QString::fromStdString(error));
      }
      failure = planner::WriteExportFiles(planner_ui::PathBytes(path), files);
      break;
    }
    case ExportKind::Workbook: {
      const auto bytes = planner::ExportWorkbook(results, &error);
      if (!bytes) {
        busy.reset();
        return Fail(path, QString::fromStdString(error));
      }
      failure = planner::WriteOutputFile(planner_ui::PathBytes(path), *bytes);
      break;
    }
    case ExportKind::Json:
      failure = planner::WriteOutputFile(planner_ui::PathBytes(path), planner::ExportJson(results));
      break;
    case ExportKind::Text:
      failure = planner::WriteOutputFile(planner_ui::PathBytes(path), planner::ExportText(results));
      break;
    case ExportKind::Pdf: {
      const QByteArray pdf = PdfReport(project, results, locale_, QDate::currentDate());
      if (pdf.isEmpty()) {
        busy.reset();
        return Fail(path, QStringLiteral("отчёт не удалось построить"));
      }
      failure = planner::WriteOutputFile(planner_ui::PathBytes(path), pdf.toStdString());
      break;
    }
  }
  busy.reset();
  if (failure) {
    return Fail(path, QString::fromStdString(*failure));
  }
  emit Written(
      QStringLiteral("Записано: %1 — %2").arg(LookOf(kind).What, QDir::toNativeSeparators(path)));
  return true;
}

bool PlannerExports::Print() {
  QPrinter printer(QPrinter::HighResolution);
  SetReportPageLayout(printer);
  printer.setDocName(QString::fromStdString(document_.Project().Name));
  if (!prompts_.SetUpPrinter(printer)) {
    return false;
  }
  if (!PaintReport(printer, document_.Project(), CurrentResults(), locale_, QDate::currentDate())) {
    prompts_.ShowError(QStringLiteral("Отчёт не напечатан: принтер недоступен."));
    return false;
  }
  emit Written(QStringLiteral("Отчёт отправлен на печать"));
  return true;
}

bool PlannerExports::Fail(const QString& path, const QString& reason) {
  prompts_.ShowError(
      QStringLiteral("Экспорт не выполнен: %1\n\n%2").arg(QDir::toNativeSeparators(path), reason));
  return false;
}
