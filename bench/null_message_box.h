// A message box that shows nothing and answers OK: the start-up harness needs one to build the
// window.
#pragma once

#include "core/report/message_box.h"

class NullMessageBox : public MessageBox {
 public:
  int ShowMessage(const std::string&, const std::string&, MsgButtons, MsgIcon) override {
    return MsgOk;
  }
};
