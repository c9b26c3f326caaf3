// Staging through POSIX calls: what stands at each place is looked at (lstat) before anything is
// opened, the temporary file is made in the folder of the file it replaces so that the rename is
// atomic, and every write's count is checked.
#include "core/planner/export/staged_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "core/report/path_parts.h"
#include "core/report/write_all.h"

namespace planner {
namespace {

// The folder's path with every link and "." or ".." resolved; empty when it cannot be resolved.
std::string RealPath(const std::string& path) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) {
    return {};
  }
  std::string out(real);
  std::free(real);
  return out;
}

std::string Reason(int error) {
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
      return "На месте файла находится папка с тем же именем.";
    case ENOENT:
    case ENOTDIR:
      return "Папка не найдена.";
    case ELOOP:
      return "На месте файла находится ссылка, которая никуда не ведет.";
    case EFBIG:
      return "Файл превысил допустимый размер.";
    case EIO:
      return "Ошибка ввода-вывода.";
    default:
      return "Системная ошибка " + std::to_string(error) + ".";
  }
}

Error Failure(const std::string& shown, const std::string& reason) {
  return Error{"Не удалось записать файл " + shown + ".\n" + reason, ""};
}

// What stands at a place that is not a regular file, as the failure says it.
std::string NotAFile(mode_t mode) {
  if (S_ISDIR(mode)) {
    return "На месте файла находится папка с тем же именем.";
  }
  if (S_ISFIFO(mode)) {
    return "На месте файла находится именованный канал.";
  }
  if (S_ISCHR(mode) || S_ISBLK(mode)) {
    return "На месте файла находится устройство.";
  }
  return "На месте файла находится не обычный файл.";
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A name the exporters made stays one entry of the folder; anything else is refused rather than
// written somewhere the user did not choose.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace

StagedFiles::~StagedFiles() {
  for (const Staged& file : staged_) {
    if (!file.Temp.empty()) {
      ::unlink(file.Temp.c_str());
    }
  }
}

void StagedFiles::Protect(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    protected_.emplace_back(st.st_dev, st.st_ino);
  }
}

Result<StagedFiles::Place> StagedFiles::PlaceInFolder(const std::string& folder,
                                                      const std::string& name) {
  if (!IsFolder(folder.empty() ? "." : folder)) {
    return Error{"Папка " + folder + " не найдена.", ""};
  }
  if (!IsPlainName(name)) {
    return Error{"Недопустимое имя файла: " + name + ".", ""};
  }
  return Claim(JoinPath(folder, name), folder.empty() ? "." : folder, true);
}

Result<StagedFiles::Place> StagedFiles::PlaceFile(const std::string& path) {
  if (path.empty()) {
    return Error{"не указан файл для записи", ""};
  }
  if (!IsPlainName(NamePart(path))) {
    return Error{"ожидается имя файла, а указана папка", path};
  }
  return Claim(path, FolderPart(path), false);
}

Status StagedFiles::AddInFolder(const std::string& folder, const std::string& name,
                                const std::string& bytes) {
  const Result<Place> place = PlaceInFolder(folder, name);
  if (!place) {
    return place.Err();
  }
  return Fill(*place, bytes);
}

Status StagedFiles::AddFile(const std::string& path, const std::string& bytes) {
  const Result<Place> place = PlaceFile(path);
  if (!place) {
    return place.Err();
  }
  return Fill(*place, bytes);
}

const std::string& StagedFiles::RealFolder(const std::string& folder) {
  auto found = realFolders_.find(folder);
  if (found == realFolders_.end()) {
    std::string real = RealPath(folder);
    if (!real.empty() && !IsFolder(real)) {
      real.clear();
    }
    found = realFolders_.emplace(folder, std::move(real)).first;
  }
  return found->second;
}

