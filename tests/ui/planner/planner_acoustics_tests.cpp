// A room's acoustics in the rooms table: each edit one step of the undo history, a bad value
// refused with the core's message, and the speech transmission index of the results in the
// table's figure columns and among the checks.
#include <QBrush>
#include <QTableView>

#include "planner_fixture.h"
#include "ui/planner/rooms_model.h"

namespace {

// Two rooms of 10 × 10 × 3 m with one loudspeaker of 10 W, 90 dB, 90° in the middle of the ceiling
// and 45 dBA of pink noise, at 1.2 s and at 3 s of reverberation, checked for intelligibility.
// `pa-plan --json` gives for them STI 0.508 least, 0.515 mean and every point at 0.45 or more,
// and 0.329, 0.336 and 1.5 % of the points.
planner::Project ClassAndHall() {
  planner::Project project;
  project.Name = "Разборчивость";
  project.Intelligibility = "sti-0.50";
  planner::Line line;
  line.Id = "L1";
  line.LengthM = 10;
  project.Lines = {line};
  for (const auto& [name, seconds] : {std::pair{"Класс", 1.2}, std::pair{"Зал", 3.0}}) {
    planner::Room room;
    room.Name = name;
    room.LengthM = 10;
    room.WidthM = 10;
    room.CeilingM = 3;
    room.Speaker = planner::SpeakerFigures{10, 90};
    room.DirectivityDeg = 90;
    room.NoiseDb = 45;
    room.Line = "L1";
    room.Speakers = {{5, 5, 3, 0, 0, -1}};
    room.Acoustics = planner::RoomAcousticsInput{{seconds}, std::nullopt, std::nullopt};
    project.Rooms.push_back(room);
  }
  return project;
}

class PlannerAcousticsTest : public PlannerWindowTest {
 protected:
  bool Set(int row, int column, const QString& text) {
    const bool taken =
        Window().Rooms().setData(Window().Rooms().index(row, column), text, Qt::EditRole);
    WaitForResults();
    QApplication::sendPostedEvents(nullptr, QEvent::MetaCall);  // the refusal is told queued
    return taken;
  }
  QString Cell(int row, int column) {
    return Window().Rooms().index(row, column).data().toString();
  }
  bool Red(int row, int column) {
    const QVariant brush = Window().Rooms().index(row, column).data(Qt::ForegroundRole);
    return brush.isValid() && brush.value<QBrush>().color() == QColor(176, 0, 0);
  }
  const planner::Room& Room(std::size_t i) { return Document().Project().Rooms.at(i); }
};

TEST_F(PlannerAcousticsTest, EachAcousticsEditIsOneStepOfTheUndoHistory) {
  OpenProject(SmallProject());
  const std::string plain = Saved();
  EXPECT_EQ(Cell(0, RoomsModel::kAcoustics), QStringLiteral("Без акустики"));
  EXPECT_EQ(Cell(0, RoomsModel::kReverberation), QStringLiteral("—"));
  EXPECT_EQ(Window().Rooms().index(0, RoomsModel::kMinLevel).data(Qt::ToolTipRole),
            QStringLiteral("Прямое поле"));
  EXPECT_FALSE(Window().Rooms().flags(Window().Rooms().index(0, RoomsModel::kPeople)) &
               Qt::ItemIsEditable);

  // A time typed into a room without acoustics gives it that time; seven read band by band.
  ASSERT_TRUE(Set(0, RoomsModel::kReverberation, QStringLiteral("2,5")));
  EXPECT_EQ(Room(0).Acoustics->ReverberationS, std::vector<double>{2.5});
  EXPECT_EQ(Cell(0, RoomsModel::kAcoustics), QStringLiteral("Время реверберации"));
  ASSERT_TRUE(Set(0, RoomsModel::kReverberation, QStringLiteral("1,4; 1,3; 1.2;1,1; 1; 0,9; 0,8")));
  EXPECT_EQ(Room(0).Acoustics->ReverberationS,
            (std::vector<double>{1.4, 1.3, 1.2, 1.1, 1, 0.9, 0.8}));
  EXPECT_EQ(Cell(0, RoomsModel::kReverberation), QStringLiteral("1,4; 1,3; 1,2; 1,1; 1; 0,9; 0,8"));

  // A finish makes the room one of finishes, the others at their defaults.
  ASSERT_TRUE(Set(0, RoomsModel::kWalls, QStringLiteral("Шторы")));
  EXPECT_EQ(Room(0).Acoustics->Surfaces,
            (planner::SurfaceFinishes{"linoleum", "mineral_tiles", "curtains"}));
  EXPECT_EQ(Cell(0, RoomsModel::kFloor), QStringLiteral("Линолеум"));
  EXPECT_EQ(Cell(0, RoomsModel::kReverberation), QStringLiteral("—"));
  ASSERT_TRUE(Set(0, RoomsModel::kPeople, QStringLiteral("30")));
  EXPECT_EQ(Room(0).Acoustics->People, 30);
  const std::string finished = Saved();
  ASSERT_TRUE(Window().Rooms().ResultOf(0)->Acoustics);
  EXPECT_NE(Cell(0, RoomsModel::kStiMean), QStringLiteral("—"));

  ASSERT_TRUE(Set(0, RoomsModel::kAcoustics, QStringLiteral("Без акустики")));
  EXPECT_FALSE(Room(0).Acoustics);
  EXPECT_EQ(Cell(0, RoomsModel::kStiMean), QStringLiteral("—"));

  QUndoStack& undo = *Document().UndoStack();
  ASSERT_EQ(undo.count(), 5);
  undo.undo();
  EXPECT_EQ(Saved(), finished);
  while (undo.canUndo()) {
    undo.undo();
  }
  EXPECT_EQ(Saved(), plain);
  while (undo.canRedo()) {
    undo.redo();
  }
  EXPECT_FALSE(Room(0).Acoustics);
  undo.undo();
  EXPECT_EQ(Saved(), finished);
}

TEST_F(PlannerAcousticsTest, ABadValueIsRefusedWithItsMessageAndChangesNothing) {
  OpenProject(ClassAndHall());
  const struct {
    int Column;
    const char* Text;
    const char* Told;
  } cases[] = {
      {RoomsModel::kReverberation, "0", "Время реверберации, с: ожидается положительное число"},
      {RoomsModel::kReverberation, "-1,5", "ожидается положительное число"},
      {RoomsModel::kReverberation, "61", "ожидается положительное число не больше 60"},
      {RoomsModel::kReverberation, "1; 2", "ожидается одно время реверберации или семь"},
      {RoomsModel::kReverberation, "долго", "ожидается время в секундах или семь, через «;»"},
      {RoomsModel::kReverberation, "1;;2", "ожидается время в секундах"},
      {RoomsModel::kFloor, "Мрамор", "Отделка пола: нет такого значения в списке"},
      {RoomsModel::kAcoustics, "Эхо", "нет такого значения в списке"},
  };
  const std::string before = Saved();
  const int steps = Document().UndoStack()->count();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    prompts_.Errors.clear();
    EXPECT_FALSE(Set(0, c.Column, QString::fromUtf8(c.Text)));
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(Document().UndoStack()->count(), steps);
    ASSERT_EQ(prompts_.Errors.size(), 1);
    EXPECT_TRUE(prompts_.Errors[0].contains(QStringLiteral("«Класс»")))
        << prompts_.Errors[0].toStdString();
    EXPECT_TRUE(prompts_.Errors[0].contains(QString::fromUtf8(c.Told)))
        << prompts_.Errors[0].toStdString();
  }

