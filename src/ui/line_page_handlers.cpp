// The second page's handlers: list picks, options, key filters, the calculation, the report and
// the help box.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/line/line_report.h"
#include "core/line/line_rules.h"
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
  state_.MaterialIndex = static_cast<std::int16_t>(cmbD_->currentIndex());
  ClearLineResults();
  if (!HasTableNorm(state_.MaterialIndex)) {
    option1_->setChecked(true);
  }
}

void LinePage::CmbDDClick() {
  state_.SectionIndex = static_cast<std::int16_t>(cmbDD_->currentIndex());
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
  state_.NormFromTable = false;
  cmb1_->setEnabled(true);
  ClearLineResults();
}

void LinePage::Option2Click() {
  if (HasTableNorm(state_.MaterialIndex)) {
    state_.NormFromTable = true;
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

QWidget* LinePage::ControlOf(LineControl control) const {
  switch (control) {
    case LineControl::TxtDl:
      return txtDl_;
    case LineControl::CmbDD:
      return cmbDD_;
    case LineControl::CmbT:
      return cmbT_;
    case LineControl::CmbN:
      return cmbN_;
    case LineControl::Cmb1:
      return cmb1_;
    case LineControl::CmbZ:
      return cmbZ_;
    case LineControl::CmbP:
      return cmbP_;
    case LineControl::TxtK:
      return txtK_;
    case LineControl::None:
      break;
  }
  return nullptr;
}

void LinePage::CmdRSClick() {
  LineInputs in;
  in.TxtDl = txtDl_->text().toStdString();
  in.CmbDD = cmbDD_->currentText().toStdString();
  in.CmbT = cmbT_->currentText().toStdString();
  in.CmbN = cmbN_->currentText().toStdString();
  in.Cmb1 = cmb1_->currentText().toStdString();
  in.CmbZ = cmbZ_->currentText().toStdString();
  in.CmbP = cmbP_->currentText().toStdString();
  in.TxtK = txtK_->text().toStdString();
  in.OptZ = optZ_->isChecked();
  const LineOutcome out = CalculateLine(state_, in, locale_);
  if (out.Stopped) {
    messages_.ShowMessage(out.Stopped->Message);
    PutBackAndFocus(ControlOf(out.Stopped->Control), out.Stopped->PutBack);
    return;
  }
  lblU_->setText(QString::fromStdString(out.Captions.LblU));
  lblSp_->setText(QString::fromStdString(out.Captions.LblSp));
  lblI_->setText(QString::fromStdString(out.Captions.LblI));
  lblP_->setText(QString::fromStdString(out.Captions.LblP));
  lblN_->setText(QString::fromStdString(out.Captions.LblN));
  lblPt_->setText(QString::fromStdString(out.Captions.LblPt));
  printed_ = LineReportTextsOf(state_, cmbD_->currentText().toStdString());
}

void LinePage::CmdPClick() {
  if (state_.LineCalcDone) {
    state_.ReportFolder = reportFolder_;
  }
  PrintReport(messages_, codes_, state_.LineCalcDone, state_.ReportFolder, kLineReportFile,
              [this] { return LineReportLines(state_, printed_, locale_); });
}

void LinePage::CmdHlpClick() {
  codes_.MsgCode = messages_.ShowMessage(LineHelpText(), kLineHelpTitle);
}
