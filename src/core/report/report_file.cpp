// POSIX file writing for the reports: every write's count is checked, a new file replaces the old
// one by rename only when it is complete, and a failed append is cut back to the old size. What
// stands at the report's place is looked at before anything is opened: opening a named pipe for
// writing would wait for a reader forever, and replacing a link would lose it.
#include "core/report/report_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/report/cp1251.h"
#include "core/report/path_parts.h"
#include "core/report/write_all.h"

namespace {

std::string FolderMissingText(const std::string& folder) {
  if (folder.empty()) {
    return "Папка для отчета не найдена.";
  }
  return "Папка для отчета не найдена: " + folder + ".";
}

std::string ReasonText(int error, const std::string& folder) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "На диске нет свободного места.";
    case EACCES:
    case EPERM:
      return "Нет прав на запись в эту папку или в этот файл.";
    case EROFS:
      return "Диск доступен только для чтения.";
    case EISDIR:
    case ENOTEMPTY:
    case EEXIST:
      return "На месте файла находится папка с тем же именем.";
    case ENOENT:
    case ENOTDIR:
      return FolderMissingText(folder);
    case ELOOP:
      return "На месте файла находится ссылка, которая никуда не ведет.";
    case ENXIO:
      return "На месте файла находится именованный канал или устройство.";
    case EFBIG:
      return "Файл превысил допустимый размер.";
    case EIO:
      return "Ошибка ввода-вывода.";
    default:
      return "Системная ошибка " + std::to_string(error) + ".";
  }
}

std::string FailureText(const std::string& path, const std::string& reason, bool existedBefore) {
  std::string text = "Не удалось записать отчет в файл " + path + ".\r\n" + reason;
  if (existedBefore) {
    text += "\r\nПрежнее содержимое файла сохранено.";
  }
  return text;
}

// What an entry that is not a regular file is, said on its own and after "ссылка на".
struct EntryKind {
  const char* Itself;
  const char* LinkedTo;
};

std::optional<EntryKind> NotAFile(mode_t mode) {
  if (S_ISREG(mode)) {
    return std::nullopt;
  }
  if (S_ISDIR(mode)) {
    return EntryKind{"папка с тем же именем", "папку"};
  }
  if (S_ISFIFO(mode)) {
    return EntryKind{"именованный канал", "именованный канал"};
  }
  if (S_ISCHR(mode) || S_ISBLK(mode)) {
    return EntryKind{"устройство", "устройство"};
  }
  if (S_ISSOCK(mode)) {
    return EntryKind{"сокет", "сокет"};
  }
  return EntryKind{"не обычный файл", "не обычный файл"};
}

std::string StandsThere(const char* what) {
  return std::string("На месте файла находится ") + what + ".";
}

// The file a report at `path` goes into: the path itself, or the regular file a link there leads
// to. Refusal holds the reason when something else stands there, Error an errno when the look
// itself failed.
struct Target {
  std::string Path;
  bool Exists = false;  // a regular file is there
  std::optional<std::string> Refusal;
  int Error = 0;
};

Target Resolve(const std::string& path) {
  Target target;
  target.Path = path;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) {
      target.Error = errno;
    }
    return target;
  }
  if (S_ISLNK(st.st_mode)) {
    const auto nowhere = [&target] {
      target.Refusal = StandsThere("ссылка, которая никуда не ведет");
      return target;
    };
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr) {
      if (errno == ENOENT || errno == ELOOP || errno == ENOTDIR) {
        return nowhere();
      }
      target.Error = errno;
      return target;
    }
    target.Path = real;
    std::free(real);
    if (::stat(target.Path.c_str(), &st) != 0) {
      return nowhere();
    }
    if (const auto kind = NotAFile(st.st_mode)) {
      target.Refusal = StandsThere((std::string("ссылка на ") + kind->LinkedTo).c_str());
      return target;
    }
  } else if (const auto kind = NotAFile(st.st_mode)) {
    target.Refusal = StandsThere(kind->Itself);
    return target;
  }
  target.Exists = true;
  return target;
}

std::string Encode(const std::vector<std::string>& lines) {
  std::string data;
  for (const auto& line : lines) {
    data += EncodeCp1251(line);
    data += "\r\n";
  }
  return data;
}

// Opens the target for writing without waiting on a pipe and without following a link put there
// since it was looked at; the descriptor is kept only for a regular file.
int OpenTarget(const std::string& path, int flags, std::optional<std::string>& refusal) {
  const int fd =
      ::open(path.c_str(), flags | O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    return fd;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const auto kind = NotAFile(st.st_mode);
    refusal = StandsThere(kind ? kind->Itself : "не обычный файл");
    ::close(fd);
    return -1;
  }
  return fd;
}

