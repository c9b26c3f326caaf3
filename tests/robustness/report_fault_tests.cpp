// Both pages' print buttons under file faults, through the real window: a folder, a pipe or a
// link in the report's place, a full disk, a folder that vanishes while the user answers or is
// named in another encoding, a file that cannot be written. Each gives a clear message and no final
// one, keeps every byte the file held, and printing works again once the fault is gone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QPushButton>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "core/report/report_file.h"
#include "support/ordinary_user.h"
#include "support/recording_message_box.h"
#include "support/temp_folder.h"
#include "support/widget_test_main.h"
#include "ui/main_window.h"

namespace {

namespace fs = std::filesystem;

struct PageReport {
  const char* FileName;
  const char* CalculateButton;
  const char* PrintButton;
};

const PageReport kPages[] = {
    {"Расчет-Г.txt", "CmdRkl", "CmdPch"},
    {"Расчет-П.txt", "CmdRS", "CmdP"},
};

const std::string kOld = "old report\r\nstill here\r\n";

// Records like its base; when asked the file question, first moves the report folder away, as
// another program might while the box is open.
class FolderMovingMessageBox : public RecordingMessageBox {
 public:
  std::string From, To;

  int ShowMessage(const std::string& text, const std::string& title, MsgButtons buttons,
                  MsgIcon icon) override {
    if (buttons == MsgButtons::YesNoCancel && !From.empty()) {
      fs::rename(From, To);
    }
    return RecordingMessageBox::ShowMessage(text, title, buttons, icon);
  }
};

// Unmounts at the end of a test whatever happens.
struct MountGuard {
  std::string Path;
  ~MountGuard() {
    if (!Path.empty()) {
      ::umount2(Path.c_str(), MNT_DETACH);
    }
  }
};

class ReportFaultTest : public ::testing::TestWithParam<PageReport> {
 protected:
  void SetUp() override {
    fs::create_directory(reports);
    Open(reports);
  }

  // A window whose report folder is `where`, with a completed calculation on the page.
  void Open(const std::string& where) {
    window = std::make_unique<MainWindow>(box, NumberLocale::Point(), where);
    window->Line();  // the second page is built on demand
    Click(GetParam().CalculateButton);
    ASSERT_TRUE(box.Calls.empty()) << box.Calls.front().Text;
  }

  void Click(const char* name) {
    auto* button = window->findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
  }

  // Presses the print button with the given answers to the file question.
  void Print(std::deque<int> answers = {}) {
    box.Calls.clear();
    box.Answers = std::move(answers);
    Click(GetParam().PrintButton);
  }

  std::string ReportPath(const std::string& where) const {
    return where + "/" + GetParam().FileName;
  }
  std::string ReportPath() const { return ReportPath(reports); }
  std::string Read(const std::string& path) const {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::string bytes;
    if (f != nullptr) {
      char buffer[4096];
      for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) {
        bytes.append(buffer, n);
      }
      std::fclose(f);
    }
    return bytes;
  }
  void WriteOld(const std::string& path, const std::string& bytes = kOld) const {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }

  // The run ended in one warning that names the file, after the question when `asked`.
  void ExpectFailure(bool asked, bool fileExisted) {
    ASSERT_EQ(box.Calls.size(), asked ? 2u : 1u);
    if (asked) {
      EXPECT_EQ(box.Calls[0].Buttons, MsgButtons::YesNoCancel);
    }
    const RecordedMessage& error = box.Calls.back();
    EXPECT_EQ(error.Icon, MsgIcon::Warning);
    EXPECT_EQ(error.Buttons, MsgButtons::Ok);
    EXPECT_NE(error.Text.find("Не удалось записать отчет"), std::string::npos) << error.Text;
    EXPECT_NE(error.Text.find(GetParam().FileName), std::string::npos) << error.Text;
    EXPECT_EQ(error.Text.find("Прежнее содержимое файла сохранено.") != std::string::npos,
              fileExisted)
        << error.Text;
  }

  void ExpectWritten() {
    ASSERT_FALSE(box.Calls.empty());
    EXPECT_EQ(box.Calls.back().Text,
              std::string("Данные находятся в файле ") + GetParam().FileName);
  }

  // The report was written after the old bytes, which are all still there.
  void ExpectAppendedToOld(const std::string& old = kOld) {
    const std::string bytes = Read(ReportPath());
    EXPECT_EQ(bytes.substr(0, old.size()), old);
    EXPECT_GT(bytes.size(), old.size() + 100);
    EXPECT_TRUE(bytes.ends_with("\r\n"));
  }

