// The page "Расчет звукового давления". Data flow: the calculate button copies the controls' texts
// into CoverageTexts, the core's ParseCoverage turns them into numbers or a stop, ComputeCoverage
// the numbers into a result, and the page writes it (area caption, warnings, then the stop or the
// four results). Picks, keys and start-up ask the
// core's rules (coverage_rules.h, coverage_startup.h) and apply what they say; printing hands the
// report lines to the core's PrintReport. Layout and start-up: coverage_page_layout.cpp; the
// handlers: coverage_page_handlers.cpp.
#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "core/coverage/coverage_parse.h"
#include "core/coverage/coverage_report.h"
#include "core/coverage/coverage_rules.h"
#include "core/coverage/coverage_state.h"
#include "core/numbers/number_locale.h"
#include "core/report/message_box.h"

class ListBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

class CoveragePage : public QWidget {
  Q_OBJECT
 public:
  CoveragePage(MessageBox& messages, MessageCodes& codes, const NumberLocale& locale,
               const std::string& reportFolder, QWidget* parent = nullptr);

  // The page's part of the window's load handler.
  void Load();

  // The window-level values of the page, as the last calculation and start-up left them.
  const CoverageState& State() const { return state_; }

 private:
  // Building the controls in their places (coverage_page_layout.cpp).
  void BuildControls();
  void BuildSpeakerFrame(QGroupBox* inputs);
  void BuildManualFrame(QGroupBox* inputs);
  void BuildRoomFrame(QGroupBox* inputs);
  void BuildAttenuationFrame();
  void BuildOutputFrame();
  void OrderTabStops();
  void ConnectHandlers();

  // Handlers.
  void CmbGClick();
  void CmbGnClick();
  void CmbOnClick();
  void Opt_1Click();
  void OptTypeClick(MountType type);
  void Timer1Timer();
  void CmdRklClick();
  void CmdZClick();
  void CmdPchClick();
  void CmdSprClick();

  // Empties LblPd, LblD, LblS and LblKs; the attenuation stays.
  void ClearCoverageResults();
  void ApplyStop(const CoverageStop& stop);
  void ChooseOnly(QRadioButton* chosen, bool chooseFirst);
  void SetHeightCaption(const QString& caption);
  void SetDirectivityCaption(const QString& caption);
  QWidget* ControlOf(CoverageField field) const;
  QLineEdit* BoxOf(CoverageBox box) const;
  CoverageTexts CollectInputs() const;
  MountType CurrentMount() const;

  MessageBox& messages_;
  MessageCodes& codes_;
  NumberLocale locale_;
  std::string reportFolder_;  // the folder Dir1 stands for
  CoverageState state_;
  CoverageReportTexts printed_;  // of the last completed calculation

  ListBox* cmbG_ = nullptr;
  QLineEdit* txtPv_ = nullptr;
  QLineEdit* txtPd_ = nullptr;
  std::array<QRadioButton*, 3> opt_1_{};     // the power tap "1", "1/2", "1/3"
  std::array<QRadioButton*, 4> optMount_{};  // Opt1 to Opt4
  QLabel* label23_ = nullptr;
  ListBox* cmbGn_ = nullptr;
  ListBox* cmbDv_ = nullptr;
  ListBox* cmbUN_ = nullptr;
  ListBox* cmbUPS_ = nullptr;
  ListBox* cmbVP_ = nullptr;
  QLabel* label3_ = nullptr;
  QLineEdit* txtH_ = nullptr;
  QLineEdit* txtL_ = nullptr;
  QLineEdit* txtW_ = nullptr;
  QLabel* lblSr_ = nullptr;
  ListBox* cmbOn_ = nullptr;
  QLineEdit* txtN_ = nullptr;
  QLineEdit* txtDln_ = nullptr;
  QLabel* lblZat_ = nullptr;
  QPushButton* cmdZ_ = nullptr;
  QPushButton* cmdRkl_ = nullptr;
  QPushButton* cmdPch_ = nullptr;
  QPushButton* cmdSpr_ = nullptr;
  QLabel* lblPd_ = nullptr;
  QLabel* lblD_ = nullptr;
  QLabel* lblS_ = nullptr;
  QLabel* lblKs_ = nullptr;
  QTimer* timer1_ = nullptr;
};
