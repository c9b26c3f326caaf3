// Start-up and the handlers of the page "Расчет звукового давления". Each handler runs to its end
// on the window's thread; the rules it applies come from the core.
#include "ui/coverage_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "core/coverage/coverage_attenuation.h"
#include "core/coverage/coverage_compute.h"
#include "core/coverage/coverage_help.h"
#include "core/coverage/coverage_level.h"
#include "core/coverage/coverage_lists.h"
#include "core/coverage/coverage_report.h"
#include "core/coverage/coverage_rules.h"
#include "core/numbers/numbers.h"
#include "core/report/report_print.h"
#include "ui/common/text_conversion.h"
#include "ui/put_back.h"
#include "ui/widgets.h"

namespace {

std::string Text(const QString& text) {
  return text.toStdString();
}

void Unlock(QLineEdit* box) {
  SetBoxBackground(box, SystemColorOf(SystemColor::WindowBackground));
  box->setReadOnly(false);
}

void LockGrey(QLineEdit* box) {
  SetBoxBackground(box, kLightGrey);
  box->setReadOnly(true);
}

}  // namespace

void CoveragePage::ConnectHandlers() {
  connect(cmbG_, &ListBox::Click, this, &CoveragePage::CmbGClick);
  connect(cmbGn_, &ListBox::Click, this, &CoveragePage::CmbGnClick);
  for (ListBox* list : {cmbDv_, cmbUN_, cmbUPS_, cmbVP_}) {
    connect(list, &ListBox::Click, this, &CoveragePage::ClearCoverageResults);
  }
  connect(cmbOn_, &ListBox::Click, this, &CoveragePage::CmbOnClick);

  // An option's Click runs whenever it becomes chosen, by the user or by code, and runs to its end
  // before the code that chose it goes on.
  for (QRadioButton* tap : opt_1_) {
    connect(tap, &QRadioButton::toggled, this, [this](bool checked) {
      if (checked) {
        Opt_1Click();
      }
    });
  }
  const MountType types[] = {MountType::Ceiling, MountType::Wall, MountType::RoundHorn,
                             MountType::SquareHorn};
  for (int i = 0; i < 4; ++i) {
    const MountType type = types[i];
    connect(optMount_[i], &QRadioButton::toggled, this, [this, type](bool checked) {
      if (checked) {
        OptTypeClick(type);
      }
    });
  }

  connect(timer1_, &QTimer::timeout, this, &CoveragePage::Timer1Timer);

  for (const CoverageKeyRule& rule : CoverageKeyRules()) {
    new KeyFilter(BoxOf(rule.Box), rule.Accepts, locale_, [this, action = rule.Action] {
      switch (action) {
        case KeyAction::ClearResults:
          ClearCoverageResults();
          break;
        case KeyAction::ArmAreaTimer:
          // Arming an armed timer keeps its countdown: the area follows at most 500 ms after
          // the first of several keys.
          if (!timer1_->isActive()) {
            timer1_->start();
          }
          ClearCoverageResults();
          break;
        case KeyAction::ClearAttenuation:
          lblZat_->clear();
          break;
      }
    });
  }

  connect(cmdRkl_, &QPushButton::clicked, this, &CoveragePage::CmdRklClick);
  connect(cmdZ_, &QPushButton::clicked, this, &CoveragePage::CmdZClick);
  connect(cmdPch_, &QPushButton::clicked, this, &CoveragePage::CmdPchClick);
  connect(cmdSpr_, &QPushButton::clicked, this, &CoveragePage::CmdSprClick);
}

void CoveragePage::ClearCoverageResults() {
  lblPd_->clear();
  lblD_->clear();
  lblS_->clear();
  lblKs_->clear();
}

