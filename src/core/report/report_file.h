// Writing report files so that nothing already in them is ever lost: writing anew goes through a
// temporary file that replaces the old one only when every byte is on disk; appending cuts the
// file back to its old size when any write fails. A report goes only into a regular file.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The folder the program was started in, as the bytes the system gives: folder names need not be
// UTF-8. Empty when the system cannot say (the folder was removed before the start).
std::string CurrentFolder();

// Whether the folder holds an entry of exactly this name (compared byte for byte) that is a
// regular file or a link to one.
bool ReportFileExists(const std::string& folder, const std::string& name);

// Why no report can be written at folder/name whatever the user answers: the folder is missing,
// or something other than a regular file stands there (a folder, a pipe, a device, a socket, a
// link that leads nowhere or to one of these). The text says which file and what stands there.
std::optional<std::string> ReportPlaceRefusal(const std::string& folder, const std::string& name);

enum class ReportWriteMode { New, Append };

// Writes the lines, each ended by CR LF, in Windows-1251, to folder/name. A link there is
// followed to its regular file and stays a link. Returns no value on success, or a Russian text
// for the user that says which file failed and why.
std::optional<std::string> WriteReportFile(const std::string& folder, const std::string& name,
                                           const std::vector<std::string>& lines,
                                           ReportWriteMode mode);

// Writes the bytes as they are to folder/name the same safe way as a new report: a temporary
// file in the same folder replaces the old one only when every byte is on disk. Returns no value
// on success, or a Russian text for the user ("Не удалось записать файл …").
std::optional<std::string> WriteFileReplacing(const std::string& folder, const std::string& name,
                                              const std::string& bytes);
