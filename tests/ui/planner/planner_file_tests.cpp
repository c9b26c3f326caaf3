// The file commands through the window: open, save and open again gives the same project; a file
// that cannot be read leaves the open project and names the file and the reason; a failed save
// keeps the project unsaved; the title, the recent files, the close question and the window's
// remembered place.
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include "planner_fixture.h"

namespace {

using Answer = PlannerPrompts::SaveAnswer;

class PlannerFileTest : public PlannerWindowTest {
 protected:
  void Rename(const char* name) {
    ProjectSettings settings = SettingsOf(Document().Project());
    settings.Name = name;
    ASSERT_TRUE(Document().EditSettings(settings, QStringLiteral("edit")));
  }
};

TEST_F(PlannerFileTest, SaveAndOpenAgainGiveTheSameProject) {
  const QString path = OpenProject(SmallProject());
  EXPECT_EQ(Window().windowTitle(), QStringLiteral("school.paproj[*] — Планировщик озвучивания"));
  EXPECT_FALSE(Window().isWindowModified());

  planner::Room hall = SmallProject().Rooms[1];
  hall.LengthM = 21.25;
  ASSERT_TRUE(Document().EditRoom(1, hall, QStringLiteral("edit")));
  planner::Line line = SmallProject().Lines[1];
  line.AmplifierW = 120;
  ASSERT_TRUE(Document().EditLine(1, line, QStringLiteral("edit")));
  EXPECT_TRUE(Window().isWindowModified());
  const std::string edited = Saved();

  const QString copy = QString::fromStdString(folder_.File("copy.paproj"));
  prompts_.Paths = {copy};
  ASSERT_TRUE(Window().Files().SaveAs());
  EXPECT_FALSE(Window().isWindowModified());
  EXPECT_EQ(Window().windowTitle(), QStringLiteral("copy.paproj[*] — Планировщик озвучивания"));
  EXPECT_EQ(folder_.Read("copy.paproj"), edited);
  EXPECT_EQ(folder_.Read("school.paproj"), planner::SerializeProject(SmallProject()));

  ASSERT_TRUE(Window().Files().New());
  ASSERT_TRUE(Open(copy));
  EXPECT_EQ(Saved(), edited);
  EXPECT_EQ(Window().Files().RecentFiles(), (QStringList{copy, path}));
  EXPECT_TRUE(prompts_.Errors.isEmpty()) << prompts_.Errors.join('\n').toStdString();
}

TEST_F(PlannerFileTest, AFileThatCannotBeReadLeavesTheOpenProject) {
  const QString good = OpenProject(SmallProject());
  const std::string before = Saved();
  struct Case {
    const char* Name;
    std::string Bytes;  // none: no file at all
    bool Exists;
  };
  const Case cases[] = {
      {"syntax.paproj", "{ \"format\": \"pa-project\",\n  \"version\": 1,\n  oops }", true},
      {"value.paproj",
       [] {
         planner::Project bad = SmallProject();
         std::string text = planner::SerializeProject(bad);
         const auto at = text.find("\"length_m\": 30");
         text.replace(at, std::string("\"length_m\": 30").size(), "\"length_m\": -30");
         return text;
       }(),
       true},
      {"empty.paproj", "", true},
      {"missing.paproj", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    prompts_.Errors.clear();
    if (c.Exists) {
      folder_.Write(c.Name, c.Bytes);
    }
    const QString path = QString::fromStdString(folder_.File(c.Name));
    EXPECT_FALSE(Open(path));
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(Document().Path(), good);
    ASSERT_EQ(prompts_.Errors.size(), 1);
    // The file and the core's own words for what is wrong with it.
    const auto read = planner::ReadProjectFile(folder_.File(c.Name));
    ASSERT_FALSE(read);
    const std::string reason = planner::ErrorText(read.Err(), c.Name);
    EXPECT_TRUE(prompts_.Errors[0].contains(path)) << prompts_.Errors[0].toStdString();
    EXPECT_TRUE(prompts_.Errors[0].contains(QString::fromStdString(reason)))
        << prompts_.Errors[0].toStdString();
  }
}

// A project whose maps would take hours is opened only when the user starts that run; declined,
// the open project stays.
TEST_F(PlannerFileTest, AProjectBeyondTheRunsBoundIsOpenedOnlyWhenAskedFor) {
  const QString good = OpenProject(SmallProject());
  const std::string before = Saved();
  // 4,000 halls of 1000 × 60 m, each 7,518 loudspeakers over 800 × 48 points.
  std::string big = "{\"format\": \"pa-project\", \"version\": 1, \"rooms\": [";
  for (int i = 0; i < 4000; ++i) {
    big += std::string(i > 0 ? "," : "") + "{\"name\": \"Цех " + std::to_string(i) +
           "\", \"length_m\": 1000, \"width_m\": 60, \"ceiling_m\": 3, \"noise_db\": 40}";
  }
  folder_.Write("big.paproj", big + "]}");
  EXPECT_FALSE(Open(QString::fromStdString(folder_.File("big.paproj"))));
  ASSERT_EQ(prompts_.LongRunQuestions.size(), 1);
  EXPECT_EQ(prompts_.LongRunQuestions[0].toStdString(),
            "Проект big.paproj: карты уровня требуют 1,15·10¹² пар «точка × громкоговоритель», "
            "больше допустимых 10¹²: расчет займет часы и много памяти.\n\n"
            "Открыть его и начать расчет?");
  EXPECT_EQ(Document().Path(), good);
  EXPECT_EQ(Saved(), before);
  EXPECT_TRUE(prompts_.Errors.isEmpty());
}

// A file is read off the window's thread. A second file asked for while the first is read is the
// one that comes in, the first never; edits made while a file is read are asked about before the
// file replaces them.
TEST_F(PlannerFileTest, OnlyTheLastFileAskedForComesIn) {
  planner::Project other = SmallProject();
  other.Name = "Гимназия";
  other.Rooms.pop_back();
  folder_.Write("first.paproj", planner::SerializeProject(SmallProject()));
  folder_.Write("second.paproj", planner::SerializeProject(other));
  const QString first = QString::fromStdString(folder_.File("first.paproj"));
  const QString second = QString::fromStdString(folder_.File("second.paproj"));

  ASSERT_TRUE(Window().Files().OpenPath(first));
  EXPECT_TRUE(Window().Files().Opening());
  ASSERT_TRUE(Window().Files().OpenPath(second));
  EXPECT_TRUE(Window().Files().WaitForOpen());
  WaitForResults();
  EXPECT_EQ(Document().Path(), second);
  EXPECT_EQ(Saved(), planner::SerializeProject(other));
  EXPECT_EQ(Window().Files().RecentFiles(), QStringList{second});
  EXPECT_EQ(Window().Recalculation().Results().Rooms.size(), other.Rooms.size());

  ASSERT_TRUE(Window().Files().OpenPath(first));
  Rename("Гимназия № 2");
  prompts_.SaveAnswers = {Answer::Cancel};
  EXPECT_FALSE(Window().Files().WaitForOpen());
  EXPECT_EQ(Document().Path(), second);
  EXPECT_EQ(Document().Project().Name, "Гимназия № 2");
  EXPECT_EQ(prompts_.SaveQuestions.size(), 1);
  EXPECT_TRUE(prompts_.Errors.isEmpty());
}

TEST_F(PlannerFileTest, AFailedSaveSaysWhyAndKeepsTheChanges) {
  OpenProject(SmallProject());
  Rename("Школа № 6");
  const QString nowhere = QString::fromStdString(folder_.File("no-such-folder/x.paproj"));
  EXPECT_FALSE(Window().Files().SaveTo(nowhere));
  ASSERT_EQ(prompts_.Errors.size(), 1);
  EXPECT_TRUE(prompts_.Errors[0].contains(nowhere)) << prompts_.Errors[0].toStdString();
  EXPECT_TRUE(Window().isWindowModified());
  EXPECT_EQ(folder_.Read("school.paproj"), planner::SerializeProject(SmallProject()));
}

TEST_F(PlannerFileTest, ClosingAsksAboutUnsavedChanges) {
  const QString path = OpenProject(SmallProject());

  {  // unchanged: nothing is asked
    QCloseEvent event;
    QApplication::sendEvent(&Window(), &event);
    EXPECT_TRUE(event.isAccepted());
    EXPECT_TRUE(prompts_.SaveQuestions.isEmpty());
  }
  Rename("Школа № 6");
  for (Answer answer : {Answer::Cancel, Answer::Discard, Answer::Save}) {
    prompts_.SaveAnswers = {answer};
    QCloseEvent event;
    QApplication::sendEvent(&Window(), &event);
    EXPECT_EQ(event.isAccepted(), answer != Answer::Cancel);
  }
  EXPECT_EQ(prompts_.SaveQuestions,
            (QStringList{QStringLiteral("school.paproj"), QStringLiteral("school.paproj"),
                         QStringLiteral("school.paproj")}));
  planner::Project renamed = SmallProject();
  renamed.Name = "Школа № 6";
  EXPECT_EQ(folder_.Read("school.paproj"), planner::SerializeProject(renamed));  // by Save alone
  EXPECT_EQ(Document().Path(), path);

  // New and Open ask too, and Cancel keeps the project.
  Rename("Школа № 5");
  prompts_.SaveAnswers = {Answer::Cancel};
  EXPECT_FALSE(Window().Files().New());
  EXPECT_EQ(Saved(), planner::SerializeProject(SmallProject()));
}

// The save asked for on closing fails: the window stays open with the edits, and says why.
TEST_F(PlannerFileTest, ASaveThatFailsOnClosingKeepsTheWindowOpen) {
  const QString path = OpenProject(SmallProject());
  Rename("Школа № 6");
  // A folder where the file was: the new file cannot take its place.
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QDir().mkdir(path));
  Window().show();
  prompts_.SaveAnswers = {Answer::Save};
  EXPECT_FALSE(Window().close());
  EXPECT_TRUE(Window().isVisible());
  EXPECT_TRUE(Window().isWindowModified());
  EXPECT_EQ(Document().Project().Name, "Школа № 6");
  ASSERT_EQ(prompts_.Errors.size(), 1);
  EXPECT_TRUE(prompts_.Errors[0].contains(path)) << prompts_.Errors[0].toStdString();
}

TEST_F(PlannerFileTest, RecentFilesMenuOpensAndTheWindowKeepsItsPlace) {
  const QString path = OpenProject(SmallProject());
  ASSERT_TRUE(Window().Files().New());
  auto* recent = Window().findChild<QMenu*>(QStringLiteral("RecentMenu"));
  ASSERT_NE(recent, nullptr);
  ASSERT_EQ(recent->actions().size(), 1);
  EXPECT_TRUE(recent->actions()[0]->text().contains(path));
  recent->actions()[0]->trigger();
  EXPECT_TRUE(Window().Files().WaitForOpen());
  EXPECT_EQ(Document().Path(), path);

  // The first start fits the screen (the offscreen one is 800 × 600); then the size is kept.
  const QSize screen = Window().screen()->availableGeometry().size();
  EXPECT_LE(Window().width(), screen.width());
  EXPECT_LE(Window().height(), screen.height());
  Window().setGeometry(120, 90, 700, 500);
  Window().close();
  PlannerWindow again(prompts_, settings_, NumberLocale::Russian());
  EXPECT_EQ(again.size(), QSize(700, 500));
}

}  // namespace
