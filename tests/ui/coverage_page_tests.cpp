// The first page in the window: its controls, start-up, the loudspeaker and room picks, the
// mounting types, the key filters and the area timer.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGroupBox>
#include <QTimer>

#include "support/coverage_page_harness.h"

namespace {

QColor Background(QLineEdit* box) {
  return box->palette().color(QPalette::Base);
}
QColor MenuColour() {
  return SystemColorOf(SystemColor::MenuBackground);
}
QColor WindowColour() {
  return SystemColorOf(SystemColor::WindowBackground);
}

TEST(CoveragePageLayout, EveryCaptionIsWrittenExactly) {
  PageHarness h;
  const std::pair<const char*, const char*> captions[] = {
      {"Label10", "Громкоговоритель"},
      {"Label1", "Мощность, Вт"},
      {"Label2", "SPL,Вт/м"},
      {"Opt_1_1", "1"},
      {"Opt_1_2", "1/2"},
      {"Opt_1_3", "1/3"},
      {"Opt1", "Потолочный"},
      {"Opt2", "Настенный"},
      {"Opt3", "Рупорный (круглый)"},
      {"Opt4", "Рупорный (квадратный)"},
      {"Label23", "Диаграмма направленности, Град"},
      {"Label6", "Вертикальная диаграмма направленности, Град"},
      {"Label8", "Угол наклона громкоговорителя, Град"},
      {"Label25", "Уровень перекрытия шума, дБ"},
      {"Label26", "Высота точки прослушивания, см"},
      {"Label3", "Высота потолков, м"},
      {"Label19", "Длина, м"},
      {"Label21", "Ширина, м"},
      {"Label15", "Площадь, м2"},
      {"Label4", "Тип                                  шум, дБ"},
      {"Label22", "Дальность, м"},
      {"Label24", "Затухание, дБ"},
      {"CmdZ", "ПОКАЗАТЬ"},
      {"CmdRkl", "РАСЧИТАТЬ"},
      {"CmdPch", "ПЕЧАТЬ"},
      {"CmdSpr", "Краткая справка"},
      {"Label5", "Общее звуковое давление громкоговорителя, дБ"},
      {"Label7",
       "Эффективная дальность, обеспечивающая разборчивость сообщения "
       "громкоговорителя, м"},
      {"Label13", "Эффективно озвучиваемая площадь, м2"},
      {"Label9", "Необходимое кол-во громкоговорителей"},
  };
  for (const auto& [name, caption] : captions) {
    EXPECT_EQ(h.Text(name), caption) << name;
  }
  const std::pair<const char*, const char*> frames[] = {
      {"Frame1", "Входные данные"},    {"Frame3", "Параметры громкоговорителя"},
      {"Frame6", "Градация мощности"}, {"Frame8", "Тип"},
      {"Frame7", "Ручная настройка"},  {"Frame4", "Параметры помещения "},
      {"Frame5", "Зависимость"},       {"Frame2", "Выходные данные"},
  };
  for (const auto& [name, caption] : frames) {
    EXPECT_EQ(h.Find<QGroupBox>(name)->title().toStdString(), caption) << name;
  }
}

TEST(CoveragePageLayout, ControlsStandInTheirPlacesWithTheirFonts) {
  PageHarness h;
  struct Place {
    const char* Name;
    const char* Parent;
    QRect Rect;
  };
  const Place places[] = {
      {"Frame1", nullptr, PageRect(120, 480, 9855, 5055)},
      {"Frame5", nullptr, PageRect(120, 5520, 1935, 2775)},
      {"Frame2", nullptr, PageRect(2160, 5520, 7815, 2775)},
      {"Frame3", "Frame1", TwipsRect(120, 360, 9615, 1815)},
      {"Frame7", "Frame1", TwipsRect(120, 2160, 5295, 2775)},
      {"Frame4", "Frame1", TwipsRect(5520, 2160, 4215, 2775)},
      {"Frame6", "Frame3", TwipsRect(4320, 240, 2055, 1455)},
      {"Frame8", "Frame3", TwipsRect(6600, 240, 2775, 1455)},
      {"CmbG", "Frame3", TwipsRect(1920, 360, 2175, 330)},
      {"TxtPd", "Frame3", TwipsRect(1920, 1320, 855, 375)},
      {"CmbVP", "Frame7", TwipsRect(3720, 2280, 1335, 360)},
      {"TxtW", "Frame4", TwipsRect(2640, 1080, 1095, 315)},
      {"LblSr", "Frame4", TwipsRect(2640, 1560, 1095, 375)},
      {"CmbOn", "Frame4", TwipsRect(240, 2280, 2055, 330)},
      {"TxtN", "Frame4", TwipsRect(2640, 2280, 1095, 375)},
      {"LblZat", "Frame5", TwipsRect(360, 1560, 855, 375)},
      {"CmdZ", "Frame5", TwipsRect(120, 2040, 1695, 615)},
      {"CmdSpr", "Frame2", TwipsRect(120, 2040, 1695, 615)},
      {"LblKs", "Frame2", TwipsRect(6120, 2160, 1095, 375)},
  };
  for (const auto& p : places) {
    QWidget* widget = h.Find(p.Name);
    EXPECT_EQ(widget->geometry(), p.Rect) << p.Name;
    EXPECT_EQ(widget->parentWidget()->objectName().toStdString(),
              p.Parent != nullptr ? p.Parent : "")
        << p.Name;
  }
  EXPECT_EQ(h.Find("Label10")->pos(), TwipsRect(120, 360, 0, 0).topLeft());

  struct Look {
    const char* Name;
    double Points;
    bool Bold;
  };
  const Look looks[] = {{"Frame1", 12, false},   {"Frame3", 8.25, false}, {"CmbG", 9, true},
                        {"TxtPv", 9, true},      {"CmbGn", 9.75, false},  {"CmbVP", 9.75, false},
                        {"TxtDln", 8.25, true},  {"LblSr", 9, true},      {"LblPd", 9.75, true},
                        {"CmdRkl", 11.25, true}, {"Label5", 8.25, false}, {"Opt4", 8.25, false}};
  for (const auto& l : looks) {
    const QFont font = h.Find(l.Name)->font();
    // Verdana, or what stands in for it on this machine.
    EXPECT_EQ(QFontInfo(font).family(), QFontInfo(QFont(QStringLiteral("Verdana"))).family())
        << l.Name;
    EXPECT_DOUBLE_EQ(font.pointSizeF(), l.Points) << l.Name;
    EXPECT_EQ(font.bold(), l.Bold) << l.Name;
  }
  EXPECT_EQ(h.Find<CaptionFrame>("Frame1")->CaptionColor(), kDarkGreen);
  EXPECT_EQ(h.Find("Label7")->palette().color(QPalette::WindowText), kNavy);
  EXPECT_EQ(h.Find("Label1")->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(h.Find("CmdPch")->palette().color(QPalette::Button), kButtonGrey);
  EXPECT_EQ(h.Label("LblPd")->frameShape(), QFrame::Box);
  // Text and arrows in the window's own colours, not their frame's; a closed type shows grey.
  const QPalette window = QApplication::palette();
  EXPECT_EQ(h.Find("CmbGn")->palette().color(QPalette::ButtonText),
            window.color(QPalette::ButtonText));
  EXPECT_EQ(h.Find("Opt2")->palette().color(QPalette::WindowText),
            window.color(QPalette::Disabled, QPalette::WindowText));
}

TEST(CoveragePageStartUp, PutsEveryInputIntoItsStartState) {
  PageHarness h;
  const std::pair<const char*, const char*> texts[] = {
      {"CmbG", "QL-12"}, {"TxtPv", "3"},   {"TxtPd", "90"},
      {"CmbGn", "90"},   {"CmbDv", "90"},  {"CmbUN", "0"},
      {"CmbUPS", "10"},  {"CmbVP", "150"}, {"TxtH", "3"},
      {"TxtL", "6"},     {"TxtW", "6"},    {"LblSr", "36"},
      {"TxtN", "70"},    {"TxtDln", "10"}, {"CmbOn", "АВТОСТОЯНКА"},
      {"LblPd", ""},     {"LblD", ""},     {"LblS", ""},
      {"LblKs", ""},     {"LblZat", ""},
  };
  for (const auto& [name, text] : texts) {
    EXPECT_EQ(h.Text(name), text) << name;
  }
  const std::pair<const char*, int> counts[] = {{"CmbG", 34},  {"CmbOn", 15}, {"CmbGn", 17},
                                                {"CmbDv", 17}, {"CmbUN", 11}, {"CmbUPS", 18},
                                                {"CmbVP", 8}};
  for (const auto& [name, count] : counts) {
    EXPECT_EQ(h.List(name)->count(), count) << name;
    EXPECT_EQ(h.List(name)->currentIndex(), -1) << name;
  }
  EXPECT_EQ(h.List("CmbG")->itemText(0), QStringLiteral("QL-11"));
  EXPECT_EQ(h.List("CmbG")->itemText(32), QStringLiteral("QL-43"));
  EXPECT_EQ(h.List("CmbG")->itemText(33), QStringLiteral("ПРОЧИЕ"));
  EXPECT_EQ(h.List("CmbOn")->itemText(14), QStringLiteral("ПРОЧИЕ"));

  for (const char* name : {"TxtPv", "TxtPd", "TxtN"}) {
    EXPECT_TRUE(h.Box(name)->isReadOnly()) << name;
    EXPECT_EQ(Background(h.Box(name)), MenuColour()) << name;
  }
  EXPECT_FALSE(h.Box("TxtH")->isReadOnly());
  EXPECT_TRUE(h.Option("Opt_1_1")->isChecked());
  EXPECT_FALSE(h.Option("Opt_1_3")->isChecked());
  EXPECT_TRUE(h.Option("Opt1")->isChecked());
  EXPECT_TRUE(h.Option("Opt1")->isEnabled());
  for (const char* name : {"Opt2", "Opt3", "Opt4", "CmbDv", "CmbUN"}) {
    EXPECT_FALSE(h.Find(name)->isEnabled()) << name;
  }
  EXPECT_TRUE(h.Find("CmbGn")->isEnabled());
  EXPECT_EQ(h.Label("LblSr")->toolTip(), QStringLiteral("Площадь помещения"));

  auto* timer = h.page.findChild<QTimer*>(QStringLiteral("Timer1"));
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->isActive());
  EXPECT_TRUE(timer->isSingleShot());
  EXPECT_EQ(timer->interval(), 500);
  EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);

