#include "ui/planner/pdf_report.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <numeric>
#include <vector>

#include "core/planner/export/result_rows.h"
#include "core/planner/model/rule_sets.h"
#include "ui/common/text_conversion.h"
#include "ui/planner/plan_scene.h"
#include "ui/planner/planner_texts.h"
#include "ui/planner/results_tables.h"

namespace {

// Lays the report out top to bottom, starting a new page wherever the next block would not fit.
class ReportWriter {
 public:
  ReportWriter(QPagedPaintDevice& device, QPainter& painter, const ReportTick& tick,
               std::size_t steps, std::size_t rooms)
      : device_(device),
        painter_(painter),
        tick_(tick),
        width_(painter.viewport().width()),
        height_(painter.viewport().height()) {
    progress_.Total = steps;
    progress_.Rooms = rooms;
  }

  // One step done; false once the caller has stopped the report, and every step after that is
  // skipped.
  bool Tick() {
    if (stopped_) {
      return false;
    }
    ++progress_.Done;
    if (tick_ && !tick_(progress_)) {
      stopped_ = true;
    }
    progress_.NewPage = false;
    return !stopped_;
  }
  bool Stopped() const { return stopped_; }

  void Text(const QString& text, double points, bool bold = false) {
    painter_.setFont(Font(points, bold));
    const QRect box = painter_.boundingRect(QRect(0, 0, width_, height_), Qt::TextWordWrap, text);
    Need(box.height());
    painter_.drawText(QRect(0, y_, width_, box.height()), Qt::TextWordWrap, text);
    y_ += box.height();
  }

  void Space(double points) { y_ += Points(points); }

  // A table with its header repeated on every page it runs over; `weights` share the width.
  void Table(const QStringList& headers, const std::vector<TextTableModel::Row>& rows,
             const std::vector<int>& weights) {
    if (stopped_) {
      return;
    }
    const int pad = Points(1.5);
    const std::vector<int> widths = ColumnWidths(headers, rows, weights, pad);
    if (stopped_) {
      return;
    }
    auto rowHeight = [&](const QStringList& cells, const QFont& font) {
      painter_.setFont(font);
      int h = 0;
      for (std::size_t c = 0; c < widths.size(); ++c) {
        const QRect box = painter_.boundingRect(QRect(0, 0, widths[c] - 2 * pad, height_),
                                                Qt::TextWordWrap, cells.value(static_cast<int>(c)));
        h = std::max(h, box.height());
      }
      return h + 2 * pad;
    };
    auto drawRow = [&](const QStringList& cells, const QFont& font, int h, bool failing) {
      painter_.setFont(font);
      painter_.setPen(failing ? QColor(176, 0, 0) : QColor(Qt::black));
      int x = 0;
      for (std::size_t c = 0; c < widths.size(); ++c) {
        // A word longer than its column is cut at the column's edge, never drawn over the next.
        const QRect cell(x + pad, y_ + pad, widths[c] - 2 * pad, h - 2 * pad);
        painter_.save();
        painter_.setClipRect(cell);
        painter_.drawText(cell, Qt::TextWordWrap, cells.value(static_cast<int>(c)));
        painter_.restore();
        x += widths[c];
      }
      painter_.setPen(QPen(Qt::gray, 0));
      painter_.drawLine(0, y_ + h, x, y_ + h);
      painter_.setPen(Qt::black);
      y_ += h;
    };
    const QFont headerFont = Font(7.5, true);
    const QFont bodyFont = Font(7.5);
    const int headerHeight = rowHeight(headers, headerFont);
    bool headerDrawn = false;
    for (const auto& row : rows) {
      const int h = rowHeight(row.Cells, bodyFont);
      if (!headerDrawn || y_ + h > height_) {
        Need(headerHeight + h);
        drawRow(headers, headerFont, headerHeight, false);
        headerDrawn = true;
      }
      drawRow(row.Cells, bodyFont, h, row.Failing);
      if (!Tick()) {
        return;
      }
    }
    if (!headerDrawn) {
      Need(headerHeight);
      drawRow(headers, headerFont, headerHeight, false);
    }
  }

  // A plan to the page's width, at most half a page high.
  void Plan(const QString& title, PlanScene& scene) {
    const QRectF source = scene.PlanRect();
    if (source.isEmpty()) {
      return;
    }
    painter_.setFont(Font(10, true));
    const int titleHeight = painter_.fontMetrics().height();
    const int planHeight = std::min(height_ / 2 - titleHeight,
                                    static_cast<int>(width_ * source.height() / source.width()));
    Need(titleHeight + planHeight + Points(6));
    painter_.setFont(Font(10, true));
    painter_.drawText(QRect(0, y_, width_, titleHeight), Qt::AlignLeft, title);
    y_ += titleHeight;
    scene.render(&painter_, QRectF(0, y_, width_, planHeight), source, Qt::KeepAspectRatio);
    y_ += planHeight + Points(6);
  }

