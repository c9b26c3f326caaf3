// The message box of the real window: QMessageBox with Russian button texts.
#pragma once

#include <QPointer>
#include <QWidget>

#include "core/report/message_box.h"

class QtMessageBox : public MessageBox {
 public:
  explicit QtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  int ShowMessage(const std::string& text, const std::string& title, MsgButtons buttons,
                  MsgIcon icon) override;

 private:
  QPointer<QWidget> parent_;
};