// `path` is the report's place in `folder`, `target` what Resolve found there: a regular file or
// nothing.
std::optional<std::string> Append(const std::string& folder, const std::string& path,
                                  const Target& target, const std::string& data) {
  std::optional<std::string> refusal;
  const int fd = OpenTarget(target.Path, O_APPEND | O_CREAT, refusal);
  if (fd < 0) {
    return FailureText(path, refusal ? *refusal : ReasonText(errno, folder),
                       target.Exists && !refusal);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    return FailureText(path, ReasonText(error, folder), target.Exists);
  }
  const off_t oldSize = st.st_size;
  if (!WriteAll(fd, data) || ::fsync(fd) != 0) {
    const int error = errno;
    if (::ftruncate(fd, oldSize) != 0) {
      // Nothing more can be done here; the message below still tells the user.
    }
    ::close(fd);
    return FailureText(path, ReasonText(error, folder), target.Exists);
  }
  if (::close(fd) != 0) {
    const int error = errno;
    if (::truncate(target.Path.c_str(), oldSize) != 0) {
      // As above: the failure is reported either way.
    }
    return FailureText(path, ReasonText(error, folder), target.Exists);
  }
  return std::nullopt;
}

std::optional<std::string> WriteNew(const std::string& folder, const std::string& path,
                                    const Target& target, const std::string& data) {
  mode_t mode = 0;
  if (target.Exists) {
    // The rename below needs only the folder's permission; a file the user may not write is kept
    // as it is, as appending to it would be refused.
    std::optional<std::string> refusal;
    const int fd = OpenTarget(target.Path, 0, refusal);
    if (fd < 0) {
      return FailureText(path, refusal ? *refusal : ReasonText(errno, folder), !refusal);
    }
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    ::close(fd);
    if (!known) {
      return FailureText(path, ReasonText(errno, folder), true);
    }
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  // The new file takes the place of the one the link leads to, in that file's folder.
  const bool linked = target.Path != path;
  const std::string targetFolder = linked ? FolderPart(target.Path) : folder;
  std::string temp = JoinPath(targetFolder, "." + NamePart(target.Path) + ".XXXXXX");
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    return FailureText(path, ReasonText(errno, folder), target.Exists);
  }
  const auto fail = [&](int error) {
    ::unlink(temp.c_str());
    return FailureText(path, ReasonText(error, folder), target.Exists);
  };
  if (::fchmod(fd, mode) != 0 || !WriteAll(fd, data) || ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return fail(error);
  }
  if (::close(fd) != 0) {
    return fail(errno);
  }
  if (::rename(temp.c_str(), target.Path.c_str()) != 0) {
    return fail(errno);
  }
  // Make the rename itself durable; a failure here no longer endangers any data.
  const int dir =
      ::open(targetFolder.empty() ? "." : targetFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return std::nullopt;
}

std::optional<std::string> WriteBytes(const std::string& folder, const std::string& name,
                                      const std::string& data, ReportWriteMode mode) {
  const std::string path = JoinPath(folder, name);
  const Target target = Resolve(path);
  if (target.Refusal) {
    return FailureText(path, *target.Refusal, false);
  }
  if (target.Error != 0) {
    return FailureText(path, ReasonText(target.Error, folder), false);
  }
  if (mode == ReportWriteMode::Append) {
    return Append(folder, path, target, data);
  }
  return WriteNew(folder, path, target, data);
}

}  // namespace

std::string CurrentFolder() {
  std::string buffer(PATH_MAX, '\0');
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) {
      return {};
    }
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(std::strlen(buffer.c_str()));
  return buffer;
}

bool ReportFileExists(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) {
    return false;
  }
  bool found = false;
  while (const dirent* entry = ::readdir(dir)) {
    if (std::strcmp(entry->d_name, name.c_str()) == 0) {
      found = Resolve(JoinPath(folder, name)).Exists;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

std::optional<std::string> ReportPlaceRefusal(const std::string& folder, const std::string& name) {
  const std::string path = JoinPath(folder, name);
  struct stat st {};
  if (::stat(folder.empty() ? "." : folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    return FailureText(path, FolderMissingText(folder), false);
  }
  const Target target = Resolve(path);
  if (target.Refusal) {
    return FailureText(path, *target.Refusal, false);
  }
  return std::nullopt;
}

std::optional<std::string> WriteReportFile(const std::string& folder, const std::string& name,
                                           const std::vector<std::string>& lines,
                                           ReportWriteMode mode) {
  return WriteBytes(folder, name, Encode(lines), mode);
}

std::optional<std::string> WriteFileReplacing(const std::string& folder, const std::string& name,
                                              const std::string& bytes) {
  std::optional<std::string> error = WriteBytes(folder, name, bytes, ReportWriteMode::New);
  if (error) {
    // The same failures, told of a file rather than of a report.
    const auto replace = [&error](const std::string& from, const std::string& to) {
      const std::size_t at = error->find(from);
      if (at != std::string::npos) {
        error->replace(at, from.size(), to);
      }
    };
    replace("Не удалось записать отчет в файл ", "Не удалось записать файл ");
    replace("Папка для отчета не найдена", "Папка не найдена");
  }
  return error;
}
