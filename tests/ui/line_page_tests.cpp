#include "ui/line_page.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>

#include "core/report/cp1251.h"
#include "core/report/report_file.h"
#include "support/page_harness.h"
#include "ui/result_label.h"
#include "ui/widgets.h"

namespace {

class LinePageTest : public ::testing::Test, public PageFixture<LinePage> {
 protected:
  explicit LinePageTest(const NumberLocale& locale = NumberLocale::Point()) : PageFixture(locale) {}

  QString Caption(const char* name) { return Label(name)->text(); }

  // LblU, LblSp, LblN, LblI, LblP, LblPt.
  QStringList Results() {
    QStringList out;
    for (const char* name : {"LblU", "LblSp", "LblN", "LblI", "LblP", "LblPt"}) {
      out << Caption(name);
    }
    return out;
  }
  const QStringList kEmpty{"", "", "", "", "", ""};
  const QStringList kStartUpResults{"0.0175", "0.0233", "1.50", "1.50", "150.00", "0.00"};
};

TEST_F(LinePageTest, StartsWithTheDefaultTextsAndNoPickedItem) {
  const std::pair<const char*, const char*> texts[] = {
      {"CmbD", "Медь"}, {"CmbDD", "0.75"}, {"CmbT", "18"}, {"CmbN", "100"},
      {"Cmb1", "2.0"},  {"CmbZ", "3333"},  {"CmbP", "3"}};
  for (const auto& [name, text] : texts) {
    EXPECT_EQ(List(name)->currentText().toStdString(), text) << name;
    EXPECT_EQ(List(name)->currentIndex(), -1) << name;
  }
  const std::pair<const char*, int> counts[] = {{"CmbD", 7}, {"CmbDD", 20}, {"CmbT", 32},
                                                {"CmbN", 7}, {"Cmb1", 17},  {"CmbZ", 15},
                                                {"CmbP", 15}};
  for (const auto& [name, count] : counts) {
    EXPECT_EQ(List(name)->count(), count) << name;
  }
  EXPECT_EQ(List("CmbDD")->itemText(9), QStringLiteral("1.0"));
  EXPECT_EQ(List("CmbT")->itemText(0), QStringLiteral("-70"));
  EXPECT_EQ(List("CmbN")->itemText(0), QStringLiteral("120"));
  EXPECT_EQ(Box("TxtDl")->text(), QStringLiteral("1"));
  EXPECT_EQ(Box("TxtK")->text(), QStringLiteral("1"));
  EXPECT_TRUE(Option("Option1")->isChecked());
  EXPECT_FALSE(Option("Option2")->isChecked());
  EXPECT_TRUE(Option("OptZ")->isChecked());
  EXPECT_FALSE(Option("OptP")->isChecked());
  EXPECT_TRUE(List("Cmb1")->isEnabled());
  EXPECT_TRUE(List("CmbZ")->isEnabled());
  EXPECT_FALSE(List("CmbP")->isEnabled());
  EXPECT_EQ(Results(), kEmpty);
  EXPECT_FALSE(page.State().LineCalcDone);
  EXPECT_EQ(page.State().Picks.MaterialIndex, 0);
  EXPECT_EQ(page.State().Picks.SectionIndex, 7);
}

struct Place {
  const char* Name;
  const char* Parent;
  int Left, Top, Width, Height;  // twips in the holder; 0 × 0 where no size is fixed
};

// Frames and controls placed directly on the page count from the top of the tab control.
const Place kPlaces[] = {
    {"Frme1", nullptr, 120, 480, 5655, 6735},  {"Lbel10", "Frme1", 240, 600, 0, 0},
    {"CmbD", "Frme1", 3120, 600, 2295, 330},   {"Lbel1", "Frme1", 240, 1200, 0, 0},
    {"TxtDl", "Frme1", 3120, 1200, 855, 315},  {"Lbel3", "Frme1", 240, 1800, 0, 0},
    {"CmbDD", "Frme1", 3120, 1800, 1095, 330}, {"Lbel12", "Frme1", 240, 2400, 0, 0},
    {"CmbT", "Frme1", 3120, 2400, 1095, 330},  {"Lbel14", "Frme1", 240, 3000, 0, 0},
    {"CmbN", "Frme1", 3120, 3000, 1095, 330},  {"Frme3", "Frme1", 120, 3480, 5295, 1215},
    {"Option1", "Frme3", 240, 360, 0, 0},      {"Cmb1", "Frme3", 240, 720, 1095, 330},
    {"Option2", "Frme3", 3120, 240, 0, 0},     {"Frme4", "Frme1", 120, 4800, 5295, 1695},
    {"OptZ", "Frme4", 240, 360, 0, 0},         {"CmbZ", "Frme4", 240, 720, 1095, 330},
    {"OptP", "Frme4", 3120, 240, 0, 0},        {"CmbP", "Frme4", 3120, 720, 1095, 330},
    {"Lbel4", "Frme4", 240, 1200, 0, 0},       {"TxtK", "Frme4", 3120, 1200, 855, 315},
    {"Frme2", nullptr, 5880, 480, 4335, 6735}, {"Lbel19", "Frme2", 240, 600, 0, 0},
    {"LblU", "Frme2", 3000, 600, 1215, 375},   {"Lbel5", "Frme2", 240, 1200, 0, 0},
    {"LblSp", "Frme2", 3000, 1200, 1215, 375}, {"Lbel8", "Frme2", 240, 1800, 0, 0},
    {"LblN", "Frme2", 3000, 1800, 1215, 375},  {"Label11", "Frme2", 240, 2400, 0, 0},
    {"LblI", "Frme2", 3000, 2400, 1215, 375},  {"Lbel16", "Frme2", 240, 3000, 0, 0},
    {"LblP", "Frme2", 3000, 3000, 1215, 375},  {"Lbel6", "Frme2", 240, 3600, 0, 0},
    {"LblPt", "Frme2", 3000, 3600, 1215, 375}, {"CmdRS", "Frme2", 240, 4200, 1695, 615},
    {"CmdP", "Frme2", 240, 5040, 1695, 615},   {"CmdHlp", "Frme2", 240, 5880, 1695, 615},
};

TEST_F(LinePageTest, EveryControlStandsInItsPlace) {
  for (const Place& p : kPlaces) {
    QWidget* widget = Find<QWidget>(p.Name);
    ASSERT_NE(widget, nullptr);
    QWidget* holder = p.Parent ? Find<QWidget>(p.Parent) : &page;
    EXPECT_EQ(widget->parentWidget(), holder) << p.Name;
    const QRect want = p.Parent ? TwipsRect(p.Left, p.Top, p.Width, p.Height)
                                : PageRect(p.Left, p.Top, p.Width, p.Height);
    EXPECT_EQ(widget->pos(), want.topLeft()) << p.Name;
    if (p.Width > 0) {
      EXPECT_EQ(widget->size(), want.size()) << p.Name;
    }
  }
}

TEST_F(LinePageTest, CaptionsAreWholeAndInsideTheirFrames) {
  for (QLabel* label : page.findChildren<QLabel*>()) {
    if (label->text().isEmpty() || label->isHidden()) {  // a caption for screen readers only
      continue;
    }
    const QRect needed = label->fontMetrics().boundingRect(
        QRect(0, 0, label->width(), 1000), Qt::TextWordWrap | Qt::AlignLeft, label->text());
    EXPECT_LE(needed.height(), label->height()) << label->objectName().toStdString();
    EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()))
        << label->objectName().toStdString();
  }
  for (QRadioButton* option : page.findChildren<QRadioButton*>()) {
    EXPECT_TRUE(option->parentWidget()->rect().contains(option->geometry()))
        << option->objectName().toStdString();
  }
}

