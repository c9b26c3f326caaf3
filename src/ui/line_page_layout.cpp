// Builds the second page's controls in their places with their looks, and runs its start-up.
#include "ui/line_page.h"

#include <array>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/line/line_startup.h"
#include "core/line/line_tables.h"
#include "ui/common/text_conversion.h"
#include "ui/result_label.h"
#include "ui/widgets.h"
#include "ui/wrapped_controls.h"

namespace {

// A small gap between a caption and the control to its right, in twips.
constexpr int kCaptionGapTwips = 60;

QGroupBox* AddFrame(QWidget* parent, const char* name, const char* caption, const QRect& place,
                    const QColor& color = QColor()) {
  auto* frame = new CaptionFrame(QString::fromUtf8(caption), color, parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setGeometry(place);
  frame->setFont(VerdanaFont(8.25));
  return frame;
}

// The input and output frames carry a large dark green caption.
QGroupBox* AddMainFrame(QWidget* parent, const char* name, const char* caption,
                        const QRect& place) {
  QGroupBox* frame = AddFrame(parent, name, caption, place, kDarkGreen);
  frame->setFont(VerdanaFont(12));
  return frame;
}

// A caption from (left, top) up to just before `rightTwips`, wrapped onto more lines when needed.
QLabel* AddCaption(QWidget* parent, const char* name, const char* text, int left, int top,
                   int rightTwips) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(VerdanaFont(8.25));
  SetTextColor(label, kNavy);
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
  SetTextColor(option, kNavy);
  const QRect place = TwipsRect(left, top, rightTwips - left, 0);
  option->setGeometry(place.x(), place.y(), place.width(), option->HeightForWidth(place.width()));
  return option;
}

QLabel* AddResult(QWidget* parent, const char* name, int top) {
  auto* label = new ResultLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(VerdanaFont(9.75, true));
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setLineWidth(1);
  label->setGeometry(TwipsRect(3000, top, 1215, 375));
  return label;
}

QPushButton* AddButton(QWidget* parent, const char* name, const char* caption, int top) {
  auto* button = new CommandButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFont(VerdanaFont(11.25, true));
  QPalette palette = button->palette();
  palette.setColor(QPalette::Button, kButtonGrey);
  button->setPalette(palette);
  button->setAutoFillBackground(true);
  button->setGeometry(TwipsRect(240, top, 1695, 615));
  return button;
}

// The caption beside a control names it for a screen reader; a control that takes the focus
// becomes the caption's buddy too.
void NameAfter(QLabel* caption, QWidget* control) {
  control->setAccessibleName(caption->text());
  if (control->focusPolicy() != Qt::NoFocus) {
    caption->setBuddy(control);
  }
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
  OrderTabStops();
  ConnectHandlers();
}

void LinePage::BuildInputFrame() {
  frme1_ = AddMainFrame(this, "Frme1", "Входные данные", PageRect(120, 480, 5655, 6735));
  QWidget* f = frme1_;
  QLabel* caption = AddCaption(f, "Lbel10", "Материал провода", 240, 600, 3120);
  cmbD_ = AddList(f, "CmbD", TwipsRect(3120, 600, 2295, 330));
  setFocusProxy(cmbD_);  // the page, when it takes the focus, hands it to its first input
  NameAfter(caption, cmbD_);
  caption = AddCaption(f, "Lbel1", "Длина провода, м", 240, 1200, 3120);
  txtDl_ = AddTextBox(f, "TxtDl", TwipsRect(3120, 1200, 855, 315));
  NameAfter(caption, txtDl_);
  caption = AddCaption(f, "Lbel3", "Сечение провода, мм2", 240, 1800, 3120);
  cmbDD_ = AddList(f, "CmbDD", TwipsRect(3120, 1800, 1095, 330));
  NameAfter(caption, cmbDD_);
  caption = AddCaption(f, "Lbel12", "Температура окружающей среды, °С", 240, 2400, 3120);
  cmbT_ = AddList(f, "CmbT", TwipsRect(3120, 2400, 1095, 330));
  NameAfter(caption, cmbT_);
  caption = AddCaption(f, "Lbel14", "Напряжение в линии, В", 240, 3000, 3120);
  cmbN_ = AddList(f, "CmbN", TwipsRect(3120, 3000, 1095, 330));
  NameAfter(caption, cmbN_);

  QGroupBox* frme3 = AddFrame(f, "Frme3", "Норма нагрузки", TwipsRect(120, 3480, 5295, 1215));
  option1_ = AddOption(frme3, "Option1", "А/мм2", 240, 360, 3060);
  cmb1_ = AddList(frme3, "Cmb1", TwipsRect(240, 720, 1095, 330));
  NameListWithoutCaption(cmb1_, QStringLiteral("Норма нагрузки, А/мм2"));
  option2_ = AddOption(frme3, "Option2", "Из таблицы для меди и алюминия", 3120, 240, 5235);

  QGroupBox* frme4 = AddFrame(f, "Frme4", "Параметры громкоговорителя (на 100В линии)",
                              TwipsRect(120, 4800, 5295, 1695));
  optZ_ = AddOption(frme4, "OptZ", "Сопротивление, Ом", 240, 360, 3060);
  cmbZ_ = AddList(frme4, "CmbZ", TwipsRect(240, 720, 1095, 330));
  NameListWithoutCaption(cmbZ_, QStringLiteral("Сопротивление громкоговорителя, Ом"));
  optP_ = AddOption(frme4, "OptP", "Мощность, Вт", 3120, 240, 5235);
  cmbP_ = AddList(frme4, "CmbP", TwipsRect(3120, 720, 1095, 330));
  NameListWithoutCaption(cmbP_, QStringLiteral("Мощность громкоговорителя, Вт"));
  caption = AddCaption(frme4, "Lbel4", "Количество громкоговорителей", 240, 1200, 3120);
  txtK_ = AddTextBox(frme4, "TxtK", TwipsRect(3120, 1200, 855, 315));
  NameAfter(caption, txtK_);
}

void LinePage::BuildOutputFrame() {
  frme2_ = AddMainFrame(this, "Frme2", "Выходные данные", PageRect(5880, 480, 4335, 6735));
  QWidget* f = frme2_;
  struct Row {
    const char* CaptionName;
    const char* Caption;
    const char* ResultName;
    QLabel** Result;
    int Top;
  };
  const Row rows[] = {
      {"Lbel19", "Удельное сопротивление провода, Ом х мм2", "LblU", &lblU_, 600},
      {"Lbel5", "Сопротивление провода, Ом", "LblSp", &lblSp_, 1200},
      {"Lbel8", "Норма (плотности тока) нагрузки, А/мм2", "LblN", &lblN_, 1800},
      {"Label11", "Максимально допустимая сила тока, А", "LblI", &lblI_, 2400},
      {"Lbel16", "Максимально допустимая мощность нагрузки, Вт", "LblP", &lblP_, 3000},
      {"Lbel6", "Потери мощности в линии, %", "LblPt", &lblPt_, 3600},
  };
  for (const Row& row : rows) {
    QLabel* caption = AddCaption(f, row.CaptionName, row.Caption, 240, row.Top, 3000);
    *row.Result = AddResult(f, row.ResultName, row.Top);
    NameAfter(caption, *row.Result);
  }

  cmdRS_ = AddButton(f, "CmdRS", "РАСЧИТАТЬ", 4200);
  cmdP_ = AddButton(f, "CmdP", "Печать в файл", 5040);
  cmdHlp_ = AddButton(f, "CmdHlp", "Краткая справка", 5880);
}

void LinePage::OrderTabStops() {
  // Reading order: down the input frame, left to right within a row, then the buttons. The two
  // options of a frame are one stop; the arrow keys choose between them.
  QWidget* const order[] = {cmbD_, txtDl_, cmbDD_, cmbT_, cmbN_, option1_, option2_, cmb1_,
                            optZ_, optP_,  cmbZ_,  cmbP_, txtK_, cmdRS_,   cmdP_,    cmdHlp_};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    QWidget::setTabOrder(order[i - 1], order[i]);
  }
  // A material pick chooses Option1 from code.
  KeepTabStopOnChosen(this, std::array<QRadioButton*, 2>{option1_, option2_});
  KeepTabStopOnChosen(this, std::array<QRadioButton*, 2>{optZ_, optP_});
}

