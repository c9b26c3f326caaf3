#include "ui/planner/qt_planner_prompts.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>

#include "core/planner/model/choice_names.h"
#include "core/planner/model/rule_sets.h"
#include "ui/common/text_conversion.h"
#include "ui/planner/planner_files.h"

namespace {

const QString kTitle = QStringLiteral("Планировщик озвучивания");

QString ProjectFilter() {
  return QStringLiteral("Проекты (*.%1 *.json);;Все файлы (*)").arg(PlannerFiles::kExtension);
}

}  // namespace

void QtPlannerPrompts::ShowError(const QString& text) {
  QMessageBox box(QMessageBox::Warning, kTitle, text, QMessageBox::Ok, parent_.data());
  box.setTextFormat(Qt::PlainText);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
  box.exec();
}

PlannerPrompts::SaveAnswer QtPlannerPrompts::AskSaveChanges(const QString& fileName) {
  QMessageBox box(QMessageBox::Question, kTitle,
                  QStringLiteral("Сохранить изменения в «%1»?").arg(fileName),
                  QMessageBox::NoButton, parent_.data());
  box.setTextFormat(Qt::PlainText);
  QPushButton* save = box.addButton(QStringLiteral("&Сохранить"), QMessageBox::AcceptRole);
  QPushButton* discard =
      box.addButton(QStringLiteral("&Не сохранять"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) {
    return SaveAnswer::Save;
  }
  if (box.clickedButton() == discard) {
    return SaveAnswer::Discard;
  }
  return SaveAnswer::Cancel;
}

bool QtPlannerPrompts::AskLongRun(const QString& why) {
  QMessageBox box(QMessageBox::Question, kTitle, why, QMessageBox::NoButton, parent_.data());
  box.setTextFormat(Qt::PlainText);
  QPushButton* start = box.addButton(QStringLiteral("&Начать расчет"), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  box.exec();
  return box.clickedButton() == start;
}

QString QtPlannerPrompts::OpenFileName(const QString& folder) {
  return QFileDialog::getOpenFileName(parent_.data(), QStringLiteral("Открыть проект"), folder,
                                      ProjectFilter());
}

QString QtPlannerPrompts::SaveFileName(const QString& suggested) {
  QFileDialog dialog(parent_.data(), QStringLiteral("Сохранить проект"), suggested,
                     ProjectFilter());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(PlannerFiles::kExtension);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return {};
  }
  return dialog.selectedFiles().constFirst();
}

QString QtPlannerPrompts::ExportFileName(const QString& suggested, const QString& filter) {
  return QFileDialog::getSaveFileName(parent_.data(), QStringLiteral("Экспорт"), suggested, filter);
}

QString QtPlannerPrompts::ExportFolder(const QString& folder) {
  return QFileDialog::getExistingDirectory(parent_.data(),
                                           QStringLiteral("Папка для файлов экспорта"), folder);
}

bool QtPlannerPrompts::EditSettings(SettingsTexts& texts) {
  QDialog dialog(parent_.data());
  dialog.setWindowTitle(QStringLiteral("Параметры проекта"));
  auto* form = new QFormLayout(&dialog);
  auto* name = new QLineEdit(texts.Name, &dialog);
  auto* rules = new QComboBox(&dialog);
  for (const planner::RuleSet& set : planner::RuleSets()) {
    rules->addItem(ToQString(set.Title), ToQString(set.Id));
  }
  rules->setCurrentIndex(std::max(0, rules->findData(texts.Rules)));
  auto* intelligibility = new QComboBox(&dialog);
  for (const planner::IntelligibilityChoice& choice : planner::IntelligibilityChoices()) {
    intelligibility->addItem(ToQString(choice.Name), ToQString(choice.Id));
  }
  intelligibility->setCurrentIndex(std::max(0, intelligibility->findData(texts.Intelligibility)));
  auto* headroom = new QLineEdit(texts.Headroom, &dialog);
  auto* loss = new QLineEdit(texts.MaxLossPercent, &dialog);
  form->addRow(QStringLiteral("&Название:"), name);
  form->addRow(QStringLiteral("Нор&мы:"), rules);
  form->addRow(QStringLiteral("&Разборчивость:"), intelligibility);
  form->addRow(QStringLiteral("&Запас мощности усилителя:"), headroom);
  form->addRow(QStringLiteral("Допустимые &потери, %:"), loss);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("ОК"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  texts = {name->text(), rules->currentData().toString(), headroom->text(), loss->text(),
           intelligibility->currentData().toString()};
  return true;
}

bool QtPlannerPrompts::SetUpPrinter(QPrinter& printer) {
  QPrintDialog dialog(&printer, parent_.data());
  dialog.setWindowTitle(QStringLiteral("Печать отчёта"));
  return dialog.exec() == QDialog::Accepted;
}

void QtPlannerPrompts::ShowPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
  QPrintPreviewDialog dialog(&printer, parent_.data());
  dialog.setWindowTitle(QStringLiteral("Предварительный просмотр отчёта"));
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&paint](QPrinter* target) { paint(*target); });
  dialog.exec();
}