TEST_F(LinePageTest, LooksFollowTheCommonRules) {
  const auto font = [this](const char* name) { return Find<QWidget>(name)->font(); };
  const auto text = [this](const char* name) {
    return Find<QWidget>(name)->palette().color(QPalette::WindowText);
  };
  EXPECT_DOUBLE_EQ(font("Frme1").pointSizeF(), 12);
  const auto caption = [this](const char* name) {
    return Find<CaptionFrame>(name)->CaptionColor();
  };
  EXPECT_EQ(caption("Frme2"), kDarkGreen);
  EXPECT_DOUBLE_EQ(font("Frme3").pointSizeF(), 8.25);
  EXPECT_NE(caption("Frme4"), kDarkGreen);
  EXPECT_EQ(text("Lbel12"), kNavy);
  EXPECT_DOUBLE_EQ(font("Lbel12").pointSizeF(), 8.25);
  EXPECT_EQ(text("Option2"), kNavy);
  for (const char* name : {"CmbD", "CmbDD", "CmbT", "CmbN", "Cmb1", "CmbZ", "CmbP"}) {
    EXPECT_DOUBLE_EQ(font(name).pointSizeF(), 9) << name;
    EXPECT_TRUE(font(name).bold()) << name;
    EXPECT_TRUE(List(name)->isEditable()) << name;
    // The list's arrow is drawn in the user's colour for its state, not in its frame's dark
    // green.
    const QPalette& palette = List(name)->palette();
    EXPECT_EQ(palette.color(QPalette::ButtonText),
              QApplication::palette().color(palette.currentColorGroup(), QPalette::ButtonText))
        << name;
  }
  // The closed power list shows the grey of a closed control.
  EXPECT_FALSE(List("CmbP")->isEnabled());
  EXPECT_EQ(List("CmbP")->palette().color(QPalette::ButtonText),
            QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));
  EXPECT_DOUBLE_EQ(font("TxtDl").pointSizeF(), 8.25);
  EXPECT_TRUE(font("TxtK").bold());
  auto* result = Find<QLabel>("LblPt");
  EXPECT_DOUBLE_EQ(result->font().pointSizeF(), 9.75);
  EXPECT_TRUE(result->font().bold());
  EXPECT_EQ(result->frameShape(), QFrame::Box);
  auto* button = Find<QPushButton>("CmdHlp");
  EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 11.25);
  EXPECT_EQ(button->palette().color(QPalette::Button), kButtonGrey);
  EXPECT_EQ(button->text(), QStringLiteral("Краткая справка"));
  EXPECT_EQ(Option("Option2")->text(), QStringLiteral("Из таблицы для меди и алюминия"));
}

