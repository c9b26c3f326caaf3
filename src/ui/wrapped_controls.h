// An option button and a command button whose captions wrap onto more lines when they are wider
// than the control, as the pages' narrow buttons and long option captions need. A command button
// is also pressed by Enter while it has the focus.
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

class CommandButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};
