// The pane beside the plan that tells the chosen room's verdict in full: what the narrow verdict
// column of the rooms table only names by its clause, with every check's figures and the
// calculation's warnings.
#pragma once

#include <QTextBrowser>

class RoomDetails : public QTextBrowser {
  Q_OBJECT
 public:
  explicit RoomDetails(QWidget* parent = nullptr);

  // `lines` as the rooms model words them, the verdict first; none: no results for the room yet.
  void Show(const QString& room, const QStringList& lines, bool failing);
  void Clear();
};
