// A result label that never cuts its caption silently: a caption wider than the label is drawn
// with an ellipsis at its end, and the label's tooltip then shows the whole caption. The label
// keeps its size and place, and its text stays the whole caption for whoever reads it.
#pragma once

#include <QLabel>

class ResultLabel : public QLabel {
 public:
  using QLabel::QLabel;

  // What the label draws: its caption, or the start of it and an ellipsis when it does not fit.
  QString ShownText() const;
  // The tooltip it shows: its own one, followed by the whole caption when the caption is cut.
  QString ShownToolTip() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // Where QLabel puts its text: inside the frame and the margin, after the indent a framed label
  // gets on its aligned side.
  QRect TextRect() const;
  bool Cut() const;
};
