#include "ui/planner/table_clipboard.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <algorithm>
#include <climits>

namespace {

QString Quoted(const QString& cell) {
  if (!cell.contains(QLatin1Char('\t')) && !cell.contains(QLatin1Char('\n')) &&
      !cell.contains(QLatin1Char('\r')) && !cell.startsWith(QLatin1Char('"'))) {
    return cell;
  }
  QString quoted = cell;
  quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

QString CopiedCells(const QAbstractItemView& view) {
  const QModelIndexList selected = view.selectionModel()->selectedIndexes();
  if (selected.isEmpty()) {
    return {};
  }
  int top = INT_MAX;
  int bottom = -1;
  int left = INT_MAX;
  int right = -1;
  for (const QModelIndex& index : selected) {
    top = std::min(top, index.row());
    bottom = std::max(bottom, index.row());
    left = std::min(left, index.column());
    right = std::max(right, index.column());
  }
  const QAbstractItemModel& model = *view.model();
  const QItemSelectionModel& selection = *view.selectionModel();
  QString text;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      const QModelIndex index = model.index(row, column);
      if (column > left) {
        text += QLatin1Char('\t');
      }
      if (selection.isSelected(index)) {
        text += Quoted(index.data(Qt::DisplayRole).toString());
      }
    }
    text += QLatin1Char('\n');
  }
  return text;
}

QList<QStringList> PastedCells(const QString& text) {
  QList<QStringList> rows;
  QStringList row;
  QString cell;
  bool quoted = false;
  bool cellStarted = false;
  const auto endCell = [&] {
    row << cell;
    cell.clear();
    cellStarted = false;
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c != QLatin1Char('"')) {
        cell += c;
      } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
        cell += c;
        ++i;
      } else {
        quoted = false;
      }
      continue;
    }
    if (c == QLatin1Char('"') && !cellStarted) {
      quoted = true;
      cellStarted = true;
    } else if (c == QLatin1Char('\t')) {
      endCell();
    } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
      if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
        ++i;
      }
      endCell();
      rows << row;
      row.clear();
    } else {
      cell += c;
      cellStarted = true;
    }
  }
  if (cellStarted || !row.isEmpty()) {
    endCell();
    rows << row;
  }
  return rows;
}
