#include "ui/planner/results_tables.h"

#include <QBrush>
#include <QColor>
#include <cmath>
#include <utility>

#include "core/numbers/numbers.h"
#include "core/planner/export/check_rows.h"
#include "ui/planner/failing_filter.h"
#include "ui/planner/planner_texts.h"

TextTableModel::TextTableModel(QStringList headers, QList<int> numberColumns, QObject* parent)
    : QAbstractTableModel(parent),
      headers_(std::move(headers)),
      numberColumns_(std::move(numberColumns)) {}

void TextTableModel::SetRows(std::vector<Row> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int TextTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TextTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) {
    return {};
  }
  const Row& row = rows_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      return row.Cells.value(index.column());
    case Qt::ForegroundRole:
      return row.Failing ? QVariant(QBrush(QColor(176, 0, 0))) : QVariant();
    case Qt::TextAlignmentRole:
      return numberColumns_.contains(index.column())
                 ? QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter)
                 : QVariant();
    case kFailingRole:
      return row.Failing;
    default:
      return {};
  }
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) {
    return {};
  }
  return orientation == Qt::Horizontal ? QVariant(headers_.value(section)) : QVariant(section + 1);
}

namespace {

// A figure of a check with the decimals its text gives it (the STI's 0,50), else to the
// hundredth without trailing zeros: 0,15 m and 75 dBA alike.
QString FiguresText(double value, int decimals, const NumberLocale& locale) {
  if (decimals >= 0) {
    return QString::fromStdString(FormatFixed(value, decimals, locale));
  }
  return NumberText(std::round(value * 100) / 100, locale);
}

}  // namespace

QString VerdictMark(planner::VerdictState state) {
  switch (state) {
    case planner::VerdictState::Ok:
      return kOkMark;
    case planner::VerdictState::NotChecked:
      return QStringLiteral("—");
    case planner::VerdictState::Failed:
    case planner::VerdictState::NotCalculated:
      break;
  }
  return kFailMark;
}

QString VerdictCell(const planner::Verdict& verdict, const NumberLocale& locale) {
  return VerdictMark(verdict.State) + QLatin1Char(' ') + InUserSeparators(verdict.Text(), locale);
}

QString VerdictShortCell(const planner::Verdict& verdict) {
  QString points;
  for (const std::string& point : verdict.Points) {
    points += (points.isEmpty() ? QString() : QStringLiteral(", ")) + QString::fromStdString(point);
  }
  return VerdictMark(verdict.State) + QLatin1Char(' ') +
         (points.isEmpty() ? QString::fromStdString(verdict.Word) : points);
}

QList<int> CheckNumberColumns() {
  return {3, 4};  // the figure and its bound
}

QList<int> BillNumberColumns() {
  return {1};
}

QStringList CheckHeaders() {
  return {QStringLiteral("Помещение"), QStringLiteral("Пункт"), QStringLiteral("Результат"),
          QStringLiteral("Значение"),  QStringLiteral("Норма"), QStringLiteral("Пояснение")};
}

std::vector<TextTableModel::Row> CheckRows(const planner::ProjectResults& results,
                                           const NumberLocale& locale) {
  std::vector<TextTableModel::Row> rows;
  for (const planner::CheckRow& check : planner::CheckRows(results)) {
    rows.push_back(
        {{QString::fromStdString(check.Room),
          check.Clause.empty() ? QStringLiteral("—") : QString::fromStdString(check.Clause),
          VerdictMark(check.State) + QLatin1Char(' ') + QString::fromStdString(check.Outcome),
          check.Value ? FiguresText(*check.Value, check.ValueDecimals, locale) : QString(),
          check.Bound ? FiguresText(*check.Bound, check.BoundDecimals, locale) : QString(),
          InUserSeparators(check.Text, locale)},
         check.Failing()});
  }
  return rows;
}

QStringList BillHeaders() {
  return {QStringLiteral("Позиция"), QStringLiteral("Количество"), QStringLiteral("Ед.")};
}

std::vector<TextTableModel::Row> BillRows(const planner::ProjectResults& results,
                                          const NumberLocale& locale) {
  std::vector<TextTableModel::Row> rows;
  for (const auto& item : results.Bill) {
    rows.push_back({{QString::fromStdString(item.Item), NumberText(item.Quantity, locale),
                     QString::fromStdString(item.Unit)},
                    false});
  }
  return rows;
}
