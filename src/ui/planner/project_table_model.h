// What the rooms and lines tables share: a Qt model over a part of the open project and its
// newest results. An edit builds the changed room or line, the core's checks decide whether it is
// taken, and a taken edit goes onto the undo stack; a refused one is reported with the core's
// message and changes nothing. The rows follow the document's edits one by one (inserted,
// removed, moved, changed); only a project of its own resets the model.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <optional>

#include "core/numbers/number_locale.h"
#include "core/planner/io/project_file.h"
#include "core/planner/model/project.h"

class PlannerDocument;
class Recalculator;

class ProjectTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // The items an editor offers for a cell, as a QStringList; no value: a text or a number.
  static constexpr int kChoicesRole = Qt::UserRole + 1;
  // Items an editor suggests for a cell whose value may also be typed, as a QStringList.
  static constexpr int kSuggestionsRole = Qt::UserRole + 2;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 signals:
  // An edit was not taken; the text says why, in the core's words.
  void EditRefused(const QString& message);

 protected:
  // The part of the project a table shows; its rows follow that part's edits.
  enum class Part { Rooms, Lines };

  ProjectTableModel(Part part, PlannerDocument& document, const Recalculator& recalculator,
                    const NumberLocale& locale, QObject* parent = nullptr);

  virtual QStringList Headers() const = 0;
  // The rows the part of the project shown has.
  virtual int RowsOf(const planner::Project& project) const = 0;
  // The first and last column of the figures the results bring.
  virtual int FirstResultColumn() const = 0;
  virtual int LastResultColumn() const = 0;

  // True when the core found no fault; otherwise reports it as "<place>: <reason>".
  bool Accepted(const planner::Status& checked, const QString& place);
  // Reports a value the cell cannot hold at all (not a number where one is needed).
  bool Refuse(const QString& place, const QString& reason);

  // Whether the results shown belong to the project as it is now.
  bool ResultsCurrent() const;

  PlannerDocument& document_;
  const Recalculator& recalculator_;
  NumberLocale locale_;

 private:
  void FollowRooms();
  void FollowLines();
  void RowsChanged(int first, int last);
  void ResultsChanged();
};
