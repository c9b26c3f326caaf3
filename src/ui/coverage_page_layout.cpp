// The controls of the page "Расчет звукового давления" in their places, with their captions,
// fonts, colours and the state they have before start-up runs; then the start-up itself.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <iterator>

#include "core/coverage/coverage_catalogue.h"
#include "core/coverage/coverage_level.h"
#include "core/coverage/coverage_lists.h"
#include "core/coverage/coverage_startup.h"
#include "ui/common/text_conversion.h"
#include "ui/coverage_page.h"
#include "ui/result_label.h"
#include "ui/widgets.h"
#include "ui/wrapped_controls.h"

namespace {

// Room between a caption and the control to its right.
constexpr int kGapTwips = 60;

QColor DefaultTextColor() {
  return QApplication::palette().color(QPalette::WindowText);
}

template <typename W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, const QRect& place,
                     double points, const QColor& color) {
  auto* frame = Named(new CaptionFrame(caption, color, parent), name);
  frame->setFont(VerdanaFont(points));
  frame->setGeometry(place);
  return frame;
}

// A caption label of its own width, but no wider than the room up to the next control: a longer
// caption wraps onto further lines. Where the font is wider than Verdana a caption grows rather
// than being cut off.
void FitCaption(QLabel* label, int maxWidth) {
  const QString& text = label->text();
  // A plain caption with nothing around its text is as large as its text: one measurement of it
  // gives the sizes the label's own size hint would lay the text out three times for.
  const bool plain = !Qt::mightBeRichText(text) && !text.contains(QLatin1Char('&')) &&
                     label->textFormat() != Qt::RichText && label->frameWidth() == 0 &&
                     label->margin() == 0 && label->indent() <= 0 &&
                     label->contentsMargins().isNull();
  if (!plain) {
    label->setWordWrap(false);
    const QSize natural = label->sizeHint();
    if (natural.width() <= maxWidth) {
      label->resize(natural);
      return;
    }
    label->setWordWrap(true);
    label->resize(maxWidth, label->heightForWidth(maxWidth));
    return;
  }
  const QFontMetrics metrics(label->font());
  // The room the label gives an unwrapped text, so that the text is laid out as it will be shown.
  constexpr int kUnwrappedRoom = 2000;
  const QRect natural =
      metrics.boundingRect(0, 0, kUnwrappedRoom, kUnwrappedRoom, Qt::AlignLeft, text);
  if (natural.width() <= maxWidth) {
    label->setWordWrap(false);
    label->resize(natural.size());
    return;
  }
  label->setWordWrap(true);
  label->resize(
      maxWidth,
      metrics.boundingRect(0, 0, maxWidth, kUnwrappedRoom, Qt::AlignLeft | Qt::TextWordWrap, text)
          .height());
}

QLabel* MakeCaption(QWidget* parent, const char* name, const QString& caption, int left, int top,
                    int maxWidthTwips, const QColor& color = Qt::black) {
  auto* label = Named(new QLabel(caption, parent), name);
  label->setFont(VerdanaFont(8.25));
  SetTextColor(label, color);
  label->move(Twips(left), Twips(top));
  label->setProperty("maxWidth", Twips(maxWidthTwips));
  FitCaption(label, Twips(maxWidthTwips));
  return label;
}

// A caption with a size of its own that wraps inside it; it grows downward if the font needs more.
QLabel* MakeBlockCaption(QWidget* parent, const char* name, const QString& caption,
                         const QRect& place, const QColor& color) {
  auto* label = Named(new QLabel(caption, parent), name);
  label->setFont(VerdanaFont(8.25));
  SetTextColor(label, color);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(place);
  const int needed = label->heightForWidth(place.width());
  if (needed > place.height()) {
    label->resize(place.width(), needed);
  }
  return label;
}

QLabel* MakeResult(QWidget* parent, const char* name, const QRect& place, const QFont& font,
                   bool transparent) {
  auto* label = Named(new ResultLabel(parent), name);
  label->setFont(font);
  SetTextColor(label, Qt::black);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setLineWidth(1);
  label->setAutoFillBackground(!transparent);
  label->setGeometry(place);
  return label;
}

