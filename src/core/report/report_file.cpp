// POSIX file writing for the reports: every write's count is checked, a new file replaces the old
// one by rename only when it is complete, and a failed append is cut back to the old size.
#include "core/report/report_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "core/report/cp1251.h"

namespace {

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) {
    return name;
  }
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string ReasonText(int error) {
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
      return "Папка для отчета не найдена.";
    case EFBIG:
      return "Файл превысил допустимый размер.";
    case EIO:
      return "Ошибка ввода-вывода.";
    default:
      return "Системная ошибка " + std::to_string(error) + ".";
  }
}

std::string FailureText(const std::string& path, int error, bool existedBefore) {
  std::string text = "Не удалось записать отчет в файл " + path + ".\r\n" + ReasonText(error);
  if (existedBefore) {
    text += "\r\nПрежнее содержимое файла сохранено.";
  }
  return text;
}

// Writes the whole buffer; false with errno set when any write falls short.
bool WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string Encode(const std::vector<std::string>& lines) {
  std::string data;
  for (const auto& line : lines) {
    data += EncodeCp1251(line);
    data += "\r\n";
  }
  return data;
}

bool IsRegularFile(const std::string& path, mode_t* mode) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) {
    return false;
  }
  if (mode != nullptr) {
    *mode = st.st_mode & 07777;
  }
  return true;
}

std::optional<std::string> Append(const std::string& path, const std::string& data) {
  const bool existed = IsRegularFile(path, nullptr);
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    return FailureText(path, errno, existed);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    return FailureText(path, error, existed);
  }
  const off_t oldSize = st.st_size;
  if (!WriteAll(fd, data) || ::fsync(fd) != 0) {
    const int error = errno;
    if (::ftruncate(fd, oldSize) != 0) {
      // Nothing more can be done here; the message below still tells the user.
    }
    ::close(fd);
    return FailureText(path, error, existed);
  }
  if (::close(fd) != 0) {
    const int error = errno;
    if (::truncate(path.c_str(), oldSize) != 0) {
      // As above: the failure is reported either way.
    }
    return FailureText(path, error, existed);
  }
  return std::nullopt;
}

std::optional<std::string> WriteNew(const std::string& folder, const std::string& name,
                                    const std::string& data) {
  const std::string path = JoinPath(folder, name);
  mode_t mode = 0;
  const bool existed = IsRegularFile(path, &mode);
  if (!existed) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  std::string temp = JoinPath(folder, "." + name + ".XXXXXX");
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    return FailureText(path, errno, existed);
  }
  const auto fail = [&](int error) {
    ::unlink(temp.c_str());
    return FailureText(path, error, existed);
  };
  if (::fchmod(fd, mode) != 0 || !WriteAll(fd, data) || ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return fail(error);
  }
  if (::close(fd) != 0) {
    return fail(errno);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    return fail(errno);
  }
  // Make the rename itself durable; a failure here no longer endangers any data.
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return std::nullopt;
}

}  // namespace

bool ReportFileExists(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) {
    return false;
  }
  bool found = false;
  while (const dirent* entry = ::readdir(dir)) {
    if (std::strcmp(entry->d_name, name.c_str()) == 0) {
      found = IsRegularFile(JoinPath(folder, name), nullptr);
      break;
    }
  }
  ::closedir(dir);
  return found;
}

std::optional<std::string> WriteReportFile(const std::string& folder, const std::string& name,
                                           const std::vector<std::string>& lines,
                                           ReportWriteMode mode) {
  const std::string data = Encode(lines);
  if (mode == ReportWriteMode::Append) {
    return Append(JoinPath(folder, name), data);
  }
  return WriteNew(folder, name, data);
}
