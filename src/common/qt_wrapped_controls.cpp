// The style draws the indicator or the bevel without a caption; the caption is then drawn word by
// word into the rest of the control.
#include "common/qt_wrapped_controls.h"

#include <algorithm>

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int kWrapFlags = Qt::TextWordWrap | Qt::TextShowMnemonic;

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
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(QStyle::CE_RadioButton, option);
  option.text = caption;
  const QRect area = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
  painter.drawItemText(area, Qt::AlignLeft | Qt::AlignVCenter | kWrapFlags, palette(), isEnabled(),
                       caption, QPalette::WindowText);
}

bool WrappedOption::hitButton(const QPoint& pos) const {
  // The caption may take more lines than the style knows of: the whole control takes the click.
  return rect().contains(pos);
}

void CommandButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  option.text = caption;
  const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  painter.drawItemText(area, Qt::AlignCenter | kWrapFlags, palette(), isEnabled(), caption,
                       QPalette::ButtonText);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      event->modifiers() == Qt::NoModifier) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}
