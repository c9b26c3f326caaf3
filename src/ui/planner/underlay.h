// The architect's plan kept under the rooms for the session: what the import read, in the
// storey's metres, with the file it came from. The plan and the storey's overview draw it in grey.
#pragma once

#include <QObject>
#include <QString>

#include "core/planner/import/plan_underlay.h"

class PlanUnderlay : public QObject {
  Q_OBJECT
 public:
  explicit PlanUnderlay(QObject* parent = nullptr);

  void Set(planner::Underlay underlay, const QString& file);
  void Clear();

  const planner::Underlay& Geometry() const { return underlay_; }
  bool Empty() const { return underlay_.Empty(); }
  const QString& File() const { return file_; }

 signals:
  void Changed();

 private:
  planner::Underlay underlay_;
  QString file_;
};
