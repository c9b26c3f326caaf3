#include "core/report/report_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "support/ordinary_user.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string kName = "Расчет-Г.txt";
const std::vector<std::string> kLines = {"ВХОДНЫЕ ДАННЫЕ", "°С №", ""};
const std::string kBytes =
    "\xC2\xD5\xCE\xC4\xCD\xDB\xC5 \xC4\xC0\xCD\xCD\xDB\xC5\r\n\xB0\xD1 \xB9\r\n\r\n";

std::vector<std::string> ManyLines(std::size_t count) {
  return std::vector<std::string>(count, std::string(60, 'x'));
}

TEST(ReportFile, WritesAnewAndAppendsCp1251WithCrLf) {
  TempFolder folder;
  EXPECT_FALSE(ReportFileExists(folder.Path(), kName));
  EXPECT_FALSE(WriteReportFile(folder.Path(), kName, kLines, ReportWriteMode::New));
  EXPECT_TRUE(ReportFileExists(folder.Path(), kName));
  EXPECT_EQ(folder.Read(kName), kBytes);

  EXPECT_FALSE(WriteReportFile(folder.Path(), kName, kLines, ReportWriteMode::Append));
  EXPECT_EQ(folder.Read(kName), kBytes + kBytes);

  EXPECT_FALSE(WriteReportFile(folder.Path(), kName, {"new"}, ReportWriteMode::New));
  EXPECT_EQ(folder.Read(kName), "new\r\n");
  EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{kName});
}

TEST(ReportFile, ExistsOnlyForAFileOfExactlyThatName) {
  TempFolder folder;
  folder.Write("расчет-г.txt", "x");
  folder.Write("Расчет-Г.txt.bak", "x");
  EXPECT_FALSE(ReportFileExists(folder.Path(), kName));
  fs::create_directory(folder.File(kName));
  EXPECT_FALSE(ReportFileExists(folder.Path(), kName));
  EXPECT_FALSE(ReportFileExists(folder.Path() + "/missing", kName));
}

TEST(ReportFile, ANameTakenByAFolderFailsWithAMessageAndKeepsTheFolder) {
  TempFolder folder;
  fs::create_directory(folder.File(kName));
  folder.Write(kName + "/inside", "kept");
  for (const auto mode : {ReportWriteMode::New, ReportWriteMode::Append}) {
    const auto error = WriteReportFile(folder.Path(), kName, kLines, mode);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(folder.File(kName)), std::string::npos) << *error;
    EXPECT_NE(error->find("папка"), std::string::npos) << *error;
  }
  EXPECT_EQ(folder.Read(kName + "/inside"), "kept");
  EXPECT_EQ(FolderEntries(folder.Path()).size(), 1u);
}

TEST(ReportFile, AMissingFolderFailsWithAMessageThatNamesIt) {
  TempFolder folder;
  const std::string gone = folder.Path() + "/gone";
  const std::string named = "Папка для отчета не найдена: " + gone + ".";
  EXPECT_NE(ReportPlaceRefusal(gone, kName).value_or("").find(named), std::string::npos);
  for (const auto mode : {ReportWriteMode::New, ReportWriteMode::Append}) {
    const auto error = WriteReportFile(gone, kName, kLines, mode);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(named), std::string::npos) << *error;
  }
  EXPECT_FALSE(fs::exists(gone));
}

// A named pipe, a socket, a device, or a link that leads nowhere or to one of these: the report
// goes nowhere, and the text says what stands there. Nothing may wait for a reader of the pipe.
// Other files (the planner's project and exports) go through the same writer as they are, without
// the report's encoding, and say "файл" where a report says "отчет".
TEST(ReportFile, OtherFilesAreWrittenByteForByteThroughTheSameSafeWriter) {
  TempFolder folder;
  const std::string bytes = "{\"name\": \"Школа\"}\n";
  folder.Write("p.json", "old");
  EXPECT_FALSE(WriteFileReplacing(folder.Path(), "p.json", bytes));
  EXPECT_EQ(folder.Read("p.json"), bytes);
  EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"p.json"});

  const auto missing = WriteFileReplacing(folder.Path() + "/gone", "p.json", bytes);
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->rfind("Не удалось записать файл " + folder.Path() + "/gone/p.json.", 0), 0u)
      << *missing;
  EXPECT_NE(missing->find("Папка не найдена"), std::string::npos) << *missing;
  fs::create_directory(folder.File("dir.json"));
  const auto taken = WriteFileReplacing(folder.Path(), "dir.json", bytes);
  ASSERT_TRUE(taken);
  EXPECT_NE(taken->find("папка"), std::string::npos) << *taken;
}