  TempFolder folder;
  const std::string reports = folder.File("reports");
  FolderMovingMessageBox box;
  std::unique_ptr<MainWindow> window;
};

TEST_P(ReportFaultTest, AFolderInThePlaceOfTheReport) {
  fs::create_directory(ReportPath());
  WriteOld(ReportPath() + "/inside.txt");
  Print();
  ExpectFailure(false, false);
  EXPECT_TRUE(fs::is_directory(ReportPath()));
  EXPECT_EQ(Read(ReportPath() + "/inside.txt"), kOld);

  fs::remove_all(ReportPath());
  Print();
  ExpectWritten();
  EXPECT_TRUE(Read(ReportPath()).ends_with("\r\n"));
}

// Opening a pipe for writing waits for a reader: the report is refused before anything is opened.
// The test holds a reader of its own, so that a writer that does open the pipe fails the test
// instead of hanging it.
TEST_P(ReportFaultTest, APipeInThePlaceOfTheReport) {
  ASSERT_EQ(::mkfifo(ReportPath().c_str(), 0666), 0);
  const int reader = ::open(ReportPath().c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  for (const int answer : {MsgYes, MsgNo}) {
    Print({answer});
    ExpectFailure(false, false);
    EXPECT_NE(box.Calls.back().Text.find("На месте файла находится именованный канал."),
              std::string::npos)
        << box.Calls.back().Text;
    EXPECT_TRUE(fs::is_fifo(ReportPath()));
    char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0) << "the report went into the pipe";
  }
  ::close(reader);

  fs::remove(ReportPath());
  Print();
  ExpectWritten();
}

// A link to a regular file is followed both for appending and for writing anew, and stays a
// link; a link to a device, or to nothing, is refused without a question.
TEST_P(ReportFaultTest, ALinkInThePlaceOfTheReport) {
  const std::string elsewhere = folder.File("elsewhere");
  fs::create_directory(elsewhere);
  const std::string target = elsewhere + "/kept.txt";
  WriteOld(target);
  fs::create_symlink(target, ReportPath());
  Print({MsgYes});
  ExpectWritten();
  ExpectAppendedToOld();
  const std::string appended = Read(target);
  Print({MsgNo});
  ExpectWritten();
  EXPECT_EQ(Read(target), appended.substr(kOld.size()));
  EXPECT_TRUE(fs::is_symlink(ReportPath()));
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);

  const struct {
    const char* LeadsTo;
    const char* Said;
  } refused[] = {
      {"/dev/full", "ссылка на устройство."},
      {"nowhere.txt", "ссылка, которая никуда не ведет."},
  };
  for (const auto& link : refused) {
    fs::remove(ReportPath());
    fs::create_symlink(link.LeadsTo, ReportPath());
    Print({MsgYes});
    ExpectFailure(false, false);
    EXPECT_NE(box.Calls.back().Text.find(link.Said), std::string::npos) << box.Calls.back().Text;
    EXPECT_TRUE(fs::is_symlink(ReportPath()));
    EXPECT_FALSE(fs::exists(reports + "/nowhere.txt"));
  }
}

// Folder writable, file not: writing anew must not rename a new file over it.
TEST_P(ReportFaultTest, AReadOnlyFileIsKeptWhenWritingAnew) {
  WriteOld(ReportPath());
  for (const std::string& path : {folder.Path(), reports, ReportPath()}) {
    ASSERT_TRUE(OrdinaryUser::Own(path));
  }
  fs::permissions(ReportPath(), fs::perms::owner_read | fs::perms::group_read);
  {
    OrdinaryUser user;
    if (!user.Ok()) {
      GTEST_SKIP() << "cannot act as an ordinary user here";
    }
    for (const int answer : {MsgNo, MsgYes}) {
      Print({answer});
      ExpectFailure(true, true);
      EXPECT_NE(box.Calls.back().Text.find("Нет прав на запись"), std::string::npos)
          << box.Calls.back().Text;
    }
  }
  EXPECT_EQ(Read(ReportPath()), kOld);
  EXPECT_EQ(fs::status(ReportPath()).permissions(), fs::perms::owner_read | fs::perms::group_read);

  fs::permissions(ReportPath(), fs::perms::owner_write, fs::perm_options::add);
  OrdinaryUser user;
  Print({MsgNo});
  ExpectWritten();
  EXPECT_FALSE(Read(ReportPath()).starts_with(kOld));
}

