#include "ui/planner/project_table_model.h"

#include "ui/planner/planner_document.h"
#include "ui/planner/recalculator.h"

ProjectTableModel::ProjectTableModel(Part part, PlannerDocument& document,
                                     const Recalculator& recalculator, const NumberLocale& locale,
                                     QObject* parent)
    : QAbstractTableModel(parent),
      document_(document),
      recalculator_(recalculator),
      locale_(locale) {
  if (part == Part::Rooms) {
    FollowRooms();
  } else {
    FollowLines();
  }
  connect(&document_, &PlannerDocument::AboutToBeReplaced, this,
          &ProjectTableModel::beginResetModel);
  connect(&document_, &PlannerDocument::Replaced, this, &ProjectTableModel::endResetModel);
  connect(&recalculator_, &Recalculator::ResultsReady, this, &ProjectTableModel::ResultsChanged);
  connect(&recalculator_, &Recalculator::BusyChanged, this, &ProjectTableModel::ResultsChanged);
}

void ProjectTableModel::FollowRooms() {
  const PlannerDocument* d = &document_;
  connect(d, &PlannerDocument::RoomsAboutToBeInserted, this,
          [this](int first, int last) { beginInsertRows({}, first, last); });
  connect(d, &PlannerDocument::RoomsInserted, this, &ProjectTableModel::endInsertRows);
  connect(d, &PlannerDocument::RoomsAboutToBeRemoved, this,
          [this](int first, int last) { beginRemoveRows({}, first, last); });
  connect(d, &PlannerDocument::RoomsRemoved, this, &ProjectTableModel::endRemoveRows);
  // Qt names the row the moved one goes before, counted before the move.
  connect(d, &PlannerDocument::RoomsAboutToBeMoved, this,
          [this](int from, int to) { beginMoveRows({}, from, from, {}, to > from ? to + 1 : to); });
  connect(d, &PlannerDocument::RoomsMoved, this, &ProjectTableModel::endMoveRows);
  connect(d, &PlannerDocument::RoomsChanged, this, &ProjectTableModel::RowsChanged);
}

void ProjectTableModel::FollowLines() {
  const PlannerDocument* d = &document_;
  connect(d, &PlannerDocument::LinesAboutToBeInserted, this,
          [this](int first, int last) { beginInsertRows({}, first, last); });
  connect(d, &PlannerDocument::LinesInserted, this, &ProjectTableModel::endInsertRows);
  connect(d, &PlannerDocument::LinesAboutToBeRemoved, this,
          [this](int first, int last) { beginRemoveRows({}, first, last); });
  connect(d, &PlannerDocument::LinesRemoved, this, &ProjectTableModel::endRemoveRows);
  connect(d, &PlannerDocument::LinesChanged, this, &ProjectTableModel::RowsChanged);
}

int ProjectTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : RowsOf(document_.Project());
}

QVariant ProjectTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) {
    return {};
  }
  if (orientation == Qt::Vertical) {
    return section + 1;
  }
  // The unit under its name: the columns of short figures stay narrow, so that more of them are
  // in view at once.
  QString header = Headers().value(section);
  const qsizetype unit = header.lastIndexOf(QStringLiteral(", "));
  if (unit > 0) {
    header.replace(unit, 2, QStringLiteral(",\n"));
  }
  return header;
}

bool ProjectTableModel::Accepted(const planner::Status& checked, const QString& place) {
  return checked || Refuse(place, QString::fromStdString(checked.Err().Message));
}

bool ProjectTableModel::Refuse(const QString& place, const QString& reason) {
  emit EditRefused(QStringLiteral("%1: %2").arg(place, reason));
  return false;
}

bool ProjectTableModel::ResultsCurrent() const {
  return !recalculator_.Busy();
}

void ProjectTableModel::RowsChanged(int first, int last) {
  emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

// New results change the figures of every row at once, but nothing of the rows' own values.
void ProjectTableModel::ResultsChanged() {
  const int rows = rowCount();
  if (rows > 0) {
    emit dataChanged(index(0, FirstResultColumn()), index(rows - 1, LastResultColumn()));
  }
}