  const CoverageState& s = h.page.State();
  EXPECT_FALSE(s.CalcDone);
  EXPECT_EQ(s.SpeakerTypes[1], "П");
  EXPECT_EQ(s.SpeakerTypes[23], "Р");
  EXPECT_EQ(s.SpeakerTypes[33], "");
}

TEST(CoveragePageStartUp, TheTapChangeAtLoadRunsTheTapsClick) {
  // Built but not loaded, the page shows the layout's tap "1/3"; the load's change to "1" runs
  // the tap's Click, which empties the attenuation too.
  RecordingMessageBox box;
  MessageCodes codes;
  TempFolder folder;
  CoveragePage page(box, codes, NumberLocale::Point(), folder.Path());
  auto* tap3 = page.findChild<QRadioButton*>(QStringLiteral("Opt_1_3"));
  auto* zat = page.findChild<QLabel*>(QStringLiteral("LblZat"));
  EXPECT_TRUE(tap3->isChecked());
  zat->setText(QStringLiteral("x"));
  page.Load();
  EXPECT_FALSE(tap3->isChecked());
  EXPECT_EQ(zat->text(), QString());
}

struct SpeakerCase {
  const char* Model;
  const char* Power;
  const char* Sens;
  const char* Chosen;
  const char* DirAngle;
  const char* VertAngle;
  bool TiltOpen;
};

