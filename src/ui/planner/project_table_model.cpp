#include "ui/planner/project_table_model.h"

#include "core/planner/io/project_file.h"
#include "ui/planner/planner_document.h"
#include "ui/planner/recalculator.h"

ProjectTableModel::ProjectTableModel(PlannerDocument& document, const Recalculator& recalculator,
                                     const NumberLocale& locale, QObject* parent)
    : QAbstractTableModel(parent),
      document_(document),
      recalculator_(recalculator),
      locale_(locale) {
  connect(&document_, &PlannerDocument::ProjectChanged, this, &ProjectTableModel::Sync);
  connect(&recalculator_, &Recalculator::ResultsReady, this, &ProjectTableModel::ResultsChanged);
  connect(&recalculator_, &Recalculator::BusyChanged, this, &ProjectTableModel::ResultsChanged);
}

QVariant ProjectTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) {
    return {};
  }
  if (orientation == Qt::Vertical) {
    return section + 1;
  }
  return Headers().value(section);
}

bool ProjectTableModel::Commit(const QString& what, const planner::Project& candidate,
                               const QString& place) {
  if (const auto fault = planner::ValidateProject(candidate)) {
    return Refuse(place, QString::fromStdString(fault->Message));
  }
  document_.Apply(what, candidate);
  return true;
}

bool ProjectTableModel::Refuse(const QString& place, const QString& reason) {
  emit EditRefused(QStringLiteral("%1: %2").arg(place, reason));
  return false;
}

bool ProjectTableModel::ResultsCurrent() const {
  return !recalculator_.Busy();
}

void ProjectTableModel::Sync() {
  const int rows = RowsOf(document_.Project());
  if (rows != rows_) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
    return;
  }
  if (rows_ > 0) {
    emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
  }
}

void ProjectTableModel::ResultsChanged() {
  if (rows_ > 0) {
    emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
  }
}