TEST_F(LinePageTest, CalculationAfterStartUpWritesTheSixResults) {
  Press("CmdRS");
  EXPECT_EQ(Results(), kStartUpResults);
  EXPECT_TRUE(page.State().LineCalcDone);
  EXPECT_TRUE(box.Calls.empty());
}

TEST_F(LinePageTest, AFailingRowPutsBackItsTextAndTakesTheFocusLeavingTheResults) {
  Press("CmdRS");
  Box("TxtK")->setText("0");
  Box("TxtDl")->setFocus();
  Press("CmdRS");
  EXPECT_EQ(box.Texts(), std::vector<std::string>{"Введите реальное количество громкоговорителей"});
  EXPECT_EQ(box.Calls[0].Title, "");
  EXPECT_EQ(Box("TxtK")->text(), QStringLiteral("1"));
  EXPECT_EQ(page.focusWidget(), Box("TxtK"));
  EXPECT_EQ(Results(), kStartUpResults);  // a stop leaves the labels as they were
  EXPECT_FALSE(page.State().LineCalcDone);

  List("CmbDD")->setEditText("");
  Press("CmdRS");
  EXPECT_EQ(List("CmbDD")->currentText(), QStringLiteral("1"));
  EXPECT_EQ(page.focusWidget(), List("CmbDD"));
}