TEST(CoveragePageSpeaker, AModelPickFillsLocksAndChoosesItsType) {
  const SpeakerCase cases[] = {
      {"QL-12", "3", "90", "Opt1", "90", "90", false},
      {"QL-42", "100", "92", "Opt2", "120", "180", false},
      {"QL-43", "20", "90", "Opt2", "120", "180", false},
      {"QL-34", "20", "104", "Opt3", "40", "40", true},
      {"QL-32", "20", "95", "Opt4", "60", "40", true},
  };
  for (const auto& c : cases) {
    PageHarness h;
    h.FillResults();
    h.Pick("CmbG", c.Model);
    EXPECT_EQ(h.Text("TxtPv"), c.Power) << c.Model;
    EXPECT_EQ(h.Text("TxtPd"), c.Sens) << c.Model;
    for (const char* name : {"TxtPv", "TxtPd"}) {
      EXPECT_TRUE(h.Box(name)->isReadOnly()) << c.Model;
      EXPECT_EQ(Background(h.Box(name)), kLightGrey) << c.Model;
    }
    for (const char* option : {"Opt1", "Opt2", "Opt3", "Opt4"}) {
      const bool chosen = std::string(option) == c.Chosen;
      EXPECT_EQ(h.Option(option)->isChecked(), chosen) << c.Model << option;
      EXPECT_EQ(h.Option(option)->isEnabled(), chosen) << c.Model << option;
    }
    EXPECT_EQ(h.Text("CmbGn"), c.DirAngle) << c.Model;
    EXPECT_EQ(h.Text("CmbDv"), c.VertAngle) << c.Model;
    EXPECT_EQ(h.List("CmbUN")->isEnabled(), c.TiltOpen) << c.Model;
    EXPECT_EQ(h.Filled(), "00001") << c.Model;
  }
}

