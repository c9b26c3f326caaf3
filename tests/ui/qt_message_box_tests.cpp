#include "ui/qt_message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "support/widget_test_main.h"

namespace {

struct SeenBox {
  QString Title;
  QString Text;
  QStringList Buttons;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QString DefaultButton;
};

// Shows a real box, looks at it once it is up, then sends it one key.
int ShowAndPress(const std::string& text, const std::string& title, MsgButtons buttons,
                 MsgIcon icon, Qt::Key key, SeenBox& seen) {
  ScopedAllowModal allow;
  QtMessageBox messages;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      ADD_FAILURE() << "no message box";
      return;
    }
    seen.Title = box->windowTitle();
    seen.Text = box->text();
    seen.Icon = box->icon();
    for (auto* button : box->buttons()) {
      seen.Buttons << button->text();
    }
    if (box->defaultButton() != nullptr) {
      seen.DefaultButton = box->defaultButton()->text();
    }
    QTest::keyClick(box, key);
  });
  return messages.ShowMessage(text, title, buttons, icon);
}

TEST(QtMessageBox, QuestionBoxHasRussianButtonsAndEscapeCancels) {
  SeenBox seen;
  const int answer = ShowAndPress("Файл\r\nесть", "ВНИМАНИЕ!", MsgButtons::YesNoCancel,
                                  MsgIcon::Question, Qt::Key_Escape, seen);
  EXPECT_EQ(answer, MsgCancel);
  EXPECT_EQ(seen.Title, QStringLiteral("ВНИМАНИЕ!"));
  EXPECT_EQ(seen.Text, QStringLiteral("Файл\nесть"));
  EXPECT_EQ(seen.Icon, QMessageBox::Question);
  seen.Buttons.sort();
  EXPECT_EQ(seen.Buttons, (QStringList{"Да", "Нет", "Отмена"}));
  EXPECT_EQ(seen.DefaultButton, QStringLiteral("Да"));
}

TEST(QtMessageBox, ReturnTakesTheDefaultYes) {
  SeenBox seen;
  EXPECT_EQ(
      ShowAndPress("?", "T", MsgButtons::YesNoCancel, MsgIcon::Question, Qt::Key_Return, seen),
      MsgYes);
}

TEST(QtMessageBox, OkBoxWithoutTitleShowsTheApplicationTitle) {
  SeenBox seen;
  EXPECT_EQ(
      ShowAndPress("Введите дальность", "", MsgButtons::Ok, MsgIcon::None, Qt::Key_Escape, seen),
      MsgOk);
  EXPECT_EQ(seen.Title, QString::fromUtf8(kAppTitle));
  EXPECT_EQ(seen.Buttons, QStringList{"ОК"});
  EXPECT_EQ(seen.Icon, QMessageBox::NoIcon);
}

}  // namespace