  // People only with finishes, and a whole count of them.
  EXPECT_FALSE(Window().Rooms().flags(Window().Rooms().index(0, RoomsModel::kPeople)) &
               Qt::ItemIsEditable);
  ASSERT_TRUE(Set(0, RoomsModel::kAcoustics, QStringLiteral("Отделка")));
  const std::string finished = Saved();
  for (const auto& [text, told] : {std::pair{"2,5", "ожидается целое число"},
                                   std::pair{"-3", "ожидается целое число не меньше 0"},
                                   std::pair{"2000000", "ожидается целое число от 0 до"}}) {
    SCOPED_TRACE(text);
    prompts_.Errors.clear();
    EXPECT_FALSE(Set(0, RoomsModel::kPeople, QString::fromUtf8(text)));
    EXPECT_EQ(Saved(), finished);
    ASSERT_EQ(prompts_.Errors.size(), 1);
    EXPECT_TRUE(prompts_.Errors[0].contains(QString::fromUtf8(told)))
        << prompts_.Errors[0].toStdString();
  }
}

TEST_F(PlannerAcousticsTest, TheStiColumnsShowTheFiguresAndMarkWhatFails) {
  OpenProject(ClassAndHall());
  EXPECT_EQ(Window().Rooms().headerData(RoomsModel::kStiShare, Qt::Horizontal, Qt::DisplayRole),
            QStringLiteral("Доля ≥ 0,45,\n%"));
  EXPECT_EQ(Window().Rooms().index(0, RoomsModel::kMinLevel).data(Qt::ToolTipRole),
            QStringLiteral("Прямое и отраженное поле"));
  const struct {
    int Row;
    const char* Mean;
    const char* Min;
    const char* Share;
    bool Failing;
  } rooms[] = {{0, "0,51", "0,51", "100,0", false}, {1, "0,34", "0,33", "1,5", true}};
  for (const auto& r : rooms) {
    SCOPED_TRACE(r.Row);
    EXPECT_EQ(Cell(r.Row, RoomsModel::kStiMean), QString::fromUtf8(r.Mean));
    EXPECT_EQ(Cell(r.Row, RoomsModel::kStiMin), QString::fromUtf8(r.Min));
    EXPECT_EQ(Cell(r.Row, RoomsModel::kStiShare), QString::fromUtf8(r.Share));
    EXPECT_EQ(Red(r.Row, RoomsModel::kStiMean), r.Failing);
    EXPECT_EQ(Red(r.Row, RoomsModel::kStiShare), r.Failing);
    EXPECT_FALSE(Red(r.Row, RoomsModel::kStiMin));  // no bound of its own
  }

  // The verdict names the criteria by themselves, in the table and in the pane beside the plan.
  EXPECT_EQ(Cell(1, RoomsModel::kCheck), QStringLiteral("✘ STI"));
  EXPECT_TRUE(Window().Rooms().VerdictLines(1).contains(
      QStringLiteral("✘ STI среднее 0,34 < 0,50; ≥ 0,45 в 2 % точек < 90 %")))
      << Window().Rooms().VerdictLines(1).join('\n').toStdString();
  EXPECT_TRUE(Window().Rooms().VerdictLines(0).contains(
      QStringLiteral("✔ п. 4.2: наименьшее превышение сигнала над шумом 47,9 дБА ≥ 15 дБА")));

  // The checks tab: the hall's STI row with its figure and bound, in the failure colour.
  const QAbstractItemModel* checks =
      Window().findChild<QTableView*>(QStringLiteral("Checks"))->model();
  QStringList hall;
  bool failing = false;
  for (int row = 0; row < checks->rowCount(); ++row) {
    if (checks->index(row, 0).data().toString() == QStringLiteral("Зал") &&
        checks->index(row, 1).data().toString() == QStringLiteral("STI")) {
      for (int column = 0; column < checks->columnCount(); ++column) {
        hall << checks->index(row, column).data().toString();
      }
      failing = checks->index(row, 0).data(Qt::ForegroundRole).isValid();
    }
  }
  EXPECT_EQ(
      hall,
      (QStringList{QStringLiteral("Зал"), QStringLiteral("STI"), QStringLiteral("✘ не выполнено"),
                   QStringLiteral("0,34"), QStringLiteral("0,50"),
                   QStringLiteral("STI среднее 0,34 < 0,50; ≥ 0,45 в 2 % точек < 90 %")}));
  EXPECT_TRUE(failing);

  // Without criteria the figures stay and nothing about them fails.
  ProjectSettings settings = SettingsOf(Document().Project());
  settings.Intelligibility.clear();
  ASSERT_TRUE(Document().EditSettings(settings, QStringLiteral("edit")));
  WaitForResults();
  EXPECT_EQ(Cell(1, RoomsModel::kStiMean), QStringLiteral("0,34"));
  EXPECT_FALSE(Red(1, RoomsModel::kStiMean));
  EXPECT_FALSE(Red(1, RoomsModel::kStiShare));

  // A room of finishes tells the times Eyring gives it: linoleum, plaster and plaster have 4.377 s
  // at 1 kHz in this room (worked by hand in the acoustics' tests).
  ASSERT_TRUE(Set(0, RoomsModel::kCeilingFinish, QStringLiteral("Штукатурка")));
  const QString times =
      Window().Rooms().index(0, RoomsModel::kReverberation).data(Qt::ToolTipRole).toString();
  EXPECT_TRUE(times.startsWith(QStringLiteral("Время реверберации по октавам 125–8000 Гц: ")))
      << times.toStdString();
  EXPECT_EQ(times.split(QStringLiteral("; ")).value(3), QStringLiteral("4,38"))
      << times.toStdString();
}