TEST(CoveragePageSpeaker, TheManualRowOpensTheBoxesAndAllTypesKeepingTheChosenOne) {
  PageHarness h;
  h.Pick("CmbG", "QL-36");
  h.FillResults();
  h.Pick("CmbG", "ПРОЧИЕ");
  EXPECT_EQ(h.Text("TxtPv"), "50");
  EXPECT_EQ(h.Text("TxtPd"), "107");
  for (const char* name : {"TxtPv", "TxtPd"}) {
    EXPECT_FALSE(h.Box(name)->isReadOnly());
    EXPECT_EQ(Background(h.Box(name)), WindowColour());
  }
  EXPECT_EQ(h.Focused(), h.Box("TxtPv"));
  for (const char* option : {"Opt1", "Opt2", "Opt3", "Opt4"}) {
    EXPECT_TRUE(h.Option(option)->isEnabled()) << option;
  }
  EXPECT_TRUE(h.Option("Opt3")->isChecked());
  EXPECT_EQ(h.Filled(), "00001");

  // A model after the manual row replaces the typed values and closes the other types again.
  QTest::keyClicks(h.Box("TxtPv"), "7");
  h.Pick("CmbG", "QL-12");
  EXPECT_EQ(h.Text("TxtPv"), "3");
  EXPECT_TRUE(h.Box("TxtPv")->isReadOnly());
  EXPECT_TRUE(h.Option("Opt1")->isChecked());
  EXPECT_FALSE(h.Option("Opt3")->isEnabled());
}

TEST(CoveragePageSpeaker, AModelOfTheChosenTypeLeavesTheAnglesAsTheyAre) {
  PageHarness h;
  h.Pick("CmbG", "QL-42");
  h.SetText("CmbGn", "30");
  h.Pick("CmbG", "QL-43");
  EXPECT_EQ(h.Text("CmbGn"), "30");
}

