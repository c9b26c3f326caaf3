// The one way the calculator talks to the user in a box: a modal message with OK alone or with
// Yes, No and Cancel. The window has a Qt box; tests use a double that records every call.
#pragma once

#include <string>

enum class MsgButtons { Ok, YesNoCancel };
enum class MsgIcon { None, Question, Warning };

// The button pressed, by the standard message-box codes.
enum MsgAnswer : int { MsgOk = 1, MsgCancel = 2, MsgYes = 6, MsgNo = 7 };

// The application's title, shown by every box that has no title of its own.
inline constexpr const char* kAppTitle = "Расчет озвучивания";

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // An empty title shows the application's title. Lines of the text are joined by CR LF.
  virtual int ShowMessage(const std::string& text, const std::string& title = {},
                          MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None) = 0;
};

// The window-level message codes: the button-and-icon code of the last file question and the
// answers given. Both pages write them; nothing in the program reads them back.
struct MessageCodes {
  int MsgCode = 0;
  int MsgAnswer = 0;
};