  // A room's plan, drawn or left out for having none, is one step.
  bool PlanDone() {
    ++progress_.Plans;
    return Tick();
  }

  // Each column at least as wide as its longest word (header in bold), the rest of the width
  // shared by the weights; when the words alone need more than the page, all of them shrink.
  std::vector<int> ColumnWidths(const QStringList& headers,
                                const std::vector<TextTableModel::Row>& rows,
                                const std::vector<int>& weights, int pad) {
    const QFontMetrics bold(Font(7.5, true), &device_);
    const QFontMetrics body(Font(7.5), &device_);
    auto widestWord = [](const QFontMetrics& metrics, const QString& text) {
      int widest = 0;
      for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
      }
      return widest;
    };
    std::vector<int> need(weights.size());
    for (std::size_t c = 0; c < need.size(); ++c) {
      need[c] = widestWord(bold, headers.value(static_cast<int>(c)));
      need[c] += 2 * pad;
    }
    for (const auto& row : rows) {
      for (std::size_t c = 0; c < need.size(); ++c) {
        need[c] =
            std::max(need[c], widestWord(body, row.Cells.value(static_cast<int>(c))) + 2 * pad);
      }
      if (!Tick()) {
        return {};
      }
    }
    const int needed = std::accumulate(need.begin(), need.end(), 0);
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    std::vector<int> widths(need.size());
    for (std::size_t c = 0; c < need.size(); ++c) {
      widths[c] = needed >= width_ ? need[c] * width_ / needed
                                   : need[c] + (width_ - needed) * weights[c] / std::max(1, total);
    }
    return widths;
  }

  void NewPage() {
    device_.newPage();
    y_ = 0;
    ++progress_.Pages;
    progress_.NewPage = true;
  }

 private:
  void Need(int h) {
    if (y_ > 0 && y_ + h > height_) {
      NewPage();
    }
  }
  int Points(double points) const {
    return static_cast<int>(points * device_.logicalDpiY() / 72.0);
  }
  QFont Font(double points, bool bold = false) const {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
  }

  QPagedPaintDevice& device_;
  QPainter& painter_;
  const ReportTick& tick_;
  ReportProgress progress_;
  bool stopped_ = false;
  int width_;
  int height_;
  int y_ = 0;
};

std::vector<TextTableModel::Row> RoomRows(const planner::Project& project,
                                          const planner::ProjectResults& results,
                                          const NumberLocale& locale) {
  const QString none = QStringLiteral("—");
  std::vector<TextTableModel::Row> rows;
  for (std::size_t i = 0; i < project.Rooms.size(); ++i) {
    const planner::Room& room = project.Rooms[i];
    QString calculated = none;
    QString laidOut = none;
    QString minLevel = none;
    QString check = none;
    bool failing = false;
    if (i < results.Rooms.size()) {
      const planner::RoomRow row = planner::MakeRoomRow(static_cast<int>(i) + 1, results.Rooms[i]);
      if (row.Figures) {
        calculated = QString::number(row.Figures->Count);
        laidOut = QString::number(row.Layout ? row.Layout->Count : 0);
      }
      if (row.Map) {
        minLevel = FixedText(row.Map->MinDb, 1, locale);
      }
      failing = row.Assessment.Failing();
      check = VerdictCell(row.Assessment);
    }
    rows.push_back({{QString::fromStdString(room.Name),
                     QStringLiteral("%1\u00A0×\u00A0%2\u00A0×\u00A0%3")  // one word: never broken
                         .arg(NumberText(room.LengthM, locale), NumberText(room.WidthM, locale),
                              NumberText(room.CeilingM, locale)),
                     MountName(room.Mount), SpeakerName(room.Speaker, locale),
                     QString::fromStdString(room.Line), calculated, laidOut, minLevel, check},
                    failing});
  }
  return rows;
}

std::vector<TextTableModel::Row> LineRows(const planner::ProjectResults& results,
                                          const NumberLocale& locale) {
  const QString none = QStringLiteral("—");
  std::vector<TextTableModel::Row> rows;
  for (const planner::LineRow& line : planner::LineRows(results)) {
    const auto cable = [&](double planner::CableFigures::*figure, int decimals) {
      return line.Cable ? FixedText((*line.Cable).*figure, decimals, locale) : none;
    };
    rows.push_back({{QString::fromStdString(line.Id), QString::fromStdString(line.Name),
                     QString::number(line.Speakers), FixedText(line.LoadW, 1, locale),
                     FixedText(line.AmplifierMinW, 1, locale),
                     line.AmplifierW ? NumberText(*line.AmplifierW, locale) : none,
                     cable(&planner::CableFigures::LossPercent, 2),
                     cable(&planner::CableFigures::EndVoltageV, 1),
                     cable(&planner::CableFigures::CurrentA, 2), VerdictCell(line.Assessment)},
                    line.Assessment.Failing()});
  }
  return rows;
}

}  // namespace