TEST(CoveragePageSpeaker, TypingAModelNameFillsNothing) {
  PageHarness h;
  ListBox* list = h.List("CmbG");
  list->setFocus();
  list->lineEdit()->clear();
  QTest::keyClicks(list, "QL-42");
  QTest::keyClick(list, Qt::Key_Return);
  h.Box("TxtH")->setFocus();
  EXPECT_EQ(h.Text("CmbG"), "QL-42");
  EXPECT_EQ(h.Text("TxtPv"), "3");
  EXPECT_TRUE(h.Option("Opt1")->isChecked());
  EXPECT_EQ(list->count(), 34);
}

TEST(CoveragePageMount, EachTypeSetsItsCaptionsAnglesAndOpenLists) {
  struct Case {
    const char* Option;
    const char* HeightCaption;
    const char* DirCaption;
    const char* Gn;
    const char* Dv;
    const char* Un;
    bool DvOpen, UnOpen;
  };
  const char* kDir = "Диаграмма направленности, Град";
  const Case cases[] = {
      {"Opt2", "Высота установки", kDir, "120", "180", "0", false, false},
      {"Opt3", "Высота установки", kDir, "40", "40", "30", false, true},
      {"Opt4", "Высота установки", "Горизонтальная диаграмма направленности, Град", "60", "40",
       "30", true, true},
      {"Opt1", "Высота потолков", kDir, "90", "90", "30", false, false},
  };
  PageHarness h;
  h.Pick("CmbG", "ПРОЧИЕ");
  for (const auto& c : cases) {
    h.FillResults();
    QTest::mouseClick(h.Option(c.Option), Qt::LeftButton);
    ASSERT_TRUE(h.Option(c.Option)->isChecked()) << c.Option;
    EXPECT_EQ(h.Text("Label3"), c.HeightCaption) << c.Option;
    EXPECT_EQ(h.Text("Label23"), c.DirCaption) << c.Option;
    EXPECT_EQ(h.Text("CmbGn"), c.Gn) << c.Option;
    EXPECT_EQ(h.Text("CmbDv"), c.Dv) << c.Option;
    EXPECT_EQ(h.Text("CmbUN"), c.Un) << c.Option;
    EXPECT_EQ(h.List("CmbDv")->isEnabled(), c.DvOpen) << c.Option;
    EXPECT_EQ(h.List("CmbUN")->isEnabled(), c.UnOpen) << c.Option;
    EXPECT_EQ(h.Filled(), "00001") << c.Option;  // the attenuation stays
    h.SetText("CmbUN", "30");
  }
}

TEST(CoveragePageLists, APickEmptiesTheResultsAndTheRoundHornCopiesItsAngle) {
  PageHarness h;
  h.Pick("CmbG", "QL-34");
  h.FillResults();
  h.Pick("CmbGn", "70");
  EXPECT_EQ(h.Text("CmbDv"), "70");
  EXPECT_EQ(h.Filled(), "00001");

  // Typing into the angle list copies nothing; only a pick does.
  ListBox* gn = h.List("CmbGn");
  gn->setFocus();
  QTest::keyClick(gn, Qt::Key_Backspace);
  QTest::keyClick(gn, Qt::Key_Return);
  EXPECT_EQ(h.Text("CmbGn"), "7");
  EXPECT_EQ(h.Text("CmbDv"), "70");

  h.Pick("CmbG", "QL-32");  // the square horn: the two angles are independent
  h.Pick("CmbGn", "20");
  EXPECT_EQ(h.Text("CmbDv"), "40");
  for (const char* list : {"CmbDv", "CmbUN", "CmbUPS", "CmbVP"}) {
    h.FillResults();
    PickItem(h.List(list), 2);
    EXPECT_EQ(h.Filled(), "00001") << list;
  }
}

