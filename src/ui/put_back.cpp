#include "ui/put_back.h"

#include <QLineEdit>

#include "ui/widgets.h"

void PutBackAndFocus(QWidget* control, const std::optional<std::string>& text) {
  if (control == nullptr) {
    return;
  }
  if (text) {
    const QString put = QString::fromStdString(*text);
    if (auto* list = qobject_cast<ListBox*>(control)) {
      list->setEditText(put);
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
      box->setText(put);
    }
  }
  if (control->isEnabled()) {
    control->setFocus();
  }
}
