// An option button and a push button whose captions wrap onto more lines when they are wider than
// the control, as the page's narrow buttons and its long option caption need.
#pragma once

#include <QPushButton>
#include <QRadioButton>

class WrappedOption : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

  // The height the caption needs at this width, at least one line.
  int HeightForWidth(int width) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;
};

class WrappedButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
