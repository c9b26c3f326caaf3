// The page "Расчет звукового давления". Its controls and handlers come here; for now the page
// stands empty.
#pragma once

#include <QWidget>
#include <string>

#include "common/message_box.h"
#include "common/number_locale.h"

class CoveragePage : public QWidget {
  Q_OBJECT
 public:
  CoveragePage(MessageBox& messages, MessageCodes& codes, const NumberLocale& locale,
               const std::string& reportFolder, QWidget* parent = nullptr);

  // The page's part of the window's load handler.
  void Load();

 private:
  MessageBox& messages_;
  MessageCodes& codes_;
  NumberLocale locale_;
  std::string reportFolder_;
};