Result<StagedFiles::Place> StagedFiles::Claim(const std::string& shown, const std::string& folder,
                                              bool withinFolder) {
  const std::string& realFolder = RealFolder(folder);
  if (realFolder.empty()) {
    return Failure(shown, "Папка не найдена.");
  }
  std::string target = JoinPath(realFolder, NamePart(shown));
  struct stat st {};
  bool exists = false;
  if (::lstat(shown.c_str(), &st) != 0) {
    if (errno != ENOENT) {
      return Failure(shown, Reason(errno));
    }
  } else {
    if (S_ISLNK(st.st_mode)) {
      target = RealPath(shown);
      if (target.empty()) {
        return Failure(shown, "На месте файла находится ссылка, которая никуда не ведет.");
      }
      const std::string inside = realFolder == "/" ? realFolder : realFolder + "/";
      if (withinFolder && !target.starts_with(inside)) {
        return Failure(shown, "Ссылка ведет за пределы папки " + folder + ", в " + target +
                                  "; по такой ссылке экспорт не пишет.");
      }
    }
    if (::stat(target.c_str(), &st) != 0) {
      return Failure(shown, Reason(errno));
    }
    if (!S_ISREG(st.st_mode)) {
      return Failure(shown, NotAFile(st.st_mode));
    }
    // The rename needs only the folder's permission; a file the user may not write is kept as it
    // is all the same.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
      return Failure(shown, Reason(errno));
    }
    exists = true;
  }
  if (exists) {
    const std::pair<dev_t, ino_t> id{st.st_dev, st.st_ino};
    if (std::find(protected_.begin(), protected_.end(), id) != protected_.end()) {
      return Error{"это файл проекта, экспорт не может его заменить", shown};
    }
    if (!targets_.insert(id).second) {
      return Error{"в этот файл уже пишет другой экспорт этого запуска", shown};
    }
  }
  if (!targetPaths_.insert(target).second) {
    return Error{"в этот файл уже пишет другой экспорт этого запуска", shown};
  }

  mode_t mode = 0;
  if (exists) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  staged_.push_back({shown, std::move(target), {}, mode});
  return staged_.size() - 1;
}

Status StagedFiles::Fill(Place place, std::string_view bytes) {
  Staged& file = staged_[place];
  std::string tempName(1, '.');
  tempName.append(NamePart(file.Target)).append(".XXXXXX");
  std::string temp = JoinPath(FolderPart(file.Target), tempName);
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    return Failure(file.Shown, Reason(errno));
  }
  const auto fail = [&](int error) {
    ::unlink(temp.c_str());
    return Failure(file.Shown, Reason(error));
  };
  // The file's data is sent to the disk now, without waiting for it; Commit waits for all of it
  // at once before any rename (a sync per file made the plans' files wait on one another's).
  if (::fchmod(fd, file.Mode) != 0 || !WriteAll(fd, bytes) ||
      ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE) != 0) {
    const int error = errno;
    ::close(fd);
    return fail(error);
  }
  if (::close(fd) != 0) {
    return fail(errno);
  }
  file.Temp = std::move(temp);
  return {};
}

Status StagedFiles::SyncData(const std::vector<std::string>& folders) const {
  // One wait for each file system the files are on; one that cannot be synced as a whole has
  // each of its files synced on its own.
  std::vector<dev_t> synced;
  std::vector<dev_t> fileByFile;
  for (const std::string& folder : folders) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
      const int error = errno;
      if (fd >= 0) {
        ::close(fd);
      }
      return Failure(folder, Reason(error));
    }
    const bool seen =
        std::find(synced.begin(), synced.end(), st.st_dev) != synced.end() ||
        std::find(fileByFile.begin(), fileByFile.end(), st.st_dev) != fileByFile.end();
    if (!seen) {
      (::syncfs(fd) == 0 ? synced : fileByFile).push_back(st.st_dev);
    }
    ::close(fd);
  }
  if (fileByFile.empty()) {
    return {};
  }
  for (const Staged& file : staged_) {
    struct stat st {};
    if (::stat(file.Temp.c_str(), &st) == 0 &&
        std::find(fileByFile.begin(), fileByFile.end(), st.st_dev) == fileByFile.end()) {
      continue;
    }
    const int fd = ::open(file.Temp.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
      const int error = errno;
      if (fd >= 0) {
        ::close(fd);
      }
      return Failure(file.Shown, Reason(error));
    }
    ::close(fd);
  }
  return {};
}

Status StagedFiles::Commit() {
  for (const Staged& file : staged_) {
    if (file.Temp.empty()) {
      return Failure(file.Shown, "Файл не был составлен до конца.");
    }
  }
  // Each temporary file lies in the folder of the file it replaces.
  std::vector<std::string> folders;
  for (const Staged& file : staged_) {
    std::string folder = FolderPart(file.Target);
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
      folders.push_back(std::move(folder));
    }
  }
  // Every file's data durable before any rename, so that a crash leaves each file the old one or
  // the new one in full.
  if (Status synced = SyncData(folders); !synced) {
    return synced;
  }
  for (std::size_t i = 0; i < staged_.size(); ++i) {
    const Staged& file = staged_[i];
    if (::rename(file.Temp.c_str(), file.Target.c_str()) != 0) {
      const int error = errno;
      staged_.erase(staged_.begin(), staged_.begin() + static_cast<std::ptrdiff_t>(i));
      Error failure = Failure(file.Shown, Reason(error));
      if (i > 0) {
        failure.Message += "\nФайлы, записанные до него, уже заменены.";
      }
      return failure;  // the destructor removes the temporary files that are left
    }
  }
  staged_.clear();
  // Make the renames themselves durable; a failure here no longer endangers any data.
  for (const std::string& folder : folders) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
  return {};
}

}  // namespace planner
