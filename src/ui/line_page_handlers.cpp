// The second page's handlers: list picks, options, key filters, the calculation, the report and
// the help box.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/line/line_compute.h"
#include "core/line/line_parse.h"
#include "core/line/line_report.h"
#include "core/line/line_rules.h"
#include "core/numbers/numbers.h"
#include "core/report/report_print.h"
#include "ui/line_page.h"
#include "ui/put_back.h"
#include "ui/widgets.h"

void LinePage::ConnectHandlers() {
  connect(cmdRS_, &QPushButton::clicked, this, &LinePage::CmdRSClick);
  connect(cmdP_, &QPushButton::clicked, this, &LinePage::CmdPClick);
  connect(cmdHlp_, &QPushButton::clicked, this, &LinePage::CmdHlpClick);
  connect(cmbD_, &ListBox::Click, this, &LinePage::CmbDClick);
  connect(cmbDD_, &ListBox::Click, this, &LinePage::CmbDDClick);
  connect(cmbT_, &ListBox::Click, this, &LinePage::ClearLineResults);
  connect(cmbN_, &ListBox::Click, this, &LinePage::ClearLineResults);
  connect(cmb1_, &ListBox::Click, this, &LinePage::ClearLineResults);
  connect(cmbZ_, &ListBox::Click, this, &LinePage::CmbZClick);
  connect(cmbP_, &ListBox::Click, this, &LinePage::CmbPClick);

  // An option's Click runs whenever it becomes chosen, by the user or from code, to its end.
  const auto onChosen = [this](QRadioButton* option, void (LinePage::*handler)()) {
    connect(option, &QRadioButton::toggled, this, [this, handler](bool chosen) {
      if (chosen) {
        (this->*handler)();
      }
    });
  };
  onChosen(option1_, &LinePage::Option1Click);
  onChosen(option2_, &LinePage::Option2Click);
  onChosen(optZ_, &LinePage::OptZClick);
  onChosen(optP_, &LinePage::OptPClick);

  const auto clear = [this] { ClearLineResults(); };
  new KeyFilter(txtDl_, kLineBoxKeys, locale_, clear);
  new KeyFilter(txtK_, kLineBoxKeys, locale_, clear);
}

void LinePage::ClearLineResults() {
  lblP_->clear();
  lblSp_->clear();
  lblI_->clear();
  lblN_->clear();
  lblU_->clear();
  lblPt_->clear();
}

void LinePage::CmbDClick() {
  state_.Picks.MaterialIndex = cmbD_->currentIndex();
  ClearLineResults();
  if (!HasTableNorm(state_.Picks.MaterialIndex)) {
    option1_->setChecked(true);
  }
}

void LinePage::CmbDDClick() {
  state_.Picks.SectionIndex = cmbDD_->currentIndex();
  ClearLineResults();
}

// The impedance and power lists are paired by position, whether the other one is enabled or not.
void LinePage::CmbZClick() {
  cmbP_->setEditText(cmbP_->itemText(cmbZ_->currentIndex()));
  ClearLineResults();
}

void LinePage::CmbPClick() {
  cmbZ_->setEditText(cmbZ_->itemText(cmbP_->currentIndex()));
  ClearLineResults();
}

void LinePage::Option1Click() {
  state_.Picks.NormFromTable = false;
  cmb1_->setEnabled(true);
  ClearLineResults();
}

void LinePage::Option2Click() {
  if (HasTableNorm(state_.Picks.MaterialIndex)) {
    state_.Picks.NormFromTable = true;
    cmb1_->setEnabled(false);
    ClearLineResults();
    return;
  }
  option1_->setChecked(true);
  messages_.ShowMessage(kTableNormOnlyMessage);
}

void LinePage::OptZClick() {
  cmbZ_->setEnabled(true);
  cmbP_->setEnabled(false);
  ClearLineResults();
}

void LinePage::OptPClick() {
  cmbP_->setEnabled(true);
  cmbZ_->setEnabled(false);
  ClearLineResults();
}

QWidget* LinePage::ControlOf(LineField field) const {
  switch (field) {
    case LineField::Length:
      return txtDl_;
    case LineField::Section:
      return cmbDD_;
    case LineField::Temperature:
      return cmbT_;
    case LineField::Voltage:
      return cmbN_;
    case LineField::Norm:
      return cmb1_;
    case LineField::Impedance:
      return cmbZ_;
    case LineField::Power:
      return cmbP_;
    case LineField::Quantity:
      return txtK_;
    case LineField::None:
      break;
  }
  return nullptr;
}

void LinePage::CmdRSClick() {
  LineTexts in;
  in.Length = txtDl_->text().toStdString();
  in.Section = cmbDD_->currentText().toStdString();
  in.Temperature = cmbT_->currentText().toStdString();
  in.Voltage = cmbN_->currentText().toStdString();
  in.Norm = cmb1_->currentText().toStdString();
  in.Impedance = cmbZ_->currentText().toStdString();
  in.Power = cmbP_->currentText().toStdString();
  in.Quantity = txtK_->text().toStdString();
  in.ByImpedance = optZ_->isChecked();
  state_.LineCalcDone = false;
  const LineParse parsed = ParseLine(in, state_.Picks, locale_);
  const std::optional<LineResult> result =
      parsed.Stopped ? std::nullopt : std::optional(ComputeLine(parsed.Values));
  const std::optional<LineStop>& stop = parsed.Stopped ? parsed.Stopped : result->Stopped;
  if (stop) {
    messages_.ShowMessage(stop->Message);
    PutBackAndFocus(ControlOf(stop->Field), stop->PutBack);
    return;
  }
  const LineResult& r = *result;
  lblU_->setText(QString::fromStdString(FormatFixed(r.ResistivityOhmMm2PerM, 4, locale_)));
  lblSp_->setText(QString::fromStdString(FormatFixed(r.WireResistanceOhm, 4, locale_)));
  lblI_->setText(QString::fromStdString(FormatFixed(r.MaxCurrentA, 2, locale_)));
  lblP_->setText(QString::fromStdString(FormatFixed(r.MaxPowerW, 2, locale_)));
  lblN_->setText(QString::fromStdString(FormatFixed(r.LoadNormA, 2, locale_)));
  lblPt_->setText(QString::fromStdString(FormatFixed(r.LossPercent, 2, locale_)));
  state_.Values = parsed.Values;
  state_.Result = r;
  state_.LineCalcDone = true;
  printed_ = {cmbD_->currentText().toStdString()};
}

void LinePage::CmdPClick() {
  if (state_.LineCalcDone) {
    state_.ReportFolder = reportFolder_;
  }
  PrintReport(messages_, codes_, state_.LineCalcDone, state_.ReportFolder, kLineReportFile,
              [this] { return LineReportLines(state_.Values, state_.Result, printed_, locale_); });
}

void LinePage::CmdHlpClick() {
  codes_.MsgCode = messages_.ShowMessage(LineHelpText(), kLineHelpTitle);
}
