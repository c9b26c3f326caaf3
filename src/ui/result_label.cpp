// Drawing a cut caption with its ellipsis, and the tooltip that shows it whole.
#include "ui/result_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace {

// A tooltip wider than the screen would cut the caption once more; long captions (a figure of
// hundreds of digits) are shown in lines of this many characters.
constexpr qsizetype kToolTipLine = 40;

QString InLines(const QString& text) {
  QString out;
  for (qsizetype at = 0; at < text.size(); at += kToolTipLine) {
    if (!out.isEmpty()) {
      out += QLatin1Char('\n');
    }
    out += text.mid(at, kToolTipLine);
  }
  return out;
}

}  // namespace

QRect ResultLabel::TextRect() const {
  QRect rect = contentsRect();
  const int m = margin();
  rect.adjust(m, m, -m, -m);
  int indent = this->indent();
  if (indent < 0 && frameWidth() != 0) {
    indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - m;
  }
  if (indent > 0) {
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    if (align & Qt::AlignLeft) {
      rect.setLeft(rect.left() + indent);
    }
    if (align & Qt::AlignRight) {
      rect.setRight(rect.right() - indent);
    }
  }
  return rect;
}

bool ResultLabel::Cut() const {
  return !text().isEmpty() && fontMetrics().horizontalAdvance(text()) > TextRect().width();
}

QString ResultLabel::ShownText() const {
  if (!Cut()) {
    return text();
  }
  return fontMetrics().elidedText(text(), Qt::ElideRight, TextRect().width());
}

QString ResultLabel::ShownToolTip() const {
  if (!Cut()) {
    return toolTip();
  }
  const QString whole = InLines(text());
  return toolTip().isEmpty() ? whole : toolTip() + QLatin1Char('\n') + whole;
}

void ResultLabel::paintEvent(QPaintEvent* event) {
  if (!Cut()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
  style()->drawItemText(&painter, TextRect(), static_cast<int>(align), palette(), isEnabled(),
                        ShownText(), foregroundRole());
}

bool ResultLabel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && Cut()) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), ShownToolTip(), this);
    return true;
  }
  return QLabel::event(event);
}
