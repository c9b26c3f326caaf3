// The planner window's dialogs for tests: every message is recorded, every question and file
// dialog answers from a script, and the print dialog is never shown.
#pragma once

#include <QPrinter>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "ui/planner/planner_prompts.h"

class RecordingPlannerPrompts : public PlannerPrompts {
 public:
  QStringList Errors;
  QStringList SaveQuestions;           // the file names asked about
  std::deque<SaveAnswer> SaveAnswers;  // when they run out: Cancel
  std::deque<QString> Paths;           // answers of the file and folder dialogs; then: cancel
  // Where the print dialog sends the pages: a PDF file in place of a printer; empty: cancel.
  QString PrintTo;
  // Where the preview's sheets are painted: a PDF file standing in for the preview window; empty:
  // the preview is counted but nothing is painted.
  QString PreviewTo;
  int Previews = 0;
  QStringList LongRunQuestions;
  std::deque<bool> LongRunAnswers;  // when they run out: decline

  void ShowError(const QString& text) override { Errors << text; }
  SaveAnswer AskSaveChanges(const QString& fileName) override {
    SaveQuestions << fileName;
    return Next(SaveAnswers, SaveAnswer::Cancel);
  }
  QString OpenFileName(const QString&) override { return Next(Paths, QString()); }
  QString SaveFileName(const QString&) override { return Next(Paths, QString()); }
  QString ExportFileName(const QString&, const QString&) override { return Next(Paths, QString()); }
  QString ExportFolder(const QString&) override { return Next(Paths, QString()); }
  // What the settings dialog returns: the texts it was given, changed by this; none: cancel.
  std::function<void(SettingsTexts&)> Settings;
  bool EditSettings(SettingsTexts& texts) override {
    if (!Settings) {
      return false;
    }
    Settings(texts);
    return true;
  }
  bool AskLongRun(const QString& why) override {
    LongRunQuestions << why;
    return Next(LongRunAnswers, false);
  }
  void ShowPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override {
    ++Previews;
    if (!PreviewTo.isEmpty()) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(PreviewTo);
      paint(printer);
    }
  }
  bool SetUpPrinter(QPrinter& printer) override {
    if (PrintTo.isEmpty()) {
      return false;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(PrintTo);
    return true;
  }

 private:
  template <typename T>
  static T Next(std::deque<T>& answers, T otherwise) {
    if (answers.empty()) {
      return otherwise;
    }
    T answer = answers.front();
    answers.pop_front();
    return answer;
  }
};
