// Start-up and the handlers of the page "Расчет звукового давления". Each handler runs to its end
// on the window's thread; the rules it applies come from the core.
#include "ui/coverage_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "core/coverage/coverage_catalogue.h"
#include "core/coverage/coverage_help.h"
#include "core/coverage/coverage_lists.h"
#include "core/coverage/coverage_report.h"
#include "core/numbers/numbers.h"
#include "core/report/report_print.h"
#include "ui/widgets.h"

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Text(const QString& text) {
  return text.toStdString();
}

template <typename Items>
QStringList ItemList(const Items& items) {
  QStringList list;
  for (const std::string_view item : items) {
    list << Text(item);
  }
  return list;
}

void Unlock(QLineEdit* box) {
  SetBoxBackground(box, SystemColorOf(SystemColor::WindowBackground));
  box->setReadOnly(false);
}

void LockGrey(QLineEdit* box) {
  SetBoxBackground(box, colors::kLightGrey);
  box->setReadOnly(true);
}

}  // namespace

CoveragePage::CoveragePage(MessageBox& messages, MessageCodes& codes, const NumberLocale& locale,
                           const std::string& reportFolder, QWidget* parent)
    : QWidget(parent),
      messages_(messages),
      codes_(codes),
      locale_(locale),
      reportFolder_(reportFolder) {
  BuildControls();
  ConnectHandlers();
}

void CoveragePage::ConnectHandlers() {
  connect(cmbG_, &ListBox::Click, this, &CoveragePage::PickSpeaker);
  connect(cmbGn_, &ListBox::Click, this, &CoveragePage::PickDirectivity);
  for (ListBox* list : {cmbDv_, cmbUN_, cmbUPS_, cmbVP_}) {
    connect(list, &ListBox::Click, this, &CoveragePage::ClearCoverageResults);
  }
  connect(cmbOn_, &ListBox::Click, this, &CoveragePage::PickRoomType);

  // An option's Click runs whenever it becomes chosen, by the user or by code, and runs to its end
  // before the code that chose it goes on.
  for (QRadioButton* tap : opt_1_) {
    connect(tap, &QRadioButton::toggled, this, [this](bool checked) {
      if (checked) {
        ChangePowerTap();
      }
    });
  }
  const MountType types[] = {MountType::Ceiling, MountType::Wall, MountType::RoundHorn,
                             MountType::SquareHorn};
  for (int i = 0; i < 4; ++i) {
    const MountType type = types[i];
    connect(optMount_[i], &QRadioButton::toggled, this, [this, type](bool checked) {
      if (checked) {
        ChangeMountType(type);
      }
    });
  }

  connect(timer1_, &QTimer::timeout, this, &CoveragePage::UpdateArea);

  const auto clear = [this] { ClearCoverageResults(); };
  const auto sizeChanged = [this] {
    // Arming an armed timer keeps its countdown: the area follows at most 500 ms after the
    // first of several keys.
    if (!timer1_->isActive()) {
      timer1_->start();
    }
    ClearCoverageResults();
  };
  new KeyFilter(txtPv_, KeyFilter::DigitsAndPoint(locale_), clear);
  new KeyFilter(txtPd_, KeyFilter::Digits(), clear);
  new KeyFilter(txtH_, KeyFilter::DigitsAndPoint(locale_), clear);
  new KeyFilter(txtL_, KeyFilter::DigitsAndPoint(locale_), sizeChanged);
  new KeyFilter(txtW_, KeyFilter::DigitsAndPoint(locale_), sizeChanged);
  new KeyFilter(txtN_, KeyFilter::Digits(), clear);
  new KeyFilter(txtDln_, KeyFilter::DigitsAndPoint(locale_), [this] { lblZat_->clear(); });

  connect(cmdRkl_, &QPushButton::clicked, this, &CoveragePage::CalculateCoverage);
  connect(cmdZ_, &QPushButton::clicked, this, &CoveragePage::ShowAttenuation);
  connect(cmdPch_, &QPushButton::clicked, this, &CoveragePage::PrintCoverageReport);
  connect(cmdSpr_, &QPushButton::clicked, this, &CoveragePage::ShowHelp);
}