QLineEdit* MakeBox(QWidget* parent, const char* name, const QRect& place, double points) {
  auto* box = Named(new QLineEdit(parent), name);
  box->setFont(VerdanaFont(points, true));
  box->setGeometry(place);
  return box;
}

void Lock(QLineEdit* box) {
  box->setReadOnly(true);
  SetBoxBackground(box, SystemColorOf(SystemColor::MenuBackground));
}

ListBox* MakeList(QWidget* parent, const char* name, const QRect& place, const QFont& font) {
  auto* list = Named(new ListBox(parent), name);
  list->setFont(font);
  list->setGeometry(place);
  return list;
}

QRadioButton* MakeOption(QWidget* parent, const char* name, const QString& caption, int left,
                         int top, int maxWidthTwips) {
  auto* option = Named(new QRadioButton(caption, parent), name);
  option->setFont(VerdanaFont(8.25));
  const QSize natural = option->sizeHint();
  option->setGeometry(Twips(left), Twips(top), std::max(natural.width(), Twips(maxWidthTwips)),
                      natural.height());
  return option;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& place) {
  auto* button = Named(new CommandButton(caption, parent), name);
  button->setFont(VerdanaFont(11.25, true));
  QPalette palette = button->palette();
  palette.setColor(QPalette::Button, kButtonGrey);
  button->setPalette(palette);
  button->setGeometry(place);
  return button;
}

