// What both pages do when a calculation stops at an input: the text that was refused is replaced
// by the one the calculation gives back, and the control takes the focus if it can.
#pragma once

#include <optional>
#include <string>

class QWidget;

// `control` is a list (ListBox) or a text box (QLineEdit); none: nothing happens. A control that
// is disabled, as a list the mounting type keeps closed, gets its text but not the focus.
void PutBackAndFocus(QWidget* control, const std::optional<std::string>& text);
