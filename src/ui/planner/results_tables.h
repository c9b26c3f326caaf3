// The read-only tables of the results: every check of every room with its clause and figures, and
// the bill of materials. Rows of texts, refilled whenever new results come in. Also the cell every
// table and the report show a room's or a line's verdict in.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

#include "core/numbers/number_locale.h"
#include "core/planner/evaluate/results.h"
#include "core/planner/export/verdicts.h"

class TextTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  struct Row {
    QStringList Cells;
    bool Failing = false;  // drawn in the failure colour
  };

  // `numberColumns` are drawn right-aligned, as figures are.
  explicit TextTableModel(QStringList headers, QList<int> numberColumns = {},
                          QObject* parent = nullptr);

  void SetRows(std::vector<Row> rows);
  const std::vector<Row>& Rows() const { return rows_; }
  const QStringList& Headers() const { return headers_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QStringList headers_;
  QList<int> numberColumns_;
  std::vector<Row> rows_;
};

// ✔ for met, ✘ for failed or not worked out, — for a room no rule applies to.
QString VerdictMark(planner::VerdictState state);
// The mark and the core's whole wording: "✘ не соответствует — п. 4.2: …".
QString VerdictCell(const planner::Verdict& verdict, const NumberLocale& locale);
// The mark and what failed, for a column that stays in view: "✘ п. 4.2", "✔ соответствует".
QString VerdictShortCell(const planner::Verdict& verdict);

QStringList CheckHeaders();
QList<int> CheckNumberColumns();
std::vector<TextTableModel::Row> CheckRows(const planner::ProjectResults& results,
                                           const NumberLocale& locale);

QStringList BillHeaders();
QList<int> BillNumberColumns();
std::vector<TextTableModel::Row> BillRows(const planner::ProjectResults& results,
                                          const NumberLocale& locale);
