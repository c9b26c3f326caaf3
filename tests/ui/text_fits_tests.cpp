// Every caption of both pages must be readable whole in the font it is drawn with, whatever font
// stands in for Verdana on this machine. Run by ctest at the normal scale and at 1.5.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "support/recording_message_box.h"
#include "support/temp_folder.h"
#include "ui/main_window.h"
#include "ui/wrapped_controls.h"

namespace {

// The room a caption needs beyond its text, from the widget's own size hint.
int NeededWidth(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    const QFontMetrics metrics(label->font());
    const int margins = label->contentsMargins().left() + label->contentsMargins().right() +
                        2 * label->margin() + 2 * label->frameWidth();
    return metrics.horizontalAdvance(label->text()) + margins;
  }
  return widget->sizeHint().width();
}

std::string Describe(QWidget* widget, const QString& text);

// A caption that wraps must fit the control's height, and no word may be wider than the room.
void ExpectWrappedFits(QWidget* widget, const QString& text, const QRect& room) {
  const QFontMetrics metrics(widget->font());
  const QRect needed =
      metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
  EXPECT_LE(needed.height(), room.height()) << Describe(widget, text);
  for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
    EXPECT_LE(metrics.horizontalAdvance(word), room.width()) << Describe(widget, word);
  }
}

std::string Describe(QWidget* widget, const QString& text) {
  return widget->objectName().toStdString() + " \"" + text.toStdString() + "\" (" +
         widget->font().family().toStdString() + " " + std::to_string(widget->font().pointSizeF()) +
         " pt)";
}

class TextFitsTest : public ::testing::Test {
 protected:
  TextFitsTest() {
    window.show();
    window.Line();  // the second page is built on demand
    // Each page lays itself out when first shown.
    auto* tabs = window.findChild<QWidget*>("SSTab1");
    for (auto* page : tabs->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      page->show();
    }
  }

  RecordingMessageBox box;
  TempFolder folder;
  MainWindow window{box, NumberLocale::Russian(), folder.Path()};
};

TEST_F(TextFitsTest, EveryLabelOptionAndButtonShowsItsWholeText) {
  int checked = 0;
  for (auto* label : window.findChildren<QLabel*>()) {
    // A caption that is never shown (one for screen readers only) needs no room.
    if (label->text().isEmpty() || label->objectName().isEmpty() || label->isHidden()) {
      continue;
    }
    ++checked;
    if (label->wordWrap()) {
      EXPECT_LE(label->heightForWidth(label->width()), label->height())
          << Describe(label, label->text());
      // No single word may be wider than the label.
      const QFontMetrics metrics(label->font());
      for (const QString& word : label->text().split(' ', Qt::SkipEmptyParts)) {
        EXPECT_LE(metrics.horizontalAdvance(word), label->contentsRect().width())
            << Describe(label, word);
      }
    } else {
      EXPECT_LE(NeededWidth(label), label->width()) << Describe(label, label->text());
      EXPECT_LE(QFontMetrics(label->font()).height(), label->height())
          << Describe(label, label->text());
    }
  }
  for (auto* option : window.findChildren<QRadioButton*>()) {
    ++checked;
    if (auto* wrapped = dynamic_cast<WrappedOption*>(option)) {
      EXPECT_LE(wrapped->HeightForWidth(wrapped->width()), wrapped->height())
          << Describe(option, option->text());
      continue;
    }
    EXPECT_LE(option->sizeHint().width(), option->width()) << Describe(option, option->text());
  }
  for (auto* button : window.findChildren<QPushButton*>()) {
    if (button->objectName().isEmpty()) {
      continue;
    }
    ++checked;
    QStyleOptionButton styleOption;
    styleOption.initFrom(button);
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &styleOption, button);
    if (dynamic_cast<CommandButton*>(button) != nullptr) {
      ExpectWrappedFits(button, button->text(), room);
      continue;
    }
    EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()), room.width())
        << Describe(button, button->text());
  }
  for (auto* frame : window.findChildren<QGroupBox*>()) {
    ++checked;
    const QFontMetrics metrics(frame->font());
    EXPECT_LE(metrics.horizontalAdvance(frame->title()) + 16, frame->width())
        << Describe(frame, frame->title());
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