void CoveragePage::CmbGClick() {
  const int i = cmbG_->currentIndex();
  const std::optional<SpeakerPick> pick =
      PickSpeaker(state_, i, cmbG_->count(), Text(cmbG_->itemText(i)));
  if (!pick) {
    return;
  }
  if (pick->Power) {
    txtPv_->setText(ToQString(*pick->Power));
  }
  if (pick->Sens) {
    txtPd_->setText(ToQString(*pick->Sens));
  }
  if (pick->Manual) {
    Unlock(txtPv_);
    txtPv_->setFocus();
    Unlock(txtPd_);
    for (QRadioButton* option : optMount_) {
      option->setEnabled(true);
    }
  } else if (pick->Mount) {
    ChooseOnly(optMount_[static_cast<int>(*pick->Mount)], pick->ChooseBeforeEnable);
    LockGrey(txtPv_);
    LockGrey(txtPd_);
  }
  ClearCoverageResults();
}

void CoveragePage::ChooseOnly(QRadioButton* chosen, bool chooseFirst) {
  if (chooseFirst) {
    chosen->setChecked(true);
    chosen->setEnabled(true);
  } else {
    chosen->setEnabled(true);
    chosen->setChecked(true);
  }
  for (QRadioButton* option : optMount_) {
    if (option != chosen) {
      option->setEnabled(false);
    }
  }
}

void CoveragePage::CmbGnClick() {
  ClearCoverageResults();
  if (optMount_[static_cast<int>(MountType::RoundHorn)]->isChecked()) {
    // The round horn's vertical angle follows the horizontal one.
    cmbDv_->setEditText(cmbGn_->currentText());
  }
}

void CoveragePage::CmbOnClick() {
  const std::optional<RoomPick> pick = PickRoom(cmbOn_->currentIndex());
  if (!pick) {
    return;
  }
  if (pick->Open) {
    Unlock(txtN_);
    txtN_->setFocus();
  } else {
    LockGrey(txtN_);
  }
  txtN_->setText(ToQString(pick->Noise));
  ClearCoverageResults();
}

void CoveragePage::Opt_1Click() {
  ClearCoverageResults();
  lblZat_->clear();
}

void CoveragePage::OptTypeClick(MountType type) {
  const MountLook& look = MountLookOf(type);
  SetHeightCaption(ToQString(look.HeightCaption));
  SetDirectivityCaption(ToQString(look.DirectivityCaption));
  ClearCoverageResults();
  cmbGn_->setEditText(ToQString(look.DirAngle));
  cmbDv_->setEditText(ToQString(look.VertAngle));
  if (look.Tilt) {
    cmbUN_->setEditText(ToQString(*look.Tilt));
  }
  cmbDv_->setEnabled(look.VertOpen);
  cmbUN_->setEnabled(look.TiltOpen);
}

void CoveragePage::Timer1Timer() {
  // A product out of the range of a double shows no area; the calculation reports the sizes.
  lblSr_->setText(ToQString(RoomAreaOf(Text(txtL_->text()), Text(txtW_->text()), locale_).Caption));
  timer1_->stop();
}

MountType CoveragePage::CurrentMount() const {
  for (int i = 0; i < 4; ++i) {
    if (optMount_[i]->isChecked()) {
      return static_cast<MountType>(i);
    }
  }
  return MountType::Ceiling;
}

CoverageTexts CoveragePage::CollectInputs() const {
  CoverageTexts in;
  in.Directivity = Text(cmbGn_->currentText());
  in.Vertical = Text(cmbDv_->currentText());
  in.Tilt = Text(cmbUN_->currentText());
  in.Overlap = Text(cmbUPS_->currentText());
  in.ListeningHeight = Text(cmbVP_->currentText());
  in.Power = Text(txtPv_->text());
  in.Sensitivity = Text(txtPd_->text());
  in.Noise = Text(txtN_->text());
  in.MountHeight = Text(txtH_->text());
  in.Length = Text(txtL_->text());
  in.Width = Text(txtW_->text());
  for (int i = 0; i < 3; ++i) {
    if (opt_1_[i]->isChecked()) {
      in.Tap = TapOfPlace(i + 1);
    }
  }
  in.Mount = CurrentMount();
  return in;
}