// What a screen reader says for a control: the caption beside it. A caption that names one input
// is that input's buddy too.
void CaptionFor(QLabel* caption, QWidget* control) {
  caption->setBuddy(control);
  control->setAccessibleName(caption->text());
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

void CoveragePage::Load() {
  const CoverageStartup& start = CoverageStartupTexts();
  state_ = StartupCoverageState();
  lblSr_->setToolTip(ToQString(start.AreaTip));
  txtPv_->setText(ToQString(start.Inputs.Power));
  txtPd_->setText(ToQString(start.Inputs.Sensitivity));
  txtN_->setText(ToQString(start.Inputs.Noise));
  txtH_->setText(ToQString(start.Inputs.MountHeight));
  txtL_->setText(ToQString(start.Inputs.Length));
  txtW_->setText(ToQString(start.Inputs.Width));
  lblSr_->setText(ToQString(start.AreaCaption));
  txtDln_->setText(ToQString(start.Distance));

  // Choosing the start-up tap runs the tap's Click; the other two are then set to not chosen.
  for (int member = 1; member <= 3; ++member) {
    opt_1_[member - 1]->setChecked(TapOfPlace(member) == start.Inputs.Tap);
  }

  cmbDv_->setEnabled(false);
  cmbUN_->setEnabled(false);

  QStringList rooms;
  for (const RoomType& room : RoomTypes()) {
    rooms << ToQString(room.Name);
  }
  cmbOn_->Fill(ToQString(start.RoomType), rooms);
  QStringList speakers;
  for (const CatalogueRow& row : Catalogue()) {
    speakers << ToQString(row.Name);
  }
  cmbG_->Fill(ToQString(start.Speaker), speakers);
  cmbGn_->Fill(ToQString(start.Inputs.Directivity), ToQStringList(DirectivityItems()));
  cmbDv_->Fill(ToQString(start.Inputs.Vertical), ToQStringList(DirectivityItems()));
  cmbUN_->Fill(ToQString(start.Inputs.Tilt), ToQStringList(TiltItems()));
  cmbUPS_->Fill(ToQString(start.Inputs.Overlap), ToQStringList(OverlapItems()));
  cmbVP_->Fill(ToQString(start.Inputs.ListeningHeight), ToQStringList(ListenHeightItems()));
}

void CoveragePage::BuildControls() {
  auto* inputs = MakeFrame(this, "Frame1", QStringLiteral("Входные данные"),
                           PageRect(120, 480, 9855, 5055), 12, kDarkGreen);
  BuildSpeakerFrame(inputs);
  BuildManualFrame(inputs);
  BuildRoomFrame(inputs);
  BuildAttenuationFrame();
  BuildOutputFrame();

  OrderTabStops();

  timer1_ = Named(new QTimer(this), "Timer1");
  timer1_->setSingleShot(true);
  timer1_->setInterval(500);
  timer1_->setTimerType(Qt::PreciseTimer);
}

void CoveragePage::BuildSpeakerFrame(QGroupBox* inputs) {
  const QColor highlight = SystemColorOf(SystemColor::Highlight);
  auto* frame = MakeFrame(inputs, "Frame3", QStringLiteral("Параметры громкоговорителя"),
                          TwipsRect(120, 360, 9615, 1815), 8.25, highlight);
  const QFont boxFont = VerdanaFont(9, true);
  auto* label10 = MakeCaption(frame, "Label10", QStringLiteral("Громкоговоритель"), 120, 360,
                              1920 - 120 - kGapTwips);
  cmbG_ = MakeList(frame, "CmbG", TwipsRect(1920, 360, 2175, 330), boxFont);
  setFocusProxy(cmbG_);  // the page, when it takes the focus, hands it to its first input
  CaptionFor(label10, cmbG_);
  auto* label1 = MakeCaption(frame, "Label1", QStringLiteral("Мощность, Вт"), 120, 840,
                             1920 - 120 - kGapTwips);
  txtPv_ = MakeBox(frame, "TxtPv", TwipsRect(1920, 840, 855, 375), 9);
  Lock(txtPv_);
  CaptionFor(label1, txtPv_);
  auto* label2 =
      MakeCaption(frame, "Label2", QStringLiteral("SPL,Вт/м"), 240, 1320, 1920 - 240 - kGapTwips);
  txtPd_ = MakeBox(frame, "TxtPd", TwipsRect(1920, 1320, 855, 375), 9);
  Lock(txtPd_);
  CaptionFor(label2, txtPd_);

  auto* taps =
      MakeFrame(frame, "Frame6", QStringLiteral("Градация мощности"),
                TwipsRect(4320, 240, 2055, 1455), 8.25, SystemColorOf(SystemColor::WindowFrame));
  const char* tapNames[] = {"Opt_1_1", "Opt_1_2", "Opt_1_3"};
  const QString tapCaptions[] = {QStringLiteral("1"), QStringLiteral("1/2"), QStringLiteral("1/3")};
  for (int i = 0; i < 3; ++i) {
    opt_1_[i] = MakeOption(taps, tapNames[i], tapCaptions[i], 240, 360 + 360 * i, 1200);
  }
  opt_1_[2]->setChecked(true);

  auto* types = MakeFrame(frame, "Frame8", QStringLiteral("Тип"), TwipsRect(6600, 240, 2775, 1455),
                          8.25, DefaultTextColor());
  const char* typeNames[] = {"Opt1", "Opt2", "Opt3", "Opt4"};
  const QString typeCaptions[] = {QStringLiteral("Потолочный"), QStringLiteral("Настенный"),
                                  QStringLiteral("Рупорный (круглый)"),
                                  QStringLiteral("Рупорный (квадратный)")};
  for (int i = 0; i < 4; ++i) {
    optMount_[i] = MakeOption(types, typeNames[i], typeCaptions[i], 120, 360 + 240 * i, 2535);
    optMount_[i]->setEnabled(i == 0);
  }
  optMount_[0]->setChecked(true);
}

void CoveragePage::BuildManualFrame(QGroupBox* inputs) {
  auto* frame =
      MakeFrame(inputs, "Frame7", QStringLiteral("Ручная настройка"),
                TwipsRect(120, 2160, 5295, 2775), 8.25, SystemColorOf(SystemColor::Highlight));
  const QFont windowFont = VerdanaFont(9.75);
  constexpr int kCaptionWidth = 3720 - 120 - kGapTwips;
  label23_ = MakeCaption(frame, "Label23", QStringLiteral("Диаграмма направленности, Град"), 120,
                         360, kCaptionWidth);
  cmbGn_ = MakeList(frame, "CmbGn", TwipsRect(3720, 360, 1335, 360), windowFont);
  CaptionFor(label23_, cmbGn_);
  auto* label6 =
      MakeCaption(frame, "Label6", QStringLiteral("Вертикальная диаграмма направленности, Град"),
                  120, 840, kCaptionWidth);
  cmbDv_ = MakeList(frame, "CmbDv", TwipsRect(3720, 840, 1335, 360), windowFont);
  CaptionFor(label6, cmbDv_);
  auto* label8 = MakeCaption(frame, "Label8", QStringLiteral("Угол наклона громкоговорителя, Град"),
                             120, 1320, kCaptionWidth);
  cmbUN_ = MakeList(frame, "CmbUN", TwipsRect(3720, 1320, 1335, 360), windowFont);
  CaptionFor(label8, cmbUN_);
  auto* label25 = MakeCaption(frame, "Label25", QStringLiteral("Уровень перекрытия шума, дБ"), 120,
                              1800, kCaptionWidth);
  cmbUPS_ = MakeList(frame, "CmbUPS", TwipsRect(3720, 1800, 1335, 360), windowFont);
  CaptionFor(label25, cmbUPS_);
  auto* label26 = MakeCaption(frame, "Label26", QStringLiteral("Высота точки прослушивания, см"),
                              120, 2280, kCaptionWidth);
  cmbVP_ = MakeList(frame, "CmbVP", TwipsRect(3720, 2280, 1335, 360), windowFont);
  CaptionFor(label26, cmbVP_);
}

void CoveragePage::BuildRoomFrame(QGroupBox* inputs) {
  auto* frame =
      MakeFrame(inputs, "Frame4", QStringLiteral("Параметры помещения "),
                TwipsRect(5520, 2160, 4215, 2775), 8.25, SystemColorOf(SystemColor::Highlight));
  constexpr int kCaptionWidth = 2640 - 240 - kGapTwips;
  label3_ =
      MakeCaption(frame, "Label3", QStringLiteral("Высота потолков, м"), 240, 360, kCaptionWidth);
  txtH_ = MakeBox(frame, "TxtH", TwipsRect(2640, 360, 1095, 315), 9);
  CaptionFor(label3_, txtH_);
  auto* label19 =
      MakeCaption(frame, "Label19", QStringLiteral("Длина, м"), 240, 720, kCaptionWidth);
  txtL_ = MakeBox(frame, "TxtL", TwipsRect(2640, 720, 1095, 315), 9);
  CaptionFor(label19, txtL_);
  auto* label21 =
      MakeCaption(frame, "Label21", QStringLiteral("Ширина, м"), 240, 1080, kCaptionWidth);
  txtW_ = MakeBox(frame, "TxtW", TwipsRect(2640, 1080, 1095, 315), 9);
  CaptionFor(label21, txtW_);
  auto* label15 =
      MakeCaption(frame, "Label15", QStringLiteral("Площадь, м2"), 240, 1560, kCaptionWidth);
  lblSr_ = MakeResult(frame, "LblSr", TwipsRect(2640, 1560, 1095, 375), VerdanaFont(9, true), true);
  lblSr_->setAccessibleName(label15->text());
  // One heading over both controls of the room type: each gets a name of its own.
  MakeBlockCaption(
      frame, "Label4",
      QStringLiteral("Тип") + QString(34, QLatin1Char(' ')) + QStringLiteral("шум, дБ"),
      TwipsRect(360, 2040, 3375, 255), Qt::black);
  cmbOn_ = MakeList(frame, "CmbOn", TwipsRect(240, 2280, 2055, 330), VerdanaFont(9, true));
  NameListWithoutCaption(cmbOn_, QStringLiteral("Тип помещения"));
  txtN_ = MakeBox(frame, "TxtN", TwipsRect(2640, 2280, 1095, 375), 9);
  Lock(txtN_);
  txtN_->setAccessibleName(QStringLiteral("Уровень шума, дБ"));
}

void CoveragePage::BuildAttenuationFrame() {
  auto* frame = MakeFrame(this, "Frame5", QStringLiteral("Зависимость"),
                          PageRect(120, 5520, 1935, 2775), 12, kDarkGreen);
  constexpr int kCaptionWidth = 1935 - 240 - kGapTwips;
  auto* label22 =
      MakeCaption(frame, "Label22", QStringLiteral("Дальность, м"), 240, 360, kCaptionWidth);
  txtDln_ = MakeBox(frame, "TxtDln", TwipsRect(360, 720, 855, 375), 8.25);
  CaptionFor(label22, txtDln_);
  auto* label24 =
      MakeCaption(frame, "Label24", QStringLiteral("Затухание, дБ"), 240, 1200, kCaptionWidth);
  lblZat_ = MakeResult(frame, "LblZat", TwipsRect(360, 1560, 855, 375), VerdanaFont(9, true), true);
  lblZat_->setAccessibleName(label24->text());
  cmdZ_ = MakeButton(frame, "CmdZ", QStringLiteral("ПОКАЗАТЬ"), TwipsRect(120, 2040, 1695, 615));
}

void CoveragePage::BuildOutputFrame() {
  auto* frame = MakeFrame(this, "Frame2", QStringLiteral("Выходные данные"),
                          PageRect(2160, 5520, 7815, 2775), 12, kDarkGreen);
  cmdRkl_ =
      MakeButton(frame, "CmdRkl", QStringLiteral("РАСЧИТАТЬ"), TwipsRect(120, 360, 1695, 615));
  cmdPch_ = MakeButton(frame, "CmdPch", QStringLiteral("ПЕЧАТЬ"), TwipsRect(120, 1200, 1695, 615));
  cmdSpr_ = MakeButton(frame, "CmdSpr", QStringLiteral("Краткая справка"),
                       TwipsRect(120, 2040, 1695, 615));

  const QFont resultFont = VerdanaFont(9.75, true);
  const auto result = [&](const char* captionName, const QString& caption,
                          const QRect& captionPlace, const char* name, const QRect& place) {
    MakeBlockCaption(frame, captionName, caption, captionPlace, kNavy);
    QLabel* label = MakeResult(frame, name, place, resultFont, false);
    label->setAccessibleName(caption);
    return label;
  };
  lblPd_ = result("Label5", QStringLiteral("Общее звуковое давление громкоговорителя, дБ"),
                  TwipsRect(2040, 360, 3735, 495), "LblPd", TwipsRect(6120, 360, 1095, 375));
  lblD_ = result("Label7",
                 QStringLiteral("Эффективная дальность, обеспечивающая разборчивость сообщения "
                                "громкоговорителя, м"),
                 TwipsRect(2040, 960, 3735, 735), "LblD", TwipsRect(6120, 960, 1095, 375));
  lblS_ = result("Label13", QStringLiteral("Эффективно озвучиваемая площадь, м2"),
                 TwipsRect(2040, 1680, 2535, 375), "LblS", TwipsRect(6120, 1560, 1095, 375));
  lblKs_ = result("Label9", QStringLiteral("Необходимое кол-во громкоговорителей"),
                  TwipsRect(2040, 2160, 3735, 375), "LblKs", TwipsRect(6120, 2160, 1095, 375));
}

// Tab walks the inputs as they are read: frame by frame from the top, down each column and then to
// the column on its right, each frame's button after its inputs. The options of a group are one
// stop; a disabled list is passed over until its mounting type opens it.
void CoveragePage::OrderTabStops() {
  QWidget* const order[] = {cmbG_,     txtPv_,       txtPd_,       opt_1_[0],    opt_1_[1],
                            opt_1_[2], optMount_[0], optMount_[1], optMount_[2], optMount_[3],
                            cmbGn_,    cmbDv_,       cmbUN_,       cmbUPS_,      cmbVP_,
                            txtH_,     txtL_,        txtW_,        cmbOn_,       txtN_,
                            txtDln_,   cmdZ_,        cmdRkl_,      cmdPch_,      cmdSpr_};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    setTabOrder(order[i - 1], order[i]);
  }
  KeepTabStopOnChosen(this, opt_1_);
  KeepTabStopOnChosen(this, optMount_);
}

void CoveragePage::SetHeightCaption(const QString& caption) {
  label3_->setText(caption);
  FitCaption(label3_, label3_->property("maxWidth").toInt());
  CaptionFor(label3_, txtH_);
}

void CoveragePage::SetDirectivityCaption(const QString& caption) {
  label23_->setText(caption);
  FitCaption(label23_, label23_->property("maxWidth").toInt());
  CaptionFor(label23_, cmbGn_);
}