TEST_F(LinePageTest, AFailingDisabledListGetsItsTextBackAndTheFocusStays) {
  Option("OptP")->setChecked(true);
  List("CmbZ")->setEditText("abc");
  Box("TxtK")->setFocus();
  Press("CmdRS");
  EXPECT_EQ(box.Texts(), std::vector<std::string>{"Введите положительное значение сопротивления"});
  EXPECT_EQ(List("CmbZ")->currentText(), QStringLiteral("3333"));
  EXPECT_EQ(page.focusWidget(), Box("TxtK"));
}

TEST_F(LinePageTest, AnOverloadIsRefusedWithoutTouchingTextsFocusOrLabels) {
  Press("CmdRS");
  Box("TxtK")->setText("50");
  Box("TxtDl")->setFocus();
  Press("CmdRS");
  EXPECT_EQ(box.Texts(),
            std::vector<std::string>{
                "Суммарная мощность громкоговорителей превосходит допустимую для данного провода"});
  EXPECT_EQ(Box("TxtK")->text(), QStringLiteral("50"));
  EXPECT_EQ(page.focusWidget(), Box("TxtDl"));
  EXPECT_EQ(Results(), kStartUpResults);
  EXPECT_FALSE(page.State().LineCalcDone);
}

TEST_F(LinePageTest, ALongLineShowsTheConductorsResistanceAndTheNormAsItsCurrent) {
  Box("TxtDl")->setText("1000");
  PickItem(List("CmbDD"), 11);  // "1.5"
  Option("OptP")->click();
  List("CmbP")->setEditText("10");
  Box("TxtK")->setText("10");
  Press("CmdRS");
  EXPECT_EQ(Results(), (QStringList{"0.0175", "11.6667", "3.00", "3.00", "300.00", "10.45"}));
  Option("Option2")->click();
  Press("CmdRS");
  EXPECT_EQ(Results(), (QStringList{"0.0175", "11.6667", "14.00", "14.00", "1400.00", "10.45"}));
  PickItem(List("CmbD"), 1);  // "Алюминий"
  Press("CmdRS");
  EXPECT_EQ(Results(), (QStringList{"0.0281", "18.7333", "10.50", "10.50", "1050.00", "15.78"}));
  EXPECT_TRUE(box.Calls.empty());
}

TEST_F(LinePageTest, FortyNineLoudspeakersFitAndFiftyOverloadTheStartUpWire) {
  Box("TxtK")->setText("49");
  Press("CmdRS");
  EXPECT_TRUE(page.State().LineCalcDone);
  EXPECT_TRUE(box.Calls.empty());
  Box("TxtK")->setText("50");
  Press("CmdRS");
  EXPECT_EQ(box.Texts(),
            std::vector<std::string>{
                "Суммарная мощность громкоговорителей превосходит допустимую для данного провода"});
  EXPECT_FALSE(page.State().LineCalcDone);
}

TEST_F(LinePageTest, ATemperatureThatLeavesNoResistanceIsRefusedAtItsList) {
  Press("CmdRS");
  List("CmbT")->setEditText("-232");
  Box("TxtK")->setFocus();
  Press("CmdRS");
  EXPECT_EQ(box.Texts(), std::vector<std::string>{"Недопустимые значения исходных данных"});
  EXPECT_EQ(page.focusWidget(), List("CmbT"));
  EXPECT_EQ(List("CmbT")->currentText(), QStringLiteral("-232"));
  EXPECT_EQ(Results(), kStartUpResults);  // no label is written
  EXPECT_FALSE(page.State().LineCalcDone);

  List("CmbT")->setEditText("-231");
  Press("CmdRS");
  EXPECT_TRUE(page.State().LineCalcDone);
  EXPECT_EQ(box.Calls.size(), 1U);
}

TEST_F(LinePageTest, ValuesBeyondNumbersGetAMessageAndNoCaption) {
  List("CmbDD")->setEditText("1e-320");
  Press("CmdRS");
  EXPECT_EQ(box.Texts(), std::vector<std::string>{"Недопустимые значения исходных данных"});
  EXPECT_EQ(Results(), kEmpty);
  EXPECT_EQ(List("CmbDD")->currentText(), QStringLiteral("1e-320"));
}

