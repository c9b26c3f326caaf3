// What the rooms and lines tables share: a Qt model over a part of the open project and its
// newest results. An edit builds the changed project, the core's validation decides whether it is
// taken, and a taken edit goes onto the undo stack; a refused one is reported with the core's
// message and changes nothing.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include "core/numbers/number_locale.h"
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

  ProjectTableModel(PlannerDocument& document, const Recalculator& recalculator,
                    const NumberLocale& locale, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : rows_;
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 signals:
  // An edit was not taken; the text says why, in the core's words.
  void EditRefused(const QString& message);

 protected:
  virtual QStringList Headers() const = 0;
  // The rows the part of the project shown has.
  virtual int RowsOf(const planner::Project& project) const = 0;

  // Puts `candidate` on the undo stack when the core accepts it; otherwise reports the fault as
  // "<place>: <reason>" and returns false.
  bool Commit(const QString& what, const planner::Project& candidate, const QString& place);
  // Reports a value the cell cannot hold at all (not a number where one is needed).
  bool Refuse(const QString& place, const QString& reason);

  // Whether the results shown belong to the project as it is now.
  bool ResultsCurrent() const;

  // Takes the project's rows afresh: a reset when their number changed, new data otherwise. The
  // derived model calls it once it is built, and it runs after every change of the project.
  void Sync();

  PlannerDocument& document_;
  const Recalculator& recalculator_;
  NumberLocale locale_;

 private:
  void ResultsChanged();

  int rows_ = 0;
};