// The folder the program starts in may be named in another encoding than UTF-8; it is kept as
// its bytes. A folder removed while the program runs is named in the message, and printing
// works again once a folder of that name is back.
TEST_P(ReportFaultTest, TheStartFolderNamedInWindows1251) {
  const std::string named = folder.File("\xCE\xF2\xF7\xE5\xF2\xFB");  // "Отчеты" in Windows-1251
  ASSERT_EQ(::mkdir(named.c_str(), 0777), 0);
  const std::string before = CurrentFolder();
  ASSERT_EQ(::chdir(named.c_str()), 0);
  const std::string start = CurrentFolder();
  ASSERT_EQ(::chdir(before.c_str()), 0);
  Open(start);
  Print();
  ExpectWritten();
  EXPECT_TRUE(Read(ReportPath(named)).ends_with("\r\n"));

  fs::remove_all(named);
  Print();
  ExpectFailure(false, false);
  EXPECT_NE(box.Calls.back().Text.find("Папка для отчета не найдена: " + named + "."),
            std::string::npos);

  ASSERT_EQ(::mkdir(named.c_str(), 0777), 0);
  Print();
  ExpectWritten();
  EXPECT_TRUE(Read(ReportPath(named)).ends_with("\r\n"));
}

// A small disk filled to its last byte: neither appending nor writing anew may touch the file.
// The old report fills its last page, so that appending needs a page that is not there.
TEST_P(ReportFaultTest, AFullDiskKeepsTheOldReport) {
  if (::mount("tmpfs", reports.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "mounting a tmpfs needs root";
  }
  MountGuard guard{reports};
  std::string old = kOld;
  old.resize(4096, 'x');
  WriteOld(ReportPath(), old);
  const std::string filler = reports + "/filler";
  std::FILE* f = std::fopen(filler.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::setvbuf(f, nullptr, _IONBF, 0);
  while (std::fwrite("f", 1, 1, f) == 1) {
  }
  std::fclose(f);

  for (const int answer : {MsgYes, MsgNo}) {
    Print({answer});
    ExpectFailure(true, true);
    EXPECT_EQ(Read(ReportPath()), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(reports), fs::directory_iterator()), 2);
  }

  fs::remove(filler);
  Print({MsgYes});
  ExpectWritten();
  ExpectAppendedToOld(old);
}

TEST_P(ReportFaultTest, TheFolderVanishesWhileTheUserAnswers) {
  const std::string moved = folder.File("moved");
  for (const int answer : {MsgYes, MsgNo}) {
    WriteOld(ReportPath());
    box.From = reports;
    box.To = moved;
    Print({answer});
    box.From.clear();
    // The writer no longer finds the file, so it cannot say that it kept it.
    ExpectFailure(true, false);
    EXPECT_FALSE(fs::exists(reports)) << "the folder was made again";
    EXPECT_EQ(Read(moved + "/" + GetParam().FileName), kOld);
    fs::rename(moved, reports);
  }
  Print({MsgYes});
  ExpectWritten();
  ExpectAppendedToOld();
}

// The file is there but cannot be written: a read-only mount as root (where permissions do not
// hold), permissions otherwise.
TEST_P(ReportFaultTest, AFileThatCannotBeWritten) {
  WriteOld(ReportPath());
  MountGuard guard;
  if (::geteuid() == 0) {
    if (::mount(reports.c_str(), reports.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      GTEST_SKIP() << "bind mounts are not allowed here";
    }
    guard.Path = reports;
    ASSERT_EQ(::mount(nullptr, reports.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr),
              0);
  } else {
    fs::permissions(ReportPath(), fs::perms::owner_read);
    fs::permissions(reports, fs::perms::owner_read | fs::perms::owner_exec);
  }

  for (const int answer : {MsgYes, MsgNo}) {
    Print({answer});
    ExpectFailure(true, true);
    EXPECT_EQ(Read(ReportPath()), kOld);
  }

  if (::geteuid() == 0) {
    ASSERT_EQ(::umount2(reports.c_str(), 0), 0);
    guard.Path.clear();
  } else {
    fs::permissions(reports, fs::perms::owner_all);
    fs::permissions(ReportPath(), fs::perms::owner_read | fs::perms::owner_write);
  }
  Print({MsgYes});
  ExpectWritten();
  ExpectAppendedToOld();
}

INSTANTIATE_TEST_SUITE_P(BothPages, ReportFaultTest, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return info.index == 0 ? "Coverage" : "Line"; });

}  // namespace