// The criteria are chosen among the project's settings, one step of the undo history with them.
TEST_F(PlannerAcousticsTest, TheSettingsDialogChoosesTheCriteria) {
  planner::Project project = ClassAndHall();
  project.Intelligibility.clear();
  OpenProject(project);
  QString shown = QStringLiteral("?");
  prompts_.Settings = [&shown](PlannerPrompts::SettingsTexts& texts) {
    shown = texts.Intelligibility;
    texts.Intelligibility = QStringLiteral("sti-0.50");
  };
  auto* settings = Window().findChild<QAction*>(QStringLiteral("ActSettings"));
  ASSERT_NE(settings, nullptr);
  settings->trigger();
  WaitForResults();
  EXPECT_EQ(shown, QString());
  EXPECT_EQ(Document().Project().Intelligibility, "sti-0.50");
  EXPECT_TRUE(Red(1, RoomsModel::kStiMean));

  prompts_.Settings = [](PlannerPrompts::SettingsTexts& texts) {
    texts.Intelligibility = QStringLiteral("sti-0.99");
  };
  settings->trigger();
  EXPECT_EQ(Document().Project().Intelligibility, "sti-0.50");
  ASSERT_EQ(prompts_.Errors.size(), 1);
  EXPECT_TRUE(prompts_.Errors[0].contains(QStringLiteral("sti-0.99")));

  Document().UndoStack()->undo();
  WaitForResults();
  EXPECT_EQ(Document().Project().Intelligibility, "");
  EXPECT_FALSE(Red(1, RoomsModel::kStiMean));
}

}  // namespace