QLineEdit* CoveragePage::BoxOf(CoverageBox box) const {
  switch (box) {
    case CoverageBox::Power:
      return txtPv_;
    case CoverageBox::Sensitivity:
      return txtPd_;
    case CoverageBox::MountHeight:
      return txtH_;
    case CoverageBox::Length:
      return txtL_;
    case CoverageBox::Width:
      return txtW_;
    case CoverageBox::Noise:
      return txtN_;
    case CoverageBox::Distance:
      return txtDln_;
  }
  return txtPv_;
}

QWidget* CoveragePage::ControlOf(CoverageField field) const {
  switch (field) {
    case CoverageField::None:
      return nullptr;
    case CoverageField::Directivity:
      return cmbGn_;
    case CoverageField::Vertical:
      return cmbDv_;
    case CoverageField::Tilt:
      return cmbUN_;
    case CoverageField::Overlap:
      return cmbUPS_;
    case CoverageField::ListeningHeight:
      return cmbVP_;
    case CoverageField::Power:
      return txtPv_;
    case CoverageField::Sensitivity:
      return txtPd_;
    case CoverageField::Noise:
      return txtN_;
    case CoverageField::MountHeight:
      return txtH_;
    case CoverageField::Length:
      return txtL_;
    case CoverageField::Width:
      return txtW_;
  }
  return nullptr;
}

void CoveragePage::CmdRklClick() {
  state_.CalcDone = false;
  const CoverageParse parsed = ParseCoverage(CollectInputs(), locale_);
  if (parsed.Stopped) {
    ApplyStop(*parsed.Stopped);
    return;
  }
  CoverageResult result = ComputeCoverage(parsed.Values);
  // The area caption comes first, even when a later step stops; an area beyond the range of
  // numbers empties it.
  if (result.AreaReached) {
    lblSr_->setText(result.RoomAreaM2 ? ToQString(FormatNumber(*result.RoomAreaM2, locale_))
                                      : QString());
  }
  for (const std::string& warning : result.Warnings) {
    messages_.ShowMessage(warning);
  }
  if (result.Stopped) {
    ApplyStop(*result.Stopped);
    return;
  }
  lblPd_->setText(ToQString(FormatNumber(result.LevelDb, locale_)));
  lblD_->setText(ToQString(FormatNumber(result.ShownRangeM(), locale_)));
  lblS_->setText(ToQString(FormatNumber(result.CoveredAreaM2, locale_)));
  lblKs_->setText(ToQString(FormatNumber(result.Count, locale_)));
  state_.Values = parsed.Values;
  state_.Result = std::move(result);
  state_.CalcDone = true;
  printed_ = {Text(cmbG_->currentText()), Text(cmbOn_->currentText()), parsed.Values.Mount};
}

void CoveragePage::ApplyStop(const CoverageStop& stop) {
  messages_.ShowMessage(stop.Message);
  PutBackAndFocus(ControlOf(stop.Field), stop.PutBack);
  ClearCoverageResults();
  lblZat_->clear();
}

void CoveragePage::CmdZClick() {
  const AttenuationOutcome outcome = Attenuate(Text(txtDln_->text()), locale_);
  if (outcome.Message) {
    messages_.ShowMessage(*outcome.Message);
    txtDln_->setFocus();
    lblZat_->clear();
    return;
  }
  lblZat_->setText(ToQString(outcome.Caption));
}

void CoveragePage::CmdPchClick() {
  PrintReport(messages_, codes_, state_.CalcDone, reportFolder_, kCoverageReportFile, [this] {
    return CoverageReportLines(state_.Values, state_.Result, printed_, locale_);
  });
}

void CoveragePage::CmdSprClick() {
  messages_.ShowMessage(CoverageHelpText(), kCoverageHelpTitle);
}