void SetReportPageLayout(QPagedPaintDevice& device) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

ReportOutcome PaintReport(QPagedPaintDevice& device, const planner::Project& project,
                          const planner::ProjectResults& results, const NumberLocale& locale,
                          const QDate& date, const ReportTick& tick) {
  const std::vector<TextTableModel::Row> roomRows = RoomRows(project, results, locale);
  const std::vector<TextTableModel::Row> lineRows = LineRows(results, locale);
  const std::vector<TextTableModel::Row> checkRows = CheckRows(results, locale);
  const std::vector<TextTableModel::Row> billRows = BillRows(results, locale);
  const std::size_t plans = std::min(project.Rooms.size(), results.Rooms.size());
  const std::size_t steps =
      2 * (roomRows.size() + lineRows.size() + checkRows.size() + billRows.size()) + plans;

  QPainter painter;
  if (!painter.begin(&device)) {
    return ReportOutcome::DeviceFailed;
  }
  ReportWriter report(device, painter, tick, steps, plans);

  const planner::RuleSet* rules = planner::FindRuleSet(project.Rules);
  const QString rulesTitle =
      rules != nullptr ? ToQString(rules->Title) : QString::fromStdString(project.Rules);
  report.Text(QString::fromStdString(project.Name), 16, true);
  report.Text(QStringLiteral("Проект системы оповещения на линиях 100 В"), 10);
  report.Text(QStringLiteral("Дата: %1").arg(date.toString(QStringLiteral("dd.MM.yyyy"))), 10);
  report.Text(QStringLiteral("Нормы: %1").arg(rulesTitle), 10);
  report.Text(results.AllOk() ? QStringLiteral("Все проверки выполнены.")
                              : QStringLiteral("Есть невыполненные проверки."),
              10, true);
  report.Space(8);

  report.Text(QStringLiteral("Помещения"), 12, true);
  report.Table(
      {QStringLiteral("Помещение"), QStringLiteral("Д × Ш × В, м"), QStringLiteral("Монтаж"),
       QStringLiteral("Громкоговоритель"), QStringLiteral("Линия"), QStringLiteral("Расчёт"),
       QStringLiteral("Раскладка"), QStringLiteral("Мин. уровень, дБ"), QStringLiteral("Проверка")},
      roomRows, {6, 4, 4, 4, 2, 2, 3, 3, 5});
  report.Space(8);

  report.Text(QStringLiteral("Линии"), 12, true);
  report.Table(
      {QStringLiteral("Линия"), QStringLiteral("Название"), QStringLiteral("Гр., шт"),
       QStringLiteral("Нагрузка, Вт"), QStringLiteral("Мин. усилитель, Вт"),
       QStringLiteral("Усилитель, Вт"), QStringLiteral("Потери, %"), QStringLiteral("U в конце, В"),
       QStringLiteral("Ток, А"), QStringLiteral("Проверка")},
      lineRows, {2, 4, 2, 3, 3, 3, 2, 3, 2, 4});
  report.Space(8);

  report.Text(QStringLiteral("Проверки"), 12, true);
  report.Table(CheckHeaders(), checkRows, {5, 2, 3, 2, 2, 8});
  report.Space(8);

  report.Text(QStringLiteral("Спецификация"), 12, true);
  report.Table(BillHeaders(), billRows, {8, 2, 1});

  if (!report.Stopped()) {
    report.NewPage();
    report.Text(QStringLiteral("Планы помещений"), 12, true);
    report.Space(4);
    PlanScene scene(locale);
    for (std::size_t i = 0; i < plans && !report.Stopped(); ++i) {
      scene.Show(project.Rooms[i], results.Rooms[i]);
      report.Plan(
          QStringLiteral("%1. %2").arg(i + 1).arg(QString::fromStdString(project.Rooms[i].Name)),
          scene);
      report.PlanDone();
    }
  }
  if (report.Stopped()) {
    // Ending the painting would send what there is to the printer.
    if (auto* printer = dynamic_cast<QPrinter*>(&device)) {
      printer->abort();
    }
    painter.end();
    return ReportOutcome::Stopped;
  }
  return painter.end() ? ReportOutcome::Done : ReportOutcome::DeviceFailed;
}

ReportOutcome PdfReport(const planner::Project& project, const planner::ProjectResults& results,
                        const NumberLocale& locale, const QDate& date, QByteArray& pdf,
                        const ReportTick& tick) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  ReportOutcome outcome = ReportOutcome::DeviceFailed;
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(300);
    writer.setTitle(QString::fromStdString(project.Name));
    writer.setCreator(QStringLiteral("pa-planner"));
    SetReportPageLayout(writer);
    outcome = PaintReport(writer, project, results, locale, date, tick);
  }
  if (outcome == ReportOutcome::Done) {
    pdf = buffer.data();
  }
  return outcome;
}
