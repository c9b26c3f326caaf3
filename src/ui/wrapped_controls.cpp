// The style draws the indicator or the bevel without a caption; the caption is then drawn word by
// word into the rest of the control.
#include "ui/wrapped_controls.h"

#include <algorithm>

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

constexpr int kWrapFlags = Qt::TextWordWrap | Qt::TextShowMnemonic;

// Draws the control's look without its caption, then the caption wrapped into the room the style
// gives it. Returns where the caption went.
QRect PaintWrapped(const QWidget* widget, QStylePainter& painter, QStyleOptionButton option,
                   QStyle::ControlElement look, QStyle::SubElement room, int alignment,
                   QPalette::ColorRole role) {
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(look, option);
  option.text = caption;
  const QRect area = painter.style()->subElementRect(room, &option, widget);
  painter.drawItemText(area, alignment | kWrapFlags, option.palette,
                       option.state & QStyle::State_Enabled, caption, role);
  return painter.fontMetrics().boundingRect(area, alignment | kWrapFlags, caption);
}

}  // namespace

int WrappedOption::HeightForWidth(int width) const {
  QStyleOptionButton option;
  initStyleOption(&option);
  const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this) +
                        style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
  const QRect text = fontMetrics().boundingRect(QRect(0, 0, width - indicator - 2, 1000),
                                                Qt::AlignLeft | kWrapFlags, this->text());
  return std::max(text.height() + 4, sizeHint().height());
}

void WrappedOption::paintEvent(QPaintEvent*) {
  QStyleOptionButton option;
  initStyleOption(&option);
  QStylePainter painter(this);
  const QRect text =
      PaintWrapped(this, painter, option, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents,
                   Qt::AlignLeft | Qt::AlignVCenter, QPalette::WindowText);
  if (hasFocus()) {
    // The style drew no focus frame around the caption it did not see.
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = text.adjusted(-1, 0, 1, 0);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

bool WrappedOption::hitButton(const QPoint& pos) const {
  // The caption may take more lines than the style knows of: the whole control takes the click.
  return rect().contains(pos);
}

void CommandButton::paintEvent(QPaintEvent*) {
  QStyleOptionButton option;
  initStyleOption(&option);
  QStylePainter painter(this);
  PaintWrapped(this, painter, option, QStyle::CE_PushButton, QStyle::SE_PushButtonContents,
               Qt::AlignCenter, QPalette::ButtonText);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
  // The Enter of the number pad comes with the keypad modifier.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}
