// A page for one test: built with the recording message box, a locale of the test's choice and a
// temporary report folder, loaded and shown as the window does it, with its controls found by
// their names.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <QTest>
#include <string>

#include "support/list_pick.h"
#include "support/recording_message_box.h"
#include "support/temp_folder.h"
#include "ui/widgets.h"

template <typename Page>
class PageFixture {
 public:
  explicit PageFixture(const NumberLocale& locale = NumberLocale::Point(), QSize size = {})
      : page(box, codes, locale, folder.Path()) {
    if (size.isValid()) {
      page.resize(size);
    }
    page.Load();
    page.show();
    QApplication::setActiveWindow(&page);
  }

  template <typename W = QWidget>
  W* Find(const char* name) {
    W* widget = page.template findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  ListBox* List(const char* name) { return Find<ListBox>(name); }
  QLineEdit* Box(const char* name) { return Find<QLineEdit>(name); }
  QLabel* Label(const char* name) { return Find<QLabel>(name); }
  QRadioButton* Option(const char* name) { return Find<QRadioButton>(name); }
  void Press(const char* button) { Find<QPushButton>(button)->click(); }

  // The text a control shows, whatever its kind.
  std::string Text(const char* name) {
    QWidget* widget = Find(name);
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
      return list->currentText().toStdString();
    }
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
      return box->text().toStdString();
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      return label->text().toStdString();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      return button->text().toStdString();
    }
    return {};
  }

  void SetText(const char* name, const char* text) {
    QWidget* widget = Find(name);
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
      list->setEditText(QString::fromUtf8(text));
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
      box->setText(QString::fromUtf8(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      label->setText(QString::fromUtf8(text));
    }
  }

  // Picks the item with this text the way a user does.
  void Pick(const char* list, const char* item) {
    ListBox* box = List(list);
    const int index = box->findText(QString::fromUtf8(item), Qt::MatchExactly);
    ASSERT_GE(index, 0) << item;
    PickItem(box, index);
  }

  QWidget* Focused() { return page.focusWidget(); }

  // Types a text key by key, Cyrillic letters included (QTest::keyClicks knows ASCII only).
  static void Type(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
  }

  RecordingMessageBox box;
  MessageCodes codes;
  TempFolder folder;
  Page page;
};