TEST(CoveragePageLists, TypingAnItemAndReturnOrLeavingIsNoPick) {
  PageHarness h;
  h.FillResults();
  for (const char* name : {"CmbOn", "CmbUPS", "CmbGn"}) {
    ListBox* list = h.List(name);
    const int count = list->count();
    list->setFocus();
    list->lineEdit()->clear();
    PageHarness::Type(
        list, name == std::string("CmbOn") ? QStringLiteral("ПРОЧИЕ") : QStringLiteral("20"));
    QTest::keyClick(list, Qt::Key_Return);
    h.Box("TxtH")->setFocus();
    EXPECT_EQ(list->count(), count) << name;
  }
  EXPECT_EQ(h.Filled(), "11111");
  EXPECT_TRUE(h.Box("TxtN")->isReadOnly());
  EXPECT_EQ(h.Text("TxtN"), "70");
}

TEST(CoveragePageRoom, TheLastRoomTypeOpensTheNoiseBoxAndAnotherClosesIt) {
  PageHarness h;
  h.FillResults();
  h.Pick("CmbOn", "ПРОЧИЕ");
  EXPECT_EQ(h.Text("TxtN"), "60");
  EXPECT_FALSE(h.Box("TxtN")->isReadOnly());
  EXPECT_EQ(Background(h.Box("TxtN")), WindowColour());
  EXPECT_EQ(h.Focused(), h.Box("TxtN"));
  EXPECT_EQ(h.Filled(), "00001");
  QTest::keyClicks(h.Box("TxtN"), "5");
  EXPECT_EQ(h.Text("TxtN"), "605");

  h.Pick("CmbOn", "ТЕАТР");
  EXPECT_EQ(h.Text("TxtN"), "40");
  EXPECT_TRUE(h.Box("TxtN")->isReadOnly());
  EXPECT_EQ(Background(h.Box("TxtN")), kLightGrey);
  h.Pick("CmbOn", "АВТОСТОЯНКА");
  EXPECT_EQ(h.Text("TxtN"), "70");
}

TEST(CoveragePageTap, ATapChangeEmptiesTheAttenuationToo) {
  PageHarness h;
  h.FillResults();
  QTest::mouseClick(h.Option("Opt_1_2"), Qt::LeftButton);
  EXPECT_TRUE(h.Option("Opt_1_2")->isChecked());
  EXPECT_EQ(h.Filled(), "00000");
}

struct FilterCase {
  const char* Box;
  bool TakesPoint;
  const char* Cleared;  // what an accepted key leaves of the five results
};

const FilterCase kFilters[] = {
    {"TxtPv", true, "00001"},  {"TxtPd", false, "00001"}, {"TxtH", true, "00001"},
    {"TxtL", true, "00001"},   {"TxtW", true, "00001"},   {"TxtN", false, "00001"},
    {"TxtDln", true, "11110"},
};

TEST(CoveragePageKeys, FiltersPassTheirCharactersAndDropTheRest) {
  for (const auto& locale : {NumberLocale::Point(), NumberLocale::Russian()}) {
    PageHarness h(locale);
    h.Pick("CmbG", "ПРОЧИЕ");
    h.Pick("CmbOn", "ПРОЧИЕ");
    for (const auto& c : kFilters) {
      QLineEdit* box = h.Box(c.Box);
      box->clear();
      h.FillResults();
      h.Box("TxtH")->setFocus();
      QTest::keyClicks(box, "x");
      EXPECT_EQ(h.Focused(), box) << c.Box;
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      QTest::keyClick(box, Qt::Key_Minus);
      EXPECT_EQ(h.Filled(), "11111") << c.Box;
      EXPECT_EQ(box->text(), QString()) << c.Box;

      QTest::keyClicks(box, "12");
      EXPECT_EQ(h.Filled(), c.Cleared) << c.Box;
      h.FillResults();
      QTest::keyClick(box, Qt::Key_Backspace);
      EXPECT_EQ(box->text(), QStringLiteral("1")) << c.Box;
      EXPECT_EQ(h.Filled(), "11111") << c.Box;

      QTest::keyClicks(box, ".");
      QTest::keyClicks(box, QString::fromStdString(locale.DecimalSeparator));
      const std::string expected = c.TakesPoint ? "1." + locale.DecimalSeparator : "1";
      EXPECT_EQ(box->text().toStdString(), expected) << c.Box << locale.DecimalSeparator;
    }
  }
}

