// The planner window's dialogs: QMessageBox with Russian buttons, QFileDialog, QPrintDialog.
#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/planner/planner_prompts.h"

class QtPlannerPrompts : public PlannerPrompts {
 public:
  explicit QtPlannerPrompts(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  void ShowError(const QString& text) override;
  SaveAnswer AskSaveChanges(const QString& fileName) override;
  QString OpenFileName(const QString& folder) override;
  QString SaveFileName(const QString& suggested) override;
  QString ExportFileName(const QString& suggested, const QString& filter) override;
  QString ExportFolder(const QString& folder) override;
  bool EditSettings(SettingsTexts& texts) override;
  bool SetUpPrinter(QPrinter& printer) override;
  void ShowPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override;
  bool AskLongRun(const QString& why) override;

 private:
  QPointer<QWidget> parent_;
};