void CoveragePage::Load() {
  lblSr_->setToolTip(QStringLiteral("Площадь помещения"));
  state_.CalcDone = false;
  txtPv_->setText(QStringLiteral("3"));
  txtPd_->setText(QStringLiteral("90"));
  txtN_->setText(QStringLiteral("70"));
  txtH_->setText(QStringLiteral("3"));
  txtL_->setText(QStringLiteral("6"));
  txtW_->setText(QStringLiteral("6"));
  lblSr_->setText(QStringLiteral("36"));
  txtDln_->setText(QStringLiteral("10"));

  // The tap "1" replaces the layout's "1/3"; choosing it runs the tap's Click.
  opt_1_[0]->setChecked(true);
  opt_1_[1]->setChecked(false);
  opt_1_[2]->setChecked(false);

  cmbDv_->setEnabled(false);
  cmbUN_->setEnabled(false);

  QStringList rooms;
  for (std::size_t i = 0; i < kRoomTypes; ++i) {
    rooms << Text(RoomTypes()[i].Name);
    state_.RoomNoise[i] = RoomTypes()[i].Noise;
  }
  cmbOn_->Fill(QStringLiteral("АВТОСТОЯНКА"), rooms);

  QStringList speakers;
  for (std::size_t i = 0; i < kCatalogueRows; ++i) {
    speakers << Text(Catalogue()[i].Name);
    state_.SpeakerTypes[i] = std::string(Catalogue()[i].Letter);
  }
  cmbG_->Fill(QStringLiteral("QL-12"), speakers);

  state_.DirAngleRad = 3.1415 / 2;
  state_.DirAngle = 90;
  cmbGn_->Fill(QStringLiteral("90"), ItemList(DirectivityItems()));
  state_.VertAngleRad = 3.1415 / 2;
  state_.VertAngle = 90;
  cmbDv_->Fill(QStringLiteral("90"), ItemList(DirectivityItems()));
  state_.TiltAngle = 0;
  cmbUN_->Fill(QStringLiteral("0"), ItemList(TiltItems()));
  state_.NoiseOverlap = 10;
  cmbUPS_->Fill(QStringLiteral("10"), ItemList(OverlapItems()));
  state_.ListenHeight = 150;
  cmbVP_->Fill(QStringLiteral("150"), ItemList(ListenHeightItems()));
}

void CoveragePage::ClearCoverageResults() {
  lblPd_->clear();
  lblD_->clear();
  lblS_->clear();
  lblKs_->clear();
}