TEST_F(LinePageTest, AnOtherMaterialForcesTheDensityNormWithoutAMessage) {
  Option("Option2")->click();
  EXPECT_TRUE(page.State().Picks.NormFromTable);
  EXPECT_FALSE(List("Cmb1")->isEnabled());
  Press("CmdRS");
  PickItem(List("CmbD"), 2);  // "Железо"
  EXPECT_EQ(page.State().Picks.MaterialIndex, 2);
  EXPECT_TRUE(Option("Option1")->isChecked());
  EXPECT_TRUE(List("Cmb1")->isEnabled());
  EXPECT_FALSE(page.State().Picks.NormFromTable);
  EXPECT_EQ(Results(), kEmpty);
  EXPECT_TRUE(box.Calls.empty());
}

TEST_F(LinePageTest, TheTableNormIsForCopperAndAluminiumOnly) {
  PickItem(List("CmbD"), 3);  // "Сталь"
  Option("Option2")->click();
  EXPECT_TRUE(Option("Option1")->isChecked());
  EXPECT_FALSE(Option("Option2")->isChecked());
  EXPECT_TRUE(List("Cmb1")->isEnabled());
  EXPECT_FALSE(page.State().Picks.NormFromTable);
  EXPECT_EQ(box.Texts(), std::vector<std::string>{"Только для меди и алюминия"});
  EXPECT_EQ(box.Calls[0].Buttons, MsgButtons::Ok);
  EXPECT_EQ(box.Calls[0].Icon, MsgIcon::None);

  PickItem(List("CmbD"), 1);  // "Алюминий"
  Option("Option2")->click();
  EXPECT_TRUE(Option("Option2")->isChecked());
  EXPECT_FALSE(List("Cmb1")->isEnabled());
  EXPECT_EQ(box.Calls.size(), 1u);
  PickItem(List("CmbD"), 0);  // copper and aluminium keep the choice
  EXPECT_TRUE(Option("Option2")->isChecked());
  PickItem(List("CmbD"), 1);
  EXPECT_TRUE(Option("Option2")->isChecked());
  EXPECT_FALSE(List("Cmb1")->isEnabled());
  EXPECT_TRUE(page.State().Picks.NormFromTable);
  EXPECT_EQ(box.Calls.size(), 1u);
}

TEST_F(LinePageTest, ImpedanceAndPowerFollowEachOtherWhetherEnabledOrNot) {
  PickItem(List("CmbZ"), 1);
  EXPECT_EQ(List("CmbP")->currentText(), QStringLiteral("1.5"));  // CmbP is disabled
  EXPECT_EQ(List("CmbP")->currentIndex(), -1);
  Option("OptP")->click();
  EXPECT_TRUE(List("CmbP")->isEnabled());
  EXPECT_FALSE(List("CmbZ")->isEnabled());
  PickItem(List("CmbP"), 12);
  EXPECT_EQ(List("CmbZ")->currentText(), QStringLiteral("166"));
  EXPECT_EQ(List("CmbZ")->currentIndex(), 1);  // its own pick stays
}

TEST_F(LinePageTest, OptionsAndPicksEmptyTheResults) {
  const std::function<void()> changes[] = {
      [this] { Option("OptP")->click(); },    [this] { Option("OptZ")->click(); },
      [this] { Option("Option2")->click(); }, [this] { Option("Option1")->click(); },
      [this] { PickItem(List("CmbT"), 0); },  [this] { PickItem(List("CmbN"), 1); },
      [this] { PickItem(List("Cmb1"), 0); },  [this] { PickItem(List("CmbDD"), 11); },
  };
  for (const auto& change : changes) {
    Press("CmdRS");
    ASSERT_FALSE(Results()[0].isEmpty());
    change();
    EXPECT_EQ(Results(), kEmpty);
    EXPECT_TRUE(page.State().LineCalcDone);  // printing still writes the last calculation
  }
  EXPECT_EQ(page.State().Picks.SectionIndex, 11);
}

