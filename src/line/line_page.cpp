// Builds the second page's controls in their places with their looks, and runs its start-up.
#include "line/line_page.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "common/qt_widgets.h"
#include "common/qt_wrapped_controls.h"
#include "line/line_tables.h"

namespace {

// A small gap between a caption and the control to its right, in twips.
constexpr int kCaptionGapTwips = 60;

template <std::size_t N>
QStringList Items(const std::array<std::string_view, N>& texts) {
  QStringList items;
  for (const std::string_view text : texts) {
    items << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }
  return items;
}

QGroupBox* AddFrame(QWidget* parent, const char* name, const char* caption, const QRect& place) {
  auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setGeometry(place);
  frame->setFont(VerdanaFont(8.25));
  SetTextColor(frame, SystemColorOf(SystemColor::WindowFrame));
  return frame;
}

// The input and output frames carry a large dark green caption.
QGroupBox* AddMainFrame(QWidget* parent, const char* name, const char* caption,
                        const QRect& place) {
  QGroupBox* frame = AddFrame(parent, name, caption, place);
  frame->setFont(VerdanaFont(12));
  SetTextColor(frame, colors::kDarkGreen);
  return frame;
}

// A caption from (left, top) up to just before `rightTwips`, wrapped onto more lines when needed.
QLabel* AddCaption(QWidget* parent, const char* name, const char* text, int left, int top,
                   int rightTwips) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(VerdanaFont(8.25));
  SetTextColor(label, colors::kNavy);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const QRect place = TwipsRect(left, top, rightTwips - kCaptionGapTwips - left, 0);
  label->setGeometry(place.x(), place.y(), place.width(), label->heightForWidth(place.width()));
  return label;
}

ListBox* AddList(QWidget* parent, const char* name, const QRect& place) {
  auto* list = new ListBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setFont(VerdanaFont(9, true));
  list->setGeometry(place);
  return list;
}

QLineEdit* AddTextBox(QWidget* parent, const char* name, const QRect& place) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setFont(VerdanaFont(8.25, true));
  box->setGeometry(place);
  return box;
}

QRadioButton* AddOption(QWidget* parent, const char* name, const char* caption, int left, int top,
                        int rightTwips) {
  auto* option = new WrappedOption(QString::fromUtf8(caption), parent);
  option->setObjectName(QString::fromLatin1(name));
  option->setFont(VerdanaFont(8.25));
  SetTextColor(option, colors::kNavy);
  const QRect place = TwipsRect(left, top, rightTwips - left, 0);
  option->setGeometry(place.x(), place.y(), place.width(), option->HeightForWidth(place.width()));
  return option;
}

QLabel* AddResult(QWidget* parent, const char* name, int top) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(VerdanaFont(9.75, true));
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setLineWidth(1);
  SetTextColor(label, SystemColorOf(SystemColor::WindowFrame));  // not the frame's caption colour
  label->setGeometry(TwipsRect(3000, top, 1215, 375));
  return label;
}

QPushButton* AddButton(QWidget* parent, const char* name, const char* caption, int top) {
  auto* button = new CommandButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFont(VerdanaFont(11.25, true));
  QPalette palette = button->palette();
  palette.setColor(QPalette::Button, colors::kButtonGrey);
  palette.setColor(QPalette::ButtonText, QApplication::palette().color(QPalette::ButtonText));
  button->setPalette(palette);
  button->setAutoFillBackground(true);
  button->setGeometry(TwipsRect(240, top, 1695, 615));
  return button;
}

}  // namespace

LinePage::LinePage(MessageBox& messages, MessageCodes& codes, const NumberLocale& locale,
                   const std::string& reportFolder, QWidget* parent)
    : QWidget(parent),
      messages_(messages),
      codes_(codes),
      locale_(locale),
      reportFolder_(reportFolder) {
  BuildInputFrame();
  BuildOutputFrame();
  Connect();
}

