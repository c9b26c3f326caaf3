// Every question the planner window asks in a dialog of its own: messages, the save question on
// closing, the file and folder dialogs, the print dialog and the print preview. The window has the
// Qt dialogs; tests give scripted answers, so no test opens a real modal dialog.
#pragma once

#include <QString>
#include <functional>

class QPrinter;

class PlannerPrompts {
 public:
  enum class SaveAnswer { Save, Discard, Cancel };

  // The project's own settings as the dialog shows them: texts, the rule set and the
  // intelligibility criteria by their ids (empty: none).
  struct SettingsTexts {
    QString Name;
    QString Rules;
    QString Headroom;
    QString MaxLossPercent;
    QString Intelligibility;
  };

  virtual ~PlannerPrompts() = default;

  virtual void ShowError(const QString& text) = 0;
  // "Сохранить", "Не сохранять" or "Отмена" for the unsaved changes of `fileName`.
  virtual SaveAnswer AskSaveChanges(const QString& fileName) = 0;
  // An empty text when the user cancels.
  virtual QString OpenFileName(const QString& folder) = 0;
  virtual QString SaveFileName(const QString& suggested) = 0;
  // A file for an export of the given kind ("PDF (*.pdf)") or a folder for one file per table.
  virtual QString ExportFileName(const QString& suggested, const QString& filter) = 0;
  virtual QString ExportFolder(const QString& folder) = 0;
  // The project's settings dialog, filled with `texts`; false when the user cancels.
  virtual bool EditSettings(SettingsTexts& texts) = 0;
  // The system's print dialog for `printer`; false when the user cancels.
  virtual bool SetUpPrinter(QPrinter& printer) = 0;
  // The report's sheets in a preview window, from which the user may also print them; `paint`
  // draws every sheet onto the printer it is handed (the preview's or the one chosen to print).
  virtual void ShowPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) = 0;
  // Whether to start a calculation that `why` says takes hours; false when the user declines.
  virtual bool AskLongRun(const QString& why) = 0;
};
