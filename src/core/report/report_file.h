// Writing report files so that nothing already in them is ever lost: writing anew goes through a
// temporary file that replaces the old one only when every byte is on disk; appending cuts the
// file back to its old size when any write fails.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Whether the folder holds an entry of exactly this name (compared byte for byte) that is not a
// folder.
bool ReportFileExists(const std::string& folder, const std::string& name);

enum class ReportWriteMode { New, Append };

// Writes the lines, each ended by CR LF, in Windows-1251, to folder/name. Returns no value on
// success, or a Russian text for the user that says which file failed and why.
std::optional<std::string> WriteReportFile(const std::string& folder, const std::string& name,
                                           const std::vector<std::string>& lines,
                                           ReportWriteMode mode);
