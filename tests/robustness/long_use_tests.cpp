// Long use of both pages through the real window: thousands of picks, key presses, option
// changes and button presses in a fixed pseudo-random order. After every step each result label
// shows nothing or a finite number as the program writes it, the results agree with the page's
// done flag and its stored values, and at the end the window holds no more objects than at start.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>

#include "core/numbers/numbers.h"
#include "support/list_pick.h"
#include "support/recording_message_box.h"
#include "support/temp_folder.h"
#include "support/widget_test_main.h"
#include "ui/coverage_page.h"
#include "ui/line_page.h"
#include "ui/main_window.h"

namespace {

const NumberLocale kLocale = NumberLocale::Russian();

bool IsShownNumber(const std::string& text) {
  const auto value = ParseNumberText(text, kLocale);
  return value && std::isfinite(*value) && FormatNumber(*value, kLocale) == text;
}
bool IsShownFixed(const std::string& text, int decimals) {
  const auto value = ParseNumberText(text, kLocale);
  return value && std::isfinite(*value) && FormatFixed(*value, decimals, kLocale) == text;
}

// Texts a user might leave in a box or a list: good values, zero, too much, separators, letters.
const char* const kTexts[] = {"3", "6",    "10",  "90", "150", "2.5",  "2,5",   "0",
                              "",  "1000", "1e3", "-4", "45",  "0.75", "12abc", "99999999"};

// The offscreen platform says for every popup that it cannot grab the keyboard or raise a
// window; thousands of picks would bury any other message.
QtMessageHandler previousHandler = nullptr;
void QuietPopups(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (!text.startsWith(QStringLiteral("This plugin does not support"))) {
    previousHandler(type, context, text);
  }
}

class LongUseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousHandler = qInstallMessageHandler(QuietPopups);
    window.show();
    window.Line();  // the second page is built on demand
    for (const char* name : kCoverageLists) {
      lists.push_back(Find<ListBox>(name));
    }
    for (const char* name : kLineLists) {
      lists.push_back(Find<ListBox>(name));
    }
    for (const char* name : kBoxes) {
      boxes.push_back(Find<QLineEdit>(name));
    }
    for (const char* name : kOptions) {
      options.push_back(Find<QRadioButton>(name));
    }
  }

  void TearDown() override { qInstallMessageHandler(previousHandler); }

  template <typename T>
  T* Find(const char* name) {
    T* widget = window.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  std::string Text(const char* label) { return Find<QLabel>(label)->text().toStdString(); }
  unsigned Next(unsigned n) { return static_cast<unsigned>(random() % n); }

  // Empties a box or a list's text by keys and types a new text, key by key.
  void Retype(QWidget* widget, QLineEdit* edit) {
    QTest::keyClick(widget, Qt::Key_End);
    for (int i = static_cast<int>(edit->text().size()); i > 0; --i) {
      QTest::keyClick(widget, Qt::Key_Backspace);
    }
    QTest::keyClicks(widget, QString::fromUtf8(kTexts[Next(std::size(kTexts))]));
  }

  void Step() {
    box.Calls.clear();
    const unsigned kind = Next(100);
    if (kind < 25) {
      ListBox* list = lists[Next(static_cast<unsigned>(lists.size()))];
      if (list->isEnabled() && list->count() > 0) {
        PickItem(list, static_cast<int>(Next(static_cast<unsigned>(list->count()))));
      }
    } else if (kind < 35) {
      ListBox* list = lists[Next(static_cast<unsigned>(lists.size()))];
      Retype(list, list->lineEdit());
    } else if (kind < 55) {
      QLineEdit* edit = boxes[Next(static_cast<unsigned>(boxes.size()))];
      if (Next(2) == 0) {
        Retype(edit, edit);
      } else {
        const char keys[] = "0123456789.,-eA ";
        if (Next(5) == 0) {
          QTest::keyClick(edit, Qt::Key_Backspace);
        } else {
          QTest::keyClick(edit, keys[Next(16)]);
        }
      }
    } else if (kind < 68) {
      options[Next(static_cast<unsigned>(options.size()))]->click();
    } else if (kind < 80) {
      Calculate(Find<QPushButton>("CmdRkl"), true);
    } else if (kind < 92) {
      Calculate(Find<QPushButton>("CmdRS"), false);
    } else if (kind < 95) {
      Find<QPushButton>("CmdZ")->click();
    } else if (kind < 97) {
      box.Answers = {Next(3) == 0 ? MsgCancel : (Next(2) == 0 ? MsgYes : MsgNo)};
      Find<QPushButton>(Next(2) == 0 ? "CmdPch" : "CmdP")->click();
    } else if (kind < 98) {
      Find<QPushButton>(Next(2) == 0 ? "CmdSpr" : "CmdHlp")->click();
    } else {
      Find<QTabWidget>("SSTab1")->setCurrentIndex(static_cast<int>(Next(2)));
    }
    QCoreApplication::processEvents();  // the area timer fires now and then
  }

  // Presses a calculate button; a calculation that showed a message must not count as done.
  void Calculate(QPushButton* button, bool coverage) {
    const auto before = LineCaptions();
    button->click();
    if (coverage) {
      const bool shown = !Text("LblPd").empty();
      EXPECT_EQ(shown, window.Coverage()->State().CalcDone);
      if (shown) {
        ++completedCoverage;
      }
      return;
    }
    const bool stopped = !box.Calls.empty();
    EXPECT_EQ(window.Line()->State().LineCalcDone, !stopped);
    if (stopped) {
      EXPECT_EQ(LineCaptions(), before) << "a stopped calculation changed the results";
    } else {
      lastLineResults = LineCaptions();
      ++completedLine;
    }
  }

  std::array<std::string, 6> LineCaptions() {
    return {Text("LblU"), Text("LblSp"), Text("LblN"), Text("LblI"), Text("LblP"), Text("LblPt")};
  }

  void CheckCoverage() {
    const std::array<std::string, 4> results = {Text("LblPd"), Text("LblD"), Text("LblS"),
                                                Text("LblKs")};
    const CoverageState& s = window.Coverage()->State();
    if (results[0].empty()) {
      for (const auto& r : results) {
        EXPECT_TRUE(r.empty()) << "some results are shown, others not: " << r;
      }
    } else {
      EXPECT_TRUE(s.CalcDone) << "results are shown of a calculation that did not complete";
      const std::array<double, 4> stored = {s.Result.LevelDb, s.Result.ShownRangeM(),
                                            s.Result.CoveredAreaM2, s.Result.Count};
      for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_TRUE(IsShownNumber(results[i])) << results[i];
        EXPECT_EQ(results[i], FormatNumber(stored[i], kLocale)) << "label " << i;
      }
    }
    for (const char* label : {"LblZat", "LblSr"}) {
      const std::string text = Text(label);
      EXPECT_TRUE(text.empty() || IsShownNumber(text)) << label << ": " << text;
    }
  }

  void CheckLine() {
    const auto shown = LineCaptions();
    if (shown[0].empty()) {
      for (const auto& r : shown) {
        EXPECT_TRUE(r.empty()) << "some results are shown, others not: " << r;
      }
      return;
    }
    const int decimals[] = {4, 4, 2, 2, 2, 2};
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_TRUE(IsShownFixed(shown[i], decimals[i])) << shown[i];
    }
    // Shown results are those of the last completed calculation, whether or not a later one
    // stopped; while the flag holds they are the stored values too.
    EXPECT_EQ(shown, lastLineResults);
    const LineState& s = window.Line()->State();
    if (s.LineCalcDone) {
      EXPECT_EQ(shown[1], FormatFixed(s.Result.WireResistanceOhm, 4, kLocale));
      EXPECT_EQ(shown[3], FormatFixed(s.Result.MaxCurrentA, 2, kLocale));
      EXPECT_EQ(shown[5], FormatFixed(s.Result.LossPercent, 2, kLocale));
    }
  }

  std::size_t Objects() { return window.findChildren<QObject*>().size(); }
  std::map<std::string, int> ListCounts() {
    std::map<std::string, int> counts;
    for (ListBox* list : lists) {
      counts[list->objectName().toStdString()] = list->count();
    }
    return counts;
  }

  static constexpr const char* kCoverageLists[] = {"CmbG",   "CmbGn", "CmbDv", "CmbUN",
                                                   "CmbUPS", "CmbVP", "CmbOn"};
  static constexpr const char* kLineLists[] = {"CmbD", "CmbDD", "CmbT", "CmbN",
                                               "Cmb1", "CmbZ",  "CmbP"};
  static constexpr const char* kBoxes[] = {"TxtPv", "TxtPd",  "TxtH",  "TxtL", "TxtW",
                                           "TxtN",  "TxtDln", "TxtDl", "TxtK"};
  static constexpr const char* kOptions[] = {"Opt1",    "Opt2",    "Opt3",    "Opt4",
                                             "Opt_1_1", "Opt_1_2", "Opt_1_3", "Option1",
                                             "Option2", "OptZ",    "OptP"};

  TempFolder folder;
  RecordingMessageBox box;
  MainWindow window{box, kLocale, folder.Path()};
  std::minstd_rand random{20240611};
  std::vector<ListBox*> lists;
  std::vector<QLineEdit*> boxes;
  std::vector<QRadioButton*> options;
  std::array<std::string, 6> lastLineResults;
  int completedCoverage = 0;
  int completedLine = 0;
};

TEST_F(LongUseTest, ThousandsOfStepsLeaveOnlyFiniteResultsThatAgreeWithTheState) {
  ASSERT_FALSE(HasFailure());
  const auto counts = ListCounts();
  // Objects that Qt makes on first use (popups, their views) exist after the first steps.
  constexpr int kWarmUp = 500;
  constexpr int kSteps = 5000;
  std::size_t objects = 0;
  for (int step = 0; step < kSteps && !HasFailure(); ++step) {
    if (step == kWarmUp) {
      objects = Objects();
    }
    Step();
    CheckCoverage();
    CheckLine();
    if (HasFailure()) {
      ADD_FAILURE() << "at step " << step;
    }
  }
  EXPECT_LE(Objects(), objects) << "the window grew";
  EXPECT_EQ(ListCounts(), counts) << "a list gained or lost items";
  // The run is only worth its time if both pages completed calculations along the way.
  EXPECT_GT(completedCoverage, 20);
  EXPECT_GT(completedLine, 20);
  std::printf("completed calculations: %d on the first page, %d on the second\n", completedCoverage,
              completedLine);
}

}  // namespace
