// Form1: the fixed window with its menu (About, Exit) and the tab control with the two pages.
// It only assembles; each page does its own work.
#pragma once

#include <QMainWindow>
#include <QWidget>
#include <string>

#include "core/numbers/number_locale.h"
#include "core/report/message_box.h"

class CoveragePage;
class LinePage;
class QTabWidget;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The window title, with its double blanks.
  static const char* const kCaption;

  MainWindow(MessageBox& messages, const NumberLocale& locale, const std::string& reportFolder,
             QWidget* parent = nullptr);

  CoveragePage* Coverage() const { return coverage_; }
  // The second page, built and started the first time it is asked for or its tab is opened.
  LinePage* Line();

 private:
  void BuildMenu();
  void ShowAbout();

  MessageBox& messages_;
  MessageCodes codes_;
  NumberLocale locale_;
  std::string reportFolder_;
  QTabWidget* tabs_ = nullptr;
  CoveragePage* coverage_ = nullptr;
  QWidget* lineHolder_ = nullptr;
  LinePage* line_ = nullptr;
};
