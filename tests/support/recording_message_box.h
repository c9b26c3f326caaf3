// A message box for tests: records every call and answers from a script, so no test ever opens a
// real modal box.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/report/message_box.h"

struct RecordedMessage {
  std::string Text;
  std::string Title;
  MsgButtons Buttons = MsgButtons::Ok;
  MsgIcon Icon = MsgIcon::None;
};

class RecordingMessageBox : public MessageBox {
 public:
  // Answers given in turn; when they run out, OK boxes answer OK and questions Cancel.
  std::deque<int> Answers;
  std::vector<RecordedMessage> Calls;

  int ShowMessage(const std::string& text, const std::string& title, MsgButtons buttons,
                  MsgIcon icon) override {
    Calls.push_back({text, title, buttons, icon});
    if (!Answers.empty()) {
      const int answer = Answers.front();
      Answers.pop_front();
      return answer;
    }
    return buttons == MsgButtons::Ok ? MsgOk : MsgCancel;
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& call : Calls) {
      texts.push_back(call.Text);
    }
    return texts;
  }
};