TEST(CoveragePageKeys, ALockedBoxTakesNoDigitButItsFilterStillEmptiesTheResults) {
  PageHarness h;
  for (const char* name : {"TxtN", "TxtPv", "TxtPd"}) {
    h.FillResults();
    QTest::keyClicks(h.Box(name), "5");
    EXPECT_EQ(h.Filled(), "00001") << name;
  }
  EXPECT_EQ(h.Text("TxtN"), "70");
  EXPECT_EQ(h.Text("TxtPv"), "3");
}

TEST(CoveragePageTimer, TheAreaFollowsTheSizesAfterTheTick) {
  for (const auto& locale : {NumberLocale::Point(), NumberLocale::Russian()}) {
    PageHarness h(locale);
    auto* timer = h.page.findChild<QTimer*>(QStringLiteral("Timer1"));
    h.Box("TxtL")->clear();
    h.Box("TxtW")->setText(QStringLiteral("4.2"));
    QTest::keyClick(h.Box("TxtL"), Qt::Key_Backspace);
    EXPECT_FALSE(timer->isActive());  // backspace arms nothing
    QTest::keyClicks(h.Box("TxtL"), "2.5");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(h.Text("LblSr"), "36");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }, 2000));
    EXPECT_EQ(h.Text("LblSr"), locale.DecimalSeparator == "." ? "10.5" : "10,5");
  }
}

TEST(CoveragePageTimer, AKeyWhileArmedKeepsTheCountdownRunning) {
  PageHarness h;
  auto* timer = h.page.findChild<QTimer*>(QStringLiteral("Timer1"));
  QTest::keyClicks(h.Box("TxtL"), "1");
  ASSERT_TRUE(timer->isActive());
  QTest::qWait(150);
  QTest::keyClicks(h.Box("TxtW"), "2");
  // Restarted, the countdown would be back at 500 ms.
  EXPECT_TRUE(timer->isActive());
  EXPECT_LT(timer->remainingTime(), 450);
}

// A pasted negative width leaves the area label empty, both after the tick and beside the
// calculation's refusal.
TEST(CoveragePageTimer, ANegativeSizeShowsNoArea) {
  PageHarness h;
  auto* timer = h.page.findChild<QTimer*>(QStringLiteral("Timer1"));
  h.Box("TxtW")->setText(QStringLiteral("-5"));
  QTest::keyClicks(h.Box("TxtL"), "3");
  ASSERT_EQ(h.Text("TxtL"), "63");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }, 2000));
  EXPECT_EQ(h.Text("LblSr"), "");
  h.Press("CmdRkl");
  EXPECT_EQ(h.box.Texts(), std::vector<std::string>{"Введите ширину помещения"});
  EXPECT_EQ(h.Text("LblSr"), "");
}

TEST(CoveragePageTimer, BackspaceLeavesTheOldAreaUntilAnAcceptedKey) {
  PageHarness h;
  auto* timer = h.page.findChild<QTimer*>(QStringLiteral("Timer1"));
  h.Box("TxtW")->setText(QStringLiteral("12"));
  h.Box("TxtW")->setCursorPosition(2);
  QTest::keyClick(h.Box("TxtW"), Qt::Key_Backspace);
  EXPECT_FALSE(timer->isActive());
  QTest::qWait(50);
  EXPECT_EQ(h.Text("LblSr"), "36");
  QTest::keyClicks(h.Box("TxtW"), "0");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }, 2000));
  EXPECT_EQ(h.Text("LblSr"), "60");
}

}  // namespace
