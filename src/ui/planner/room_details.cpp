#include "ui/planner/room_details.h"

RoomDetails::RoomDetails(QWidget* parent) : QTextBrowser(parent) {
  setObjectName(QStringLiteral("RoomDetails"));
  setAccessibleName(QStringLiteral("Проверка помещения"));
  setOpenLinks(false);
  Clear();
}

void RoomDetails::Show(const QString& room, const QStringList& lines, bool failing) {
  if (lines.isEmpty()) {
    Clear();
    return;
  }
  // Names and reasons are the project's and the core's texts: escaped, never read as markup.
  QString html = QStringLiteral("<p><b>%1</b></p>").arg(room.toHtmlEscaped());
  html += QStringLiteral("<p style=\"color:%1\">%2</p>")
              .arg(failing ? QStringLiteral("#b00000") : QStringLiteral("#007000"),
                   lines.first().toHtmlEscaped());
  for (qsizetype i = 1; i < lines.size(); ++i) {
    html += QStringLiteral("<p>%1</p>").arg(lines[i].toHtmlEscaped());
  }
  setHtml(html);
}

void RoomDetails::Clear() {
  setPlainText(QStringLiteral("Выберите помещение в таблице."));
}