TEST_F(LinePageTest, TypingIntoAListChangesNoRowAndKeepsTheResults) {
  PickItem(List("CmbD"), 3);
  Press("CmdRS");
  QLineEdit* edit = List("CmbD")->lineEdit();
  edit->selectAll();
  for (const QChar c : QStringLiteral("Медь")) {
    // Cyrillic letters have no key code of their own here: the text alone carries them.
    QTest::sendKeyEvent(QTest::Click, List("CmbD"), Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  EXPECT_EQ(List("CmbD")->currentText(), QStringLiteral("Медь"));
  EXPECT_EQ(page.State().Picks.MaterialIndex, 3);
  EXPECT_FALSE(Results()[0].isEmpty());
  Press("CmdRS");
  EXPECT_EQ(Results()[0], QStringLiteral("0.1760"));
  PickItem(List("CmbD"), 0);
  Press("CmdRS");
  EXPECT_EQ(Results()[0], QStringLiteral("0.0175"));
}

TEST_F(LinePageTest, KeyFiltersOfLengthAndQuantity) {
  Press("CmdRS");
  QLineEdit* length = Box("TxtDl");
  length->setFocus();
  length->end(false);
  QTest::keyClick(length, Qt::Key_A);
  EXPECT_EQ(length->text(), QStringLiteral("1"));
  EXPECT_EQ(Results(), kStartUpResults);
  QTest::keyClick(length, Qt::Key_Backspace);
  EXPECT_EQ(length->text(), QString());
  EXPECT_EQ(Results(), kStartUpResults);
  QTest::keyClick(length, Qt::Key_5);
  EXPECT_EQ(length->text(), QStringLiteral("5"));
  EXPECT_EQ(Results(), kEmpty);
  QTest::keyClick(length, Qt::Key_Period);
  EXPECT_EQ(length->text(), QStringLiteral("5."));

  QLineEdit* quantity = Box("TxtK");
  quantity->setFocus();
  QTest::keyClick(quantity, Qt::Key_B);
  EXPECT_EQ(quantity->text(), QStringLiteral("1"));
  EXPECT_EQ(page.focusWidget(), quantity);
  EXPECT_TRUE(box.Calls.empty());
}

class LinePageCommaTest : public LinePageTest {
 protected:
  LinePageCommaTest() : LinePageTest(NumberLocale::Russian()) {}
};

TEST_F(LinePageCommaTest, TheCommaIsTypedAndReadAsADecimalSeparator) {
  QLineEdit* length = Box("TxtDl");
  length->setFocus();
  length->clear();
  QTest::keyClicks(length, QStringLiteral("2,6"));
  EXPECT_EQ(length->text(), QStringLiteral("2,6"));
  List("CmbDD")->setEditText(QStringLiteral("0,75"));
  Press("CmdRS");
  EXPECT_EQ(page.State().Values.LengthM, 3);
  EXPECT_EQ(Results()[0], QStringLiteral("0,0175"));

  Press("CmdP");
  const std::string report = folder.Read("Расчет-П.txt");
  EXPECT_NE(report.find(EncodeCp1251("Сечение провода, мм2:              - 0,75\r\n")),
            std::string::npos);
  EXPECT_NE(report.find(EncodeCp1251("- 0,0175\r\n")), std::string::npos);
}

std::string StartUpBlock() {
  std::ifstream file(std::string(LINE_FIXTURES) + "/startup_report.txt", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A figure of hundreds of digits (a norm typed as 1D300) does not look like an ordinary one cut
// short: its label shows an ellipsis at the end and its tooltip the whole figure; the label keeps
// its size and place, and its text stays whole. A figure that fits is drawn as it is.
TEST_F(LinePageTest, AFigureWiderThanItsLabelEndsInAnEllipsis) {
  std::map<QString, QRect> places;
  for (const char* name : {"LblU", "LblN", "LblI", "LblP"}) {
    places[name] = Label(name)->geometry();
  }
  List("Cmb1")->setEditText(QStringLiteral("1D300"));
  Press("CmdRS");
  ASSERT_TRUE(page.State().LineCalcDone) << box.Texts().front();
  for (const char* name : {"LblN", "LblI", "LblP"}) {
    SCOPED_TRACE(name);
    auto* label = dynamic_cast<ResultLabel*>(Label(name));
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->text().size(), 290);
    EXPECT_TRUE(label->ShownText().endsWith(QChar(0x2026))) << label->ShownText().toStdString();
    EXPECT_LT(label->ShownText().size(), 20);
    EXPECT_TRUE(label->text().startsWith(label->ShownText().chopped(1)));
    EXPECT_EQ(label->ShownToolTip().remove(QLatin1Char('\n')), label->text());
    EXPECT_EQ(label->geometry(), places[name]);
    EXPECT_FALSE(label->grab().isNull());
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(label, &hover);
    EXPECT_EQ(QToolTip::text(), label->ShownToolTip());
  }
  auto* fits = dynamic_cast<ResultLabel*>(Label("LblU"));
  ASSERT_NE(fits, nullptr);
  EXPECT_EQ(fits->ShownText(), QStringLiteral("0.0175"));
  EXPECT_EQ(fits->ShownToolTip(), QString());
  EXPECT_EQ(fits->geometry(), places["LblU"]);
}

TEST_F(LinePageTest, PrintingIsRefusedBeforeACompletedCalculation) {
  Press("CmdP");
  Box("TxtK")->setText("50");
  Press("CmdRS");  // overload
  Press("CmdP");
  Box("TxtK")->setText("");
  Press("CmdRS");  // a failing row
  Press("CmdP");
  const std::string refusal = "Вначале произведите расчет";
  EXPECT_EQ(box.Texts()[0], refusal);
  EXPECT_EQ(box.Texts()[2], refusal);
  EXPECT_EQ(box.Texts()[4], refusal);
  EXPECT_FALSE(ReportFileExists(folder.Path(), "Расчет-П.txt"));
  EXPECT_TRUE(page.State().ReportFolder.empty());
}

TEST_F(LinePageTest, PrintWritesTheBlockAndAsksBeforeAnExistingFile) {
  Press("CmdRS");
  Press("CmdP");
  EXPECT_EQ(folder.Read("Расчет-П.txt"), StartUpBlock());
  EXPECT_EQ(box.Texts().back(), "Данные находятся в файле Расчет-П.txt");
  EXPECT_EQ(page.State().ReportFolder, folder.Path());

  box.Answers = {MsgYes};
  Press("CmdP");
  EXPECT_EQ(folder.Read("Расчет-П.txt"), StartUpBlock() + StartUpBlock());
  EXPECT_EQ(codes.MsgCode, 35);
  EXPECT_EQ(codes.MsgAnswer, MsgYes);
  const RecordedMessage& question = box.Calls[box.Calls.size() - 2];
  EXPECT_EQ(question.Title, "ВНИМАНИЕ!");
  EXPECT_EQ(question.Text,
            "Файл  Расчет-П.txt  уже существует.\r\nДобавить данные в существующий файл? "
            "(Да)\r\nСоздать новый? (Нет)");
  EXPECT_EQ(question.Buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(question.Icon, MsgIcon::Question);

  box.Answers = {MsgNo};
  Press("CmdP");
  EXPECT_EQ(folder.Read("Расчет-П.txt"), StartUpBlock());

  const std::size_t before = box.Calls.size();
  box.Answers = {MsgCancel};
  List("CmbD")->setEditText("Медная жила");
  Press("CmdP");
  EXPECT_EQ(box.Calls.size(), before + 1);  // the question alone
  EXPECT_EQ(codes.MsgAnswer, MsgCancel);
  EXPECT_EQ(folder.Read("Расчет-П.txt"), StartUpBlock());

  // After the labels are emptied the last calculation still prints, with the material and its
  // resistivity as that calculation used them: nichrome picked since does not stand beside
  // copper's resistance.
  box.Answers = {MsgNo, MsgNo};
  PickItem(List("CmbN"), 0);
  Press("CmdP");
  EXPECT_EQ(folder.Read("Расчет-П.txt"), StartUpBlock());
  PickItem(List("CmbD"), 6);
  ASSERT_EQ(List("CmbD")->currentText(), "Нихром");
  Press("CmdP");
  EXPECT_EQ(folder.Read("Расчет-П.txt"), StartUpBlock());
}

// A pasted material with line breaks, NUL and ESC keeps the block's 21 lines; the Windows-1251
// file takes the point where the user's separator has no byte there, the screen keeps it.
TEST(LinePagePrint, TheReportHoldsNoControlBytesAndNoSeparatorItCannotShow) {
  RecordingMessageBox box;
  MessageCodes codes;
  TempFolder folder;
  LinePage page(box, codes, NumberLocale{"\u066B", "\u066C"}, folder.Path());
  page.Load();
  page.findChild<ListBox*>("CmbD")->setEditText(QString::fromUtf8("Медь\r\n\x1b[1m", 14) +
                                                QChar(0) + QStringLiteral("!"));
  page.findChild<QPushButton*>("CmdRS")->click();
  EXPECT_EQ(page.findChild<QLabel*>("LblU")->text(), QString::fromUtf8("0\u066B0175"));
  page.findChild<QPushButton*>("CmdP")->click();
  const std::string bytes = folder.Read("Расчет-П.txt");
  std::size_t breaks = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == '\r') {
      ++breaks;
      EXPECT_EQ(bytes[i + 1], '\n');
      ++i;
    } else {
      EXPECT_GE(c, 0x20) << "a control byte at " << i;
    }
  }
  EXPECT_EQ(breaks, 21u);
  EXPECT_NE(bytes.find(EncodeCp1251("- Медь   [1m !\r\n")), std::string::npos);
  EXPECT_NE(bytes.find("- 0.0175\r\n"), std::string::npos);
  EXPECT_EQ(bytes.find('?'), std::string::npos);
}

TEST(LinePagePrint, AFolderThatCannotTakeTheFileGetsAMessageAndNoFinalOne) {
  RecordingMessageBox box;
  MessageCodes codes;
  TempFolder folder;
  LinePage page(box, codes, NumberLocale::Point(), folder.File("missing"));
  page.Load();
  page.findChild<QPushButton*>("CmdRS")->click();
  page.findChild<QPushButton*>("CmdP")->click();
  ASSERT_EQ(box.Calls.size(), 1u);
  EXPECT_NE(box.Calls[0].Text, "Данные находятся в файле Расчет-П.txt");
  EXPECT_NE(box.Calls[0].Text.find("Расчет-П.txt"), std::string::npos);
}

TEST_F(LinePageTest, HelpShowsItsSevenLinesAndKeepsTheButtonPressed) {
  box.Answers = {MsgOk};
  codes.MsgCode = 0;
  Press("CmdHlp");
  ASSERT_EQ(box.Calls.size(), 1u);
  EXPECT_EQ(box.Calls[0].Title, "Краткая справка!");
  EXPECT_EQ(box.Calls[0].Buttons, MsgButtons::Ok);
  EXPECT_EQ(box.Calls[0].Icon, MsgIcon::None);
  EXPECT_EQ(box.Calls[0].Text,
            "Расчет потерь в линии осуществляется при следующих допущениях:\r\n"
            "Реактивными составляющими проводов пренебрегаем.\r\n"
            "Вся нагрузка сосредотачивается на конце линии.\r\n"
            "Потери считаются на частоте 1 кГц.\r\n"
            "ВНИМАНИЕ: Результаты расчетов не являются основанием для принятия решения,\r\n"
            "а служат для предварительной и примерной оценки!\r\n"
            "Разработчик ответственности за результаты расчета НЕ НЕСЕТ!");
  EXPECT_EQ(codes.MsgCode, MsgOk);
}

}  // namespace
