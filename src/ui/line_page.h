// The page "Расчет сечения проводов и потерь в линии". Data flow: CmdRSClick copies the controls'
// texts into LineTexts, the core's ParseLine turns them into numbers or a stop, ComputeLine the
// numbers into a result or a stop, and the page writes the stop or the six results. Picks, options
// and keys apply the core's rules (line_rules.h); start-up writes the core's texts
// (line_startup.h); printing hands the report lines to the core's PrintReport. Layout and start-up:
// line_page_layout.cpp; the handlers: line_page_handlers.cpp.
#pragma once

#include <QWidget>
#include <string>

#include "core/line/line_parse.h"
#include "core/line/line_report.h"
#include "core/line/line_state.h"
#include "core/numbers/number_locale.h"
#include "core/report/message_box.h"

class ListBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class LinePage : public QWidget {
  Q_OBJECT
 public:
  LinePage(MessageBox& messages, MessageCodes& codes, const NumberLocale& locale,
           const std::string& reportFolder, QWidget* parent = nullptr);

  // The page's part of the window's load handler.
  void Load();

  const LineState& State() const { return state_; }

 private:
  void BuildInputFrame();
  void BuildOutputFrame();
  void OrderTabStops();
  void ConnectHandlers();

  // The handlers of the page's controls.
  void CmbDClick();
  void CmbDDClick();
  void CmbZClick();
  void CmbPClick();
  void Option1Click();
  void Option2Click();
  void OptZClick();
  void OptPClick();
  void CmdRSClick();
  void CmdPClick();
  void CmdHlpClick();

  // Empties the six result labels.
  void ClearLineResults();

  QWidget* ControlOf(LineField field) const;

  MessageBox& messages_;
  MessageCodes& codes_;
  NumberLocale locale_;
  std::string reportFolder_;
  LineState state_;
  LineReportTexts printed_;  // of the last completed calculation

  QGroupBox* frme1_ = nullptr;
  QGroupBox* frme2_ = nullptr;
  ListBox* cmbD_ = nullptr;
  ListBox* cmbDD_ = nullptr;
  ListBox* cmbT_ = nullptr;
  ListBox* cmbN_ = nullptr;
  ListBox* cmb1_ = nullptr;
  ListBox* cmbZ_ = nullptr;
  ListBox* cmbP_ = nullptr;
  QLineEdit* txtDl_ = nullptr;
  QLineEdit* txtK_ = nullptr;
  QRadioButton* option1_ = nullptr;
  QRadioButton* option2_ = nullptr;
  QRadioButton* optZ_ = nullptr;
  QRadioButton* optP_ = nullptr;
  QLabel* lblU_ = nullptr;
  QLabel* lblSp_ = nullptr;
  QLabel* lblN_ = nullptr;
  QLabel* lblI_ = nullptr;
  QLabel* lblP_ = nullptr;
  QLabel* lblPt_ = nullptr;
  QPushButton* cmdRS_ = nullptr;
  QPushButton* cmdP_ = nullptr;
  QPushButton* cmdHlp_ = nullptr;
};
