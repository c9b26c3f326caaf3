#include "ui/planner/failing_filter.h"

FailingFilter::FailingFilter(QObject* parent) : QSortFilterProxyModel(parent) {
  // The verdicts change with every new set of results: the rows follow them.
  setDynamicSortFilter(true);
  setFilterRole(kFailingRole);
}

void FailingFilter::SetOnlyFailing(bool only) {
  if (only == onlyFailing_) {
    return;
  }
  onlyFailing_ = only;
  invalidateRowsFilter();
}

bool FailingFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  return !onlyFailing_ ||
         sourceModel()->index(sourceRow, 0, sourceParent).data(kFailingRole).toBool();
}
