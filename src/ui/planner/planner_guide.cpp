#include "ui/planner/planner_guide.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

// The guide is compiled into a static library, whose automatic resource registration the linker
// may drop; registering it here keeps it.
static void RegisterPlannerGuide() {
  Q_INIT_RESOURCE(planner_guide);
}

QDialog* ShowPlannerGuide(QWidget* parent) {
  auto* dialog = parent->findChild<QDialog*>(QStringLiteral("Guide"));
  if (dialog == nullptr) {
    RegisterPlannerGuide();
    dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("Guide"));
    dialog->setWindowTitle(QStringLiteral("Руководство"));
    auto* layout = new QVBoxLayout(dialog);
    auto* text = new QTextBrowser(dialog);
    text->setObjectName(QStringLiteral("GuideText"));
    text->setAccessibleName(QStringLiteral("Руководство"));
    QFile file(QStringLiteral(":/planner/planner_guide.html"));
    text->setHtml(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                                 : QStringLiteral("Руководство недоступно."));
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Закрыть"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    layout->addWidget(buttons);
    dialog->resize(640, 560);
  }
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  return dialog;
}
