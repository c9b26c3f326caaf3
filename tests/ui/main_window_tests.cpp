#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "core/shell/about_text.h"
#include "support/recording_message_box.h"
#include "support/temp_folder.h"
#include "support/widget_test_main.h"

namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  RecordingMessageBox box;
  TempFolder folder;
  MainWindow window{box, NumberLocale::Point(), folder.Path()};

  QAction* Action(const char* name) { return window.findChild<QAction*>(name); }
};

TEST_F(MainWindowTest, HasTheCaptionAFixedSizeAndNoMinimizeOrMaximize) {
  EXPECT_EQ(window.objectName(), QStringLiteral("Form1"));
  EXPECT_EQ(window.windowTitle().toStdString(),
            "Звуковое давление, озвучиваемая  площадь,  количество  громкоговорителей, потери на "
            "проводах (версия 4)");
  window.show();
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(window.centralWidget()->size(), QSize(699, 559));
  const auto flags = window.windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

TEST_F(MainWindowTest, ShowsItsOwnIcon) {
  const QIcon icon = window.windowIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
  EXPECT_TRUE(icon.availableSizes().contains(QSize(64, 64)));
  EXPECT_FALSE(icon.pixmap(32, 32).isNull());
}

// What a screen reader says a control is: on Linux an editable list's accessible name is its text,
// so a list needs a label relation; a box may have either.
std::string SpokenCaption(QWidget* control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  for (const auto& [other, relation] : accessible->relations(QAccessible::Label)) {
    // The frame around a control is a label relation too, but it names the group, not the control.
    const QString text = other->text(QAccessible::Name);
    if (qobject_cast<QLabel*>(other->object()) != nullptr && !text.trimmed().isEmpty()) {
      return text.toStdString();
    }
  }
  if (qobject_cast<QLineEdit*>(control) != nullptr) {
    return accessible->text(QAccessible::Name).toStdString();
  }
  return {};
}

TEST_F(MainWindowTest, EveryListAndBoxOfBothPagesSaysWhatItIs) {
  window.Line();  // the second page is built when it is first needed
  window.show();
  int controls = 0;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    const bool list = qobject_cast<QComboBox*>(control) != nullptr;
    const bool box = qobject_cast<QLineEdit*>(control) != nullptr &&
                     qobject_cast<QComboBox*>(control->parentWidget()) == nullptr;
    if (!list && !box) {
      continue;
    }
    ++controls;
    const std::string spoken = SpokenCaption(control);
    EXPECT_FALSE(spoken.empty()) << control->objectName().toStdString();
    // Not the value: a screen reader must hear what the control is.
    const QString value = list ? qobject_cast<QComboBox*>(control)->currentText()
                               : qobject_cast<QLineEdit*>(control)->text();
    if (!value.isEmpty()) {
      EXPECT_NE(spoken, value.toStdString()) << control->objectName().toStdString();
    }
  }
  EXPECT_EQ(controls, 14 + 9);
  EXPECT_EQ(SpokenCaption(window.findChild<QComboBox*>("CmbOn")), "Тип помещения");
}

TEST_F(MainWindowTest, HasTwoTabsWithTheFirstPageInFront) {
  auto* tabs = window.findChild<QTabWidget*>("SSTab1");
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("Расчет звукового давления"));
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("Расчет сечения проводов и потерь в линии"));
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_DOUBLE_EQ(tabs->tabBar()->font().pointSizeF(), 8.25);
}

TEST_F(MainWindowTest, StartsWithTheFocusOnTheFirstInput) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  // A list's text field stands for its list.
  if (focused->objectName().isEmpty()) {
    focused = focused->parentWidget();
  }
  EXPECT_EQ(focused->objectName(), QStringLiteral("CmbG"));
}

TEST_F(MainWindowTest, SecondPageIsBuiltAndStartedWhenItsTabOpens) {
  window.show();
  EXPECT_EQ(window.findChild<QWidget*>("CmbD"), nullptr);
  auto* tabs = window.findChild<QTabWidget*>("SSTab1");
  tabs->setCurrentIndex(1);
  auto* material = window.findChild<QComboBox*>("CmbD");
  ASSERT_NE(material, nullptr);
  EXPECT_TRUE(material->isVisible());
  EXPECT_EQ(material->currentText(), QStringLiteral("Медь"));
  EXPECT_EQ(window.Line(), window.Line());
  tabs->setCurrentIndex(0);
  tabs->setCurrentIndex(1);
  EXPECT_EQ(window.findChildren<QComboBox*>("CmbD").size(), 1);
}

TEST_F(MainWindowTest, MenuHoldsAboutAndExitInThatOrder) {
  const auto actions = window.menuBar()->actions();
  ASSERT_EQ(actions.size(), 2);
  EXPECT_EQ(actions[0]->objectName(), QStringLiteral("Mopr"));
  EXPECT_EQ(actions[0]->text(), QStringLiteral("&О программе"));
  EXPECT_EQ(actions[1]->objectName(), QStringLiteral("Mvix"));
  EXPECT_EQ(actions[1]->text(), QStringLiteral("&Выход"));
}

TEST_F(MainWindowTest, AboutShowsSixLinesWithItsTitle) {
  Action("Mopr")->trigger();
  ASSERT_EQ(box.Calls.size(), 1u);
  EXPECT_EQ(box.Calls[0].Title, "О программе");
  EXPECT_EQ(box.Calls[0].Text, AboutText());
  EXPECT_EQ(box.Calls[0].Buttons, MsgButtons::Ok);
  EXPECT_EQ(box.Calls[0].Icon, MsgIcon::None);
  const std::string& text = box.Calls[0].Text;
  int lines = 1;
  for (std::size_t pos = 0; (pos = text.find("\r\n", pos)) != std::string::npos; pos += 2) {
    ++lines;
  }
  EXPECT_EQ(lines, 6);
  EXPECT_NE(text.find("\r\nПо всем вопросам обращаться:\r\n"), std::string::npos);
}

TEST_F(MainWindowTest, AccessKeyOpensAbout) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Alt+О, the Cyrillic letter of "&О программе"
  QTest::sendKeyEvent(QTest::Click, &window, static_cast<Qt::Key>(0x041E), QStringLiteral("о"),
                      Qt::AltModifier);
  EXPECT_EQ(box.Calls.size(), 1u);
}

TEST_F(MainWindowTest, ExitEndsTheEventLoopAtOnce) {
  window.show();
  QTimer::singleShot(0, [this] { Action("Mvix")->trigger(); });
  QTimer failsafe;
  failsafe.setSingleShot(true);
  QObject::connect(&failsafe, &QTimer::timeout, [] {
    ADD_FAILURE() << "Exit did not end the event loop";
    QApplication::exit(1);
  });
  failsafe.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(box.Calls.empty());
}

}  // namespace