void LinePage::BuildInputFrame() {
  frme1_ = AddMainFrame(this, "Frme1", "Входные данные", PageRect(120, 480, 5655, 6735));
  QWidget* f = frme1_;
  AddCaption(f, "Lbel10", "Материал провода", 240, 600, 3120);
  cmbD_ = AddList(f, "CmbD", TwipsRect(3120, 600, 2295, 330));
  AddCaption(f, "Lbel1", "Длина провода, м", 240, 1200, 3120);
  txtDl_ = AddTextBox(f, "TxtDl", TwipsRect(3120, 1200, 855, 315));
  AddCaption(f, "Lbel3", "Сечение провода, мм2", 240, 1800, 3120);
  cmbDD_ = AddList(f, "CmbDD", TwipsRect(3120, 1800, 1095, 330));
  AddCaption(f, "Lbel12", "Температура окружающей среды, °С", 240, 2400, 3120);
  cmbT_ = AddList(f, "CmbT", TwipsRect(3120, 2400, 1095, 330));
  AddCaption(f, "Lbel14", "Напряжение в линии, В", 240, 3000, 3120);
  cmbN_ = AddList(f, "CmbN", TwipsRect(3120, 3000, 1095, 330));

  QGroupBox* frme3 = AddFrame(f, "Frme3", "Норма нагрузки", TwipsRect(120, 3480, 5295, 1215));
  option1_ = AddOption(frme3, "Option1", "А/мм2", 240, 360, 3060);
  cmb1_ = AddList(frme3, "Cmb1", TwipsRect(240, 720, 1095, 330));
  option2_ = AddOption(frme3, "Option2", "Из таблицы для меди и алюминия", 3120, 240, 5235);

  QGroupBox* frme4 = AddFrame(f, "Frme4", "Параметры громкоговорителя (на 100В линии)",
                              TwipsRect(120, 4800, 5295, 1695));
  optZ_ = AddOption(frme4, "OptZ", "Сопротивление, Ом", 240, 360, 3060);
  cmbZ_ = AddList(frme4, "CmbZ", TwipsRect(240, 720, 1095, 330));
  optP_ = AddOption(frme4, "OptP", "Мощность, Вт", 3120, 240, 5235);
  cmbP_ = AddList(frme4, "CmbP", TwipsRect(3120, 720, 1095, 330));
  AddCaption(frme4, "Lbel4", "Количество громкоговорителей", 240, 1200, 3120);
  txtK_ = AddTextBox(frme4, "TxtK", TwipsRect(3120, 1200, 855, 315));
}

void LinePage::BuildOutputFrame() {
  frme2_ = AddMainFrame(this, "Frme2", "Выходные данные", PageRect(5880, 480, 4335, 6735));
  QWidget* f = frme2_;
  AddCaption(f, "Lbel19", "Удельное сопротивление провода, Ом х мм2", 240, 600, 3000);
  lblU_ = AddResult(f, "LblU", 600);
  AddCaption(f, "Lbel5", "Сопротивление провода, Ом", 240, 1200, 3000);
  lblSp_ = AddResult(f, "LblSp", 1200);
  AddCaption(f, "Lbel8", "Норма (плотности тока) нагрузки, А/мм2", 240, 1800, 3000);
  lblN_ = AddResult(f, "LblN", 1800);
  AddCaption(f, "Label11", "Максимально допустимая сила тока, А", 240, 2400, 3000);
  lblI_ = AddResult(f, "LblI", 2400);
  AddCaption(f, "Lbel16", "Максимально допустимая мощность нагрузки, Вт", 240, 3000, 3000);
  lblP_ = AddResult(f, "LblP", 3000);
  AddCaption(f, "Lbel6", "Потери мощности в линии, %", 240, 3600, 3000);
  lblPt_ = AddResult(f, "LblPt", 3600);

  QPushButton* calculate = AddButton(f, "CmdRS", "РАСЧИТАТЬ", 4200);
  QPushButton* print = AddButton(f, "CmdP", "Печать в файл", 5040);
  QPushButton* help = AddButton(f, "CmdHlp", "Краткая справка", 5880);
  connect(calculate, &QPushButton::clicked, this, &LinePage::CmdRSClick);
  connect(print, &QPushButton::clicked, this, &LinePage::CmdPClick);
  connect(help, &QPushButton::clicked, this, &LinePage::CmdHlpClick);
}

void LinePage::Load() {
  state_.MaterialIndex = 0;
  QStringList materials;
  for (std::size_t i = 0; i < kMaterialCount; ++i) {
    const std::string_view name = kMaterials[i].Name;
    materials << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    state_.Resistivity[i] = kMaterials[i].Resistivity;
    state_.TempCoef[i] = kMaterials[i].TempCoef;
  }
  cmbD_->Fill(QStringLiteral("Медь"), materials);
  state_.WireLength = 1;
  state_.WireDiameter = 0;
  state_.WireSection = 0.75;
  txtDl_->setText(QStringLiteral("1"));
  state_.SpkQuantity = 1;
  txtK_->setText(QStringLiteral("1"));
  state_.SectionIndex = 7;
  state_.NormFromTable = false;
  state_.NormDensity = 2;
  state_.LineCalcDone = false;
  option1_->setChecked(true);  // runs its Click

  QStringList sections;
  for (std::size_t i = 0; i < kSectionCount; ++i) {
    const std::string_view item = kSections[i].Item;
    sections << QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
    state_.SectionNorms[i] = kSections[i].Norm;
  }
  cmbDD_->Fill(QStringLiteral("0.75"), sections);
  cmb1_->Fill(QStringLiteral("2.0"), Items(kNormItems));
  cmbZ_->Fill(QStringLiteral("3333"), Items(kImpedanceItems));
  optZ_->setChecked(true);  // runs its Click
  state_.SpkImpedance = 3333;
  state_.SpkLinePower = 3;
  cmbP_->Fill(QStringLiteral("3"), Items(kPowerItems));
  state_.AmbientTemp = 18;
  cmbT_->Fill(QStringLiteral("18"), Items(kTemperatureItems));
  state_.LineVoltage = 100;
  cmbN_->Fill(QStringLiteral("100"), Items(kVoltageItems));
}
