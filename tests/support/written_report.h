// The bytes the report writer really puts into a fresh report file for these lines.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/report/report_file.h"
#include "support/temp_folder.h"

inline std::string WrittenReport(const std::vector<std::string>& lines, const std::string& name) {
  TempFolder folder;
  const auto error = WriteReportFile(folder.Path(), name, lines, ReportWriteMode::New);
  EXPECT_FALSE(error.has_value()) << *error;
  return folder.Read(name);
}