TEST(ReportFile, OnlyARegularFileTakesAReport) {
  struct Case {
    const char* What;
    std::function<void(const std::string& path)> Make;
    const char* Said;
  };
  const std::vector<Case> cases = {
      {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); },
       "находится именованный канал."},
      {"socket",
       [](const std::string& p) {
         const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         ASSERT_LT(p.size(), sizeof address.sun_path);
         std::strcpy(address.sun_path, p.c_str());
         ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
         ::close(s);
       },
       "находится сокет."},
      {"link to a device", [](const std::string& p) { fs::create_symlink("/dev/null", p); },
       "находится ссылка на устройство."},
      {"link to a pipe",
       [](const std::string& p) {
         ASSERT_EQ(::mkfifo((p + ".fifo").c_str(), 0666), 0);
         fs::create_symlink(p + ".fifo", p);
       },
       "находится ссылка на именованный канал."},
      {"link to a folder",
       [](const std::string& p) {
         fs::create_directory(p + ".dir");
         fs::create_symlink(p + ".dir", p);
       },
       "находится ссылка на папку."},
      {"link to nothing", [](const std::string& p) { fs::create_symlink(p + ".missing", p); },
       "находится ссылка, которая никуда не ведет."},
      {"link to itself", [](const std::string& p) { fs::create_symlink(p, p); },
       "находится ссылка, которая никуда не ведет."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // A short folder name: a socket's path has room for about a hundred bytes only.
    TempFolder folder;
    const std::string path = folder.File(kName);
    c.Make(path);
    const auto before = FolderEntries(folder.Path());
    EXPECT_FALSE(ReportFileExists(folder.Path(), kName));
    const auto refusal = ReportPlaceRefusal(folder.Path(), kName);
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find(c.Said), std::string::npos) << *refusal;
    EXPECT_NE(refusal->find(path), std::string::npos) << *refusal;
    for (const auto mode : {ReportWriteMode::New, ReportWriteMode::Append}) {
      const auto error = WriteReportFile(folder.Path(), kName, kLines, mode);
      ASSERT_TRUE(error);
      EXPECT_NE(error->find(c.Said), std::string::npos) << *error;
    }
    EXPECT_EQ(FolderEntries(folder.Path()), before);
    EXPECT_FALSE(fs::exists(path + ".missing"));
  }
}

// Appending and writing anew both go into the file a link leads to, and the link stays.
TEST(ReportFile, ALinkToAFileIsFollowedAndKept) {
  TempFolder folder;
  fs::create_directory(folder.File("elsewhere"));
  const std::string target = folder.File("elsewhere/report.txt");
  folder.Write("elsewhere/report.txt", "old\r\n");
  fs::create_symlink("elsewhere/report.txt", folder.File(kName));
  EXPECT_TRUE(ReportFileExists(folder.Path(), kName));
  EXPECT_FALSE(ReportPlaceRefusal(folder.Path(), kName));

  EXPECT_FALSE(WriteReportFile(folder.Path(), kName, kLines, ReportWriteMode::Append));
  EXPECT_EQ(folder.Read("elsewhere/report.txt"), "old\r\n" + kBytes);
  EXPECT_FALSE(WriteReportFile(folder.Path(), kName, kLines, ReportWriteMode::New));
  EXPECT_EQ(folder.Read("elsewhere/report.txt"), kBytes);
  EXPECT_TRUE(fs::is_symlink(folder.File(kName)));
  EXPECT_EQ(fs::read_symlink(folder.File(kName)), "elsewhere/report.txt");
  EXPECT_EQ(FolderEntries(folder.File("elsewhere")), std::vector<std::string>{"report.txt"});
}

