#include "coverage/coverage_page.h"

CoveragePage::CoveragePage(MessageBox& messages, MessageCodes& codes, const NumberLocale& locale,
                           const std::string& reportFolder, QWidget* parent)
    : QWidget(parent),
      messages_(messages),
      codes_(codes),
      locale_(locale),
      reportFolder_(reportFolder) {}

void CoveragePage::Load() {}