void CoveragePage::PickSpeaker() {
  const int i = cmbG_->currentIndex();
  const int n = cmbG_->count();
  if (i < 0 || i >= n || static_cast<std::size_t>(i) >= state_.SpeakerTypes.size()) {
    return;
  }
  const std::string name = Text(cmbG_->itemText(i));
  if (i < n - 1) {
    if (const auto power = ModelPower(name)) {
      txtPv_->setText(QString::number(*power));
    }
    if (const auto sens = ModelSens(name)) {
      txtPd_->setText(QString::number(*sens));
    }
  }
  if (i == n - 1) {
    // A loudspeaker outside the catalogue: the user types its values and picks its type.
    Unlock(txtPv_);
    txtPv_->setFocus();
    Unlock(txtPd_);
    for (QRadioButton* option : optMount_) {
      option->setEnabled(true);
    }
  } else if (const auto type = MountTypeOfLetter(state_.SpeakerTypes[i])) {
    QRadioButton* chosen = optMount_[static_cast<int>(*type)];
    ChooseOnly(chosen, *type == MountType::Ceiling);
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

void CoveragePage::PickDirectivity() {
  ClearCoverageResults();
  if (optMount_[static_cast<int>(MountType::RoundHorn)]->isChecked()) {
    // The round horn's vertical angle follows the horizontal one.
    cmbDv_->setEditText(cmbGn_->currentText());
  }
}

void CoveragePage::PickRoomType() {
  const int i = cmbOn_->currentIndex();
  if (i < 0 || static_cast<std::size_t>(i) >= kRoomTypes) {
    return;
  }
  if (static_cast<std::size_t>(i) == kOtherRoomIndex) {
    Unlock(txtN_);
    txtN_->setFocus();
  } else {
    LockGrey(txtN_);
  }
  txtN_->setText(QString::number(state_.RoomNoise[i]));
  ClearCoverageResults();
}

void CoveragePage::ChangePowerTap() {
  ClearCoverageResults();
  lblZat_->clear();
}

void CoveragePage::ChangeMountType(MountType type) {
  const MountLook& look = MountLookOf(type);
  SetHeightCaption(Text(look.HeightCaption));
  SetDirectivityCaption(Text(look.DirectivityCaption));
  ClearCoverageResults();
  cmbGn_->setEditText(Text(look.DirAngle));
  cmbDv_->setEditText(Text(look.VertAngle));
  if (look.Tilt) {
    cmbUN_->setEditText(Text(*look.Tilt));
  }
  cmbDv_->setEnabled(look.VertOpen);
  cmbUN_->setEnabled(look.TiltOpen);
}

void CoveragePage::UpdateArea() {
  const double area = ParseLeadingNumber(Text(txtL_->text()), locale_) *
                      ParseLeadingNumber(Text(txtW_->text()), locale_);
  // A product out of the range of a double shows no area; the calculation reports the sizes.
  lblSr_->setText(Text(FormatNumber(area, locale_)));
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

CoverageInputs CoveragePage::CollectInputs() const {
  CoverageInputs in;
  in.CmbGn = Text(cmbGn_->currentText());
  in.CmbDv = Text(cmbDv_->currentText());
  in.CmbUN = Text(cmbUN_->currentText());
  in.CmbUPS = Text(cmbUPS_->currentText());
  in.CmbVP = Text(cmbVP_->currentText());
  in.TxtPv = Text(txtPv_->text());
  in.TxtPd = Text(txtPd_->text());
  in.TxtN = Text(txtN_->text());
  in.TxtH = Text(txtH_->text());
  in.TxtL = Text(txtL_->text());
  in.TxtW = Text(txtW_->text());
  for (int i = 0; i < 3; ++i) {
    if (opt_1_[i]->isChecked()) {
      in.PowerTapMember = i + 1;
    }
  }
  in.Mount = CurrentMount();
  return in;
}

QWidget* CoveragePage::ControlOf(CoverageControl control) const {
  switch (control) {
    case CoverageControl::None:
      return nullptr;
    case CoverageControl::CmbGn:
      return cmbGn_;
    case CoverageControl::CmbDv:
      return cmbDv_;
    case CoverageControl::CmbUN:
      return cmbUN_;
    case CoverageControl::CmbUPS:
      return cmbUPS_;
    case CoverageControl::CmbVP:
      return cmbVP_;
    case CoverageControl::TxtPv:
      return txtPv_;
    case CoverageControl::TxtPd:
      return txtPd_;
    case CoverageControl::TxtN:
      return txtN_;
    case CoverageControl::TxtH:
      return txtH_;
    case CoverageControl::TxtL:
      return txtL_;
    case CoverageControl::TxtW:
      return txtW_;
  }
  return nullptr;
}

void CoveragePage::CalculateCoverage() {
  const CoverageOutcome outcome = Calculate(state_, CollectInputs(), locale_);
  if (outcome.AreaCaption) {
    lblSr_->setText(Text(*outcome.AreaCaption));
  }
  for (const std::string& warning : outcome.Warnings) {
    messages_.ShowMessage(warning);
  }
  if (outcome.Stopped) {
    ApplyStop(*outcome.Stopped);
    return;
  }
  lblPd_->setText(Text(outcome.Results[0]));
  lblD_->setText(Text(outcome.Results[1]));
  lblS_->setText(Text(outcome.Results[2]));
  lblKs_->setText(Text(outcome.Results[3]));
}

void CoveragePage::ApplyStop(const CoverageStop& stop) {
  messages_.ShowMessage(stop.Message);
  QWidget* control = ControlOf(stop.Control);
  if (stop.PutBack) {
    if (auto* list = qobject_cast<ListBox*>(control)) {
      list->setEditText(Text(*stop.PutBack));
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
      box->setText(Text(*stop.PutBack));
    }
  }
  // A list the mounting type keeps closed cannot take the focus; the text is put back all the
  // same.
  if (control != nullptr && control->isEnabled()) {
    control->setFocus();
  }
  ClearCoverageResults();
  lblZat_->clear();
}

void CoveragePage::ShowAttenuation() {
  const AttenuationOutcome outcome = Attenuate(Text(txtDln_->text()), locale_);
  if (outcome.Message) {
    messages_.ShowMessage(*outcome.Message);
    txtDln_->setFocus();
    lblZat_->clear();
    return;
  }
  lblZat_->setText(Text(outcome.Caption));
}

void CoveragePage::PrintCoverageReport() {
  PrintReport(messages_, codes_, state_.CalcDone, reportFolder_, kReportFileName, [this] {
    return CoverageReportLines(state_, Text(cmbG_->currentText()), Text(cmbOn_->currentText()),
                               CurrentMount(), locale_);
  });
}

void CoveragePage::ShowHelp() {
  messages_.ShowMessage(CoverageHelpText(), kCoverageHelpTitle);
}
