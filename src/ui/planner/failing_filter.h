// The "only what fails" view of a table: the rooms whose checks fail or whose calculation
// stopped, the checks not met. The tables tell a failing row by kFailingRole; with the filter
// off every row passes.
#pragma once

#include <QSortFilterProxyModel>

// A bool on every cell of a row: whether what the row shows keeps the project from being done.
inline constexpr int kFailingRole = Qt::UserRole + 3;

class FailingFilter : public QSortFilterProxyModel {
  Q_OBJECT
 public:
  explicit FailingFilter(QObject* parent = nullptr);

  bool OnlyFailing() const { return onlyFailing_; }
  void SetOnlyFailing(bool only);

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  bool onlyFailing_ = false;
};
