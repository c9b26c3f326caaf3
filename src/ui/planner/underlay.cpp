#include "ui/planner/underlay.h"

#include <utility>

PlanUnderlay::PlanUnderlay(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("PlanUnderlay"));
}

void PlanUnderlay::Set(planner::Underlay underlay, const QString& file) {
  underlay_ = std::move(underlay);
  file_ = file;
  emit Changed();
}

void PlanUnderlay::Clear() {
  underlay_ = {};
  file_.clear();
  emit Changed();
}
