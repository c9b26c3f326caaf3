#include "core/report/report_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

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

// Names in the folder, so a test can see that no temporary file was left behind.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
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
  EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{kName});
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
  EXPECT_EQ(Entries(folder.Path()).size(), 1u);
}

TEST(ReportFile, AMissingFolderFailsWithAMessage) {
  TempFolder folder;
  const auto error = WriteReportFile(folder.Path() + "/gone", kName, kLines, ReportWriteMode::New);
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("Папка для отчета не найдена."), std::string::npos) << *error;
}

TEST(ReportFile, AppendingToAFullDeviceFails) {
  TempFolder folder;
  fs::create_symlink("/dev/full", folder.File(kName));
  const auto error = WriteReportFile(folder.Path(), kName, kLines, ReportWriteMode::Append);
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("нет свободного места"), std::string::npos) << *error;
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
    EXPECT_EQ(Entries(mountPoint).size(), 2u);  // the report and the filler, no temporary file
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
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{kName});
  }
}

}  // namespace
