// The planner's files go through the report writer's atomic path: a temporary file in the same
// folder, renamed over the old one only when every byte is on disk.
#include "core/planner/export/output_files.h"

#include <sys/stat.h>

#include <optional>

#include "core/report/report_file.h"

namespace planner {
namespace {

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.empty() ? "." : path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A name the exporters made stays one entry of the folder; anything else is refused rather than
// written somewhere the user did not choose.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// The report writer's failure as the planner's error; its text names the file.
Status Written(const std::optional<std::string>& failure) {
  if (failure) {
    return Error{*failure, ""};
  }
  return {};
}

}  // namespace

Status WriteExportFiles(const std::string& folder, const std::vector<ExportFile>& files) {
  if (!IsFolder(folder)) {
    return Error{"Папка " + folder + " не найдена.", ""};
  }
  for (const auto& file : files) {
    if (!IsPlainName(file.Name)) {
      return Error{"Недопустимое имя файла: " + file.Name + ".", ""};
    }
  }
  for (const auto& file : files) {
    if (Status written = Written(WriteFileReplacing(folder, file.Name, file.Bytes)); !written) {
      return written;
    }
  }
  return {};
}

Status WriteOutputFile(const std::string& path, const std::string& bytes) {
  const std::size_t slash = path.rfind('/');
  const std::string folder =
      slash == std::string::npos ? "" : path.substr(0, slash == 0 ? 1 : slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (!IsPlainName(name)) {
    return Error{"Недопустимое имя файла: " + path + ".", ""};
  }
  return Written(WriteFileReplacing(folder, name, bytes));
}

}  // namespace planner