// Writing anew needs only the folder's permission for its rename; a file the user may not write
// is refused all the same, and keeps its bytes and its mode.
TEST(ReportFile, AFileTheUserMayNotWriteIsKept) {
  TempFolder folder;
  folder.Write(kName, "old\r\n");
  ASSERT_TRUE(OrdinaryUser::Own(folder.Path()) && OrdinaryUser::Own(folder.File(kName)));
  ASSERT_EQ(::chmod(folder.File(kName).c_str(), 0444), 0);
  {
    OrdinaryUser user;
    if (!user.Ok()) {
      GTEST_SKIP() << "cannot act as an ordinary user here";
    }
    for (const auto mode : {ReportWriteMode::New, ReportWriteMode::Append}) {
      const auto error = WriteReportFile(folder.Path(), kName, kLines, mode);
      ASSERT_TRUE(error);
      EXPECT_NE(error->find("Нет прав на запись"), std::string::npos) << *error;
      EXPECT_NE(error->find("Прежнее содержимое файла сохранено."), std::string::npos) << *error;
    }
  }
  EXPECT_EQ(folder.Read(kName), "old\r\n");
  EXPECT_EQ(fs::status(folder.File(kName)).permissions(),
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{kName});
}

// Folder names are bytes: one named in Windows-1251 is the folder the program was started in.
TEST(ReportFile, TheCurrentFolderIsKeptAsItsBytes) {
  TempFolder folder;
  const std::string named = folder.File("\xD0\xE0\xF1\xF7\xE5\xF2");  // "Расчет" in Windows-1251
  ASSERT_EQ(::mkdir(named.c_str(), 0777), 0);
  const std::string before = CurrentFolder();
  ASSERT_EQ(::chdir(named.c_str()), 0);
  const std::string current = CurrentFolder();
  ASSERT_EQ(::chdir(before.c_str()), 0);
  EXPECT_EQ(current, named);
  EXPECT_FALSE(WriteReportFile(current, kName, kLines, ReportWriteMode::New));
  EXPECT_EQ(folder.Read("\xD0\xE0\xF1\xF7\xE5\xF2/" + kName), kBytes);
}

// A small tmpfs filled to the last byte: neither way of writing may touch the old report.
TEST(ReportFile, AFullDiskLeavesTheOldFileIntact) {
  TempFolder folder;
  const std::string mountPoint = folder.File("disk");
  fs::create_directory(mountPoint);
  if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "mounting a tmpfs needs root";
  }
  struct Unmount {
    std::string Path;
    ~Unmount() { ::umount(Path.c_str()); }
  } unmount{mountPoint};
  const std::string old = "old report\r\n";
  std::FILE* f = std::fopen((mountPoint + "/" + kName).c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(old.data(), 1, old.size(), f);
  std::fclose(f);
  // Fill the disk.
  f = std::fopen((mountPoint + "/filler").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::setvbuf(f, nullptr, _IONBF, 0);
  const std::string block(4096, 'f');
  while (std::fwrite(block.data(), 1, block.size(), f) == block.size()) {
  }
  while (std::fwrite("f", 1, 1, f) == 1) {
  }
  std::fclose(f);

  for (const auto mode : {ReportWriteMode::New, ReportWriteMode::Append}) {
    const auto error = WriteReportFile(mountPoint, kName, ManyLines(100), mode);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("Прежнее содержимое файла сохранено."), std::string::npos) << *error;
    std::ifstream in(mountPoint + "/" + kName, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old);
    EXPECT_EQ(FolderEntries(mountPoint).size(),
              2u);  // the report and the filler, no temporary file
  }
}

// In a child process: a file size limit makes the writes fall short; exits 0 when the writer
// reports the failure.
[[noreturn]] void WriteUnderSizeLimit(const std::string& folder, ReportWriteMode mode) {
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  limit.rlim_cur = limit.rlim_max = 100;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  const auto error = WriteReportFile(folder, kName, ManyLines(10), mode);
  std::_Exit(error ? 0 : 1);
}

// A write that lands only partly (here: the file size limit) must not be taken for success.
TEST(ReportFile, AShortWriteIsAFailureAndTheFileIsCutBack) {
  TempFolder folder;
  const std::string old = "old report\r\n";
  folder.Write(kName, old);
  for (const auto mode : {ReportWriteMode::Append, ReportWriteMode::New}) {
    EXPECT_EXIT(WriteUnderSizeLimit(folder.Path(), mode), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(folder.Read(kName), old);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{kName});
  }
}

}  // namespace
