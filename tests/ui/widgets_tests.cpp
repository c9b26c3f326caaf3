#include "ui/widgets.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "support/list_pick.h"
#include "ui/wrapped_controls.h"

namespace {

class ListBoxTest : public ::testing::Test {
 protected:
  ListBoxTest() {
    list.Fill("90", {"10", "20", "90"});
    other.move(0, 100);
    list.show();
    other.show();
  }

  QWidget window;
  ListBox list{&window};
  QLineEdit other{&window};
  QSignalSpy clicks{&list, &ListBox::Click};
};

TEST_F(ListBoxTest, FillShowsTheTextWithNoItemPicked) {
  EXPECT_EQ(list.currentText(), QStringLiteral("90"));
  EXPECT_EQ(list.currentIndex(), -1);
  EXPECT_EQ(list.count(), 3);
  EXPECT_TRUE(list.isEditable());
}

TEST_F(ListBoxTest, APickFromThePopupIsAClick) {
  PickItem(&list, 1);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(list.currentIndex(), 1);
  EXPECT_EQ(list.currentText(), QStringLiteral("20"));
}

TEST_F(ListBoxTest, ArrowKeysPickAndRaiseAClick) {
  list.setFocus();
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(list.currentText(), QStringLiteral("10"));
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(clicks.count(), 2);
  EXPECT_EQ(list.currentText(), QStringLiteral("20"));
}

TEST_F(ListBoxTest, TypingReturnAndLeavingAreNoPickAndAddNoItem) {
  list.setFocus();
  list.lineEdit()->clear();
  QTest::keyClicks(&list, "1");
  EXPECT_EQ(list.currentText(), QStringLiteral("1"));  // no completion to "10"
  QTest::keyClick(&list, Qt::Key_0);
  QTest::keyClick(&list, Qt::Key_Return);
  other.setFocus();
  list.setFocus();
  QTest::keyClicks(&list, "5");
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_EQ(list.count(), 3);
  EXPECT_EQ(list.currentText(), QStringLiteral("105"));
  list.setEditText(QStringLiteral("20"));
  EXPECT_EQ(clicks.count(), 0);
}

TEST(KeyCharCode, GivesTheCodesTheFiltersSee) {
  const auto code = [](Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    return KeyCharCode(event);
  };
  EXPECT_EQ(code(Qt::Key_Backspace, {}, "\b"), 8);
  EXPECT_EQ(code(Qt::Key_5, {}, "5"), '5');
  EXPECT_EQ(code(Qt::Key_Period, {}, "."), '.');
  EXPECT_EQ(code(Qt::Key_C, Qt::ControlModifier, ""), 3);
  EXPECT_EQ(code(Qt::Key_V, Qt::ControlModifier, "\x16"), 22);
  EXPECT_EQ(code(Qt::Key_X, Qt::ControlModifier, ""), 24);
  EXPECT_EQ(code(Qt::Key_Left, {}, ""), 0);
  EXPECT_EQ(code(Qt::Key_Delete, {}, ""), 0);
  EXPECT_EQ(code(Qt::Key_Tab, {}, "\t"), 0);
}

TEST(KeyFilter, PassesAcceptedKeysDropsOthersAndSeesLockedBoxes) {
  QWidget window;
  QLineEdit box(&window);
  QLineEdit other(&window);
  int actions = 0;
  new KeyFilter(&box, KeyChars::DigitsAndPoint, NumberLocale::Russian(), [&] { ++actions; });
  window.show();
  box.setFocus();
  QTest::keyClicks(&box, "1.5,2a");
  EXPECT_EQ(box.text(), QStringLiteral("1.5,2"));
  EXPECT_EQ(actions, 5);
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_EQ(box.text(), QStringLiteral("1.5,"));
  EXPECT_EQ(actions, 5);
  QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(actions, 5);

  box.setReadOnly(true);
  QTest::keyClick(&box, Qt::Key_7);
  EXPECT_EQ(box.text(), QStringLiteral("1.5,"));
  EXPECT_EQ(actions, 6);
}

TEST(KeyFilter, ADroppedKeyPutsTheFocusOnTheBox) {
  QWidget window;
  QLineEdit box(&window);
  QLineEdit other(&window);
  new KeyFilter(&box, KeyChars::Digits, NumberLocale::Point(), nullptr);
  window.show();
  other.setFocus();
  QTest::keyClick(&box, Qt::Key_A);
  EXPECT_EQ(window.focusWidget(), &box);
  EXPECT_EQ(box.text(), QString());
}

TEST(CommandButton, EnterAndSpacePressTheFocusedButton) {
  QWidget window;
  CommandButton button(QStringLiteral("Краткая справка"), &window);
  QSignalSpy clicks(&button, &QPushButton::clicked);
  window.show();
  button.setFocus();
  QTest::keyClick(&button, Qt::Key_Return);
  QTest::keyClick(&button, Qt::Key_Enter);
  QTest::keyClick(&button, Qt::Key_Space);
  EXPECT_EQ(clicks.count(), 3);
  EXPECT_EQ(button.text(), QStringLiteral("Краткая справка"));
}

}  // namespace