void LinePage::Load() {
  // LineState starts with the page's start-up values; this fills the lists and chooses the
  // options, each list's text before its items.
  const LineStartup& start = LineStartupTexts();
  QStringList materials;
  for (const MaterialRow& row : kMaterials) {
    materials << ToQString(row.Name);
  }
  cmbD_->Fill(ToQString(start.Material), materials);
  txtDl_->setText(ToQString(start.Inputs.Length));
  txtK_->setText(ToQString(start.Inputs.Quantity));
  option1_->setChecked(true);  // runs its Click

  QStringList sections;
  for (const SectionRow& row : kSections) {
    sections << ToQString(row.Item);
  }
  cmbDD_->Fill(ToQString(start.Inputs.Section), sections);
  cmb1_->Fill(ToQString(start.Inputs.Norm), ToQStringList(kNormItems));
  cmbZ_->Fill(ToQString(start.Inputs.Impedance), ToQStringList(kImpedanceItems));
  (start.Inputs.ByImpedance ? optZ_ : optP_)->setChecked(true);  // runs its Click
  cmbP_->Fill(ToQString(start.Inputs.Power), ToQStringList(kPowerItems));
  cmbT_->Fill(ToQString(start.Inputs.Temperature), ToQStringList(kTemperatureItems));
  cmbN_->Fill(ToQString(start.Inputs.Voltage), ToQStringList(kVoltageItems));
}
