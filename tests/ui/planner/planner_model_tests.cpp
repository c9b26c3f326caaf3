// The window's table models under Qt's own model checker through every kind of edit, its undo and
// redo, and a project of its own; and an edit tells the tables the rows it changed, never a reset.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QTableView>
#include <QtGlobal>

#include "core/planner/evaluate/evaluate.h"
#include "planner_fixture.h"
#include "ui/planner/lines_model.h"
#include "ui/planner/rooms_model.h"

namespace {

// The checker's complaints, which it gives as warnings of the category "qt.modeltest".
class ModelTesterWarnings {
 public:
  ModelTesterWarnings() {
    seen_ = &list_;
    previous_ = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
          if (type != QtDebugMsg && context.category != nullptr &&
              QByteArray(context.category).startsWith("qt.modeltest")) {
            seen_->append(text);
          }
        });
  }
  ~ModelTesterWarnings() {
    qInstallMessageHandler(previous_);
    seen_ = nullptr;
  }
  const QStringList& List() const { return list_; }

 private:
  static inline QStringList* seen_ = nullptr;
  QStringList list_;
  QtMessageHandler previous_ = nullptr;
};

class PlannerModelTest : public PlannerWindowTest {
 protected:
  void Trigger(const char* action) {
    auto* found = Window().findChild<QAction*>(QString::fromLatin1(action));
    ASSERT_NE(found, nullptr) << action;
    found->trigger();
    WaitForResults();
  }
  QAbstractItemModel* TableModel(const char* name) {
    auto* view = Window().findChild<QTableView*>(QString::fromLatin1(name));
    return view != nullptr ? view->model() : nullptr;
  }
};

TEST_F(PlannerModelTest, EveryTableModelPassesQtsCheckerThroughEditsUndoAndRedo) {
  OpenProject(SmallProject());
  ModelTesterWarnings warnings;
  std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
  for (const char* name : {"Rooms", "Lines", "Checks", "Bill"}) {
    ASSERT_NE(TableModel(name), nullptr) << name;
    testers.push_back(std::make_unique<QAbstractItemModelTester>(
        TableModel(name), QAbstractItemModelTester::FailureReportingMode::Warning));
  }
  RoomsModel& rooms = Window().Rooms();
  LinesModel& lines = Window().Lines();
  Window().SelectRoom(1);
  ASSERT_TRUE(
      rooms.setData(rooms.index(1, RoomsModel::kLength), QStringLiteral("20,5"), Qt::EditRole));
  Trigger("ActDuplicateRoom");
  Trigger("ActAddRoom");
  Trigger("ActRoomUp");
  Trigger("ActRoomDown");
  Trigger("ActDeleteRoom");
  Trigger("ActAddLine");
  ASSERT_TRUE(lines.setData(lines.index(1, LinesModel::kId), QStringLiteral("Э2"), Qt::EditRole));
  auto* linesView = Window().findChild<QTableView*>(QStringLiteral("Lines"));
  linesView->setCurrentIndex(lines.index(0, 0));
  Trigger("ActDeleteLine");
  const int steps = Document().UndoStack()->count();
  EXPECT_EQ(steps, 9);
  while (Document().UndoStack()->canUndo()) {
    Document().UndoStack()->undo();
    WaitForResults();
  }
  EXPECT_EQ(Saved(), planner::SerializeProject(SmallProject()));
  while (Document().UndoStack()->canRedo()) {
    Document().UndoStack()->redo();
    WaitForResults();
  }
  EXPECT_EQ(Document().Project().Rooms.size(), 4u);
  EXPECT_EQ(Document().Project().Lines.size(), 2u);
  Document().Reset(NewProject(), QString());  // a project of its own, with no rooms
  WaitForResults();
  EXPECT_TRUE(warnings.List().isEmpty()) << warnings.List().join('\n').toStdString();
}

// An edit of one room changes that row's values, then every row's figures once the results are
// in; a line renamed changes the rows of the rooms on it. Nothing resets the tables.
TEST_F(PlannerModelTest, AnEditTellsTheRowsItChanged) {
  OpenProject(SmallProject());
  RoomsModel& rooms = Window().Rooms();
  QSignalSpy reset(&rooms, &QAbstractItemModel::modelReset);
  QSignalSpy changed(&rooms, &QAbstractItemModel::dataChanged);
  ASSERT_TRUE(
      rooms.setData(rooms.index(1, RoomsModel::kWidth), QStringLiteral("11"), Qt::EditRole));
  WaitForResults();
  ASSERT_EQ(changed.count(), 2);
  const auto rows = [&](int i) {
    const auto top = changed[i][0].value<QModelIndex>();
    const auto bottom = changed[i][1].value<QModelIndex>();
    return std::vector<int>{top.row(), bottom.row(), top.column(), bottom.column()};
  };
  EXPECT_EQ(rows(0), (std::vector<int>{1, 1, 0, RoomsModel::kColumns - 1}));
  EXPECT_EQ(rows(1), (std::vector<int>{0, 2, RoomsModel::kCheck, RoomsModel::kStiShare}));

  changed.clear();
  LinesModel& lines = Window().Lines();
  ASSERT_TRUE(lines.setData(lines.index(1, LinesModel::kId), QStringLiteral("Э2"), Qt::EditRole));
  WaitForResults();
  // The hall and the office are on the second line.
  ASSERT_GE(changed.count(), 2);
  EXPECT_EQ(rows(0)[0], 1);
  EXPECT_EQ(rows(1)[0], 2);
  EXPECT_EQ(Document().Project().Rooms[2].Line, "Э2");
  Document().UndoStack()->undo();
  EXPECT_EQ(Document().Project().Rooms[1].Line, "L2");
  EXPECT_EQ(reset.count(), 0);
}

// A project too big for the window's thread: an edit of one room sends that room alone to the
// worker, and the results are those of a whole evaluation.
TEST_F(PlannerModelTest, AnEditOfABigProjectWorksOutItsRoomAloneOnTheWorker) {
  planner::Project big = SmallProject();
  while (big.Rooms.size() <= Recalculator::kDefaultForegroundRooms) {
    planner::Room room = big.Rooms[big.Rooms.size() % 3];
    room.Name = QStringLiteral("Помещение %1").arg(big.Rooms.size() + 1).toStdString();
    big.Rooms.push_back(room);
  }
  OpenProject(big);
  EXPECT_EQ(Window().Recalculation().RoomsWorkedOut(), big.Rooms.size());
  RoomsModel& rooms = Window().Rooms();
  ASSERT_TRUE(
      rooms.setData(rooms.index(7, RoomsModel::kLength), QStringLiteral("33"), Qt::EditRole));
  EXPECT_TRUE(Window().Recalculation().Busy());
  WaitForResults();
  EXPECT_EQ(Window().Recalculation().RoomsWorkedOut(), 1u);
  const planner::ProjectResults whole = planner::Evaluate(Document().Project());
  ASSERT_EQ(Window().Recalculation().Results().Rooms.size(), whole.Rooms.size());
  for (std::size_t i = 0; i < whole.Rooms.size(); ++i) {
    EXPECT_TRUE(Window().Recalculation().Results().Rooms[i] == whole.Rooms[i]) << i;
  }
  EXPECT_DOUBLE_EQ(Window().Lines().ResultOf(0)->LoadW, whole.Lines[0].LoadW);
}

// A project of few rooms is worked out at once, unless one of them is a hall whose map would
// hold the window: 240 × 240 m at its step is hundreds of thousands of points.
TEST_F(PlannerModelTest, ASmallProjectWithAHugeHallGoesToTheWorker) {
  planner::Project project = SmallProject();
  OpenProject(project);
  RoomsModel& rooms = Window().Rooms();
  ASSERT_TRUE(
      rooms.setData(rooms.index(0, RoomsModel::kLength), QStringLiteral("13"), Qt::EditRole));
  EXPECT_FALSE(Window().Recalculation().Busy());
  ASSERT_TRUE(
      rooms.setData(rooms.index(0, RoomsModel::kLength), QStringLiteral("240"), Qt::EditRole));
  ASSERT_TRUE(
      rooms.setData(rooms.index(0, RoomsModel::kWidth), QStringLiteral("240"), Qt::EditRole));
  EXPECT_TRUE(Window().Recalculation().Busy());
  WaitForResults();
  const planner::ProjectResults whole = planner::Evaluate(Document().Project());
  ASSERT_EQ(Window().Recalculation().Results().Rooms.size(), whole.Rooms.size());
  EXPECT_TRUE(Window().Recalculation().Results().Rooms[0] == whole.Rooms[0]);
}

}  // namespace

// "Only what fails" keeps the rooms that fail or stopped and the checks not met, follows the
// verdicts as edits change them, and the views stay sound for Qt's checker throughout.
TEST_F(PlannerModelTest, TheFailingOnlyFilterFollowsTheVerdicts) {
  planner::Project project = SmallProject();
  project.Rooms[1].NoiseDb = 125;  // the hall's calculation stops
  OpenProject(project);
  ModelTesterWarnings warnings;
  QAbstractItemModel* rooms = TableModel("Rooms");
  QAbstractItemModel* checks = TableModel("Checks");
  QAbstractItemModelTester roomsTester(rooms,
                                       QAbstractItemModelTester::FailureReportingMode::Warning);
  QAbstractItemModelTester checksTester(checks,
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
  const auto names = [&] {
    QStringList shown;
    for (int row = 0; row < rooms->rowCount(); ++row) {
      shown << rooms->index(row, RoomsModel::kName).data().toString();
    }
    return shown;
  };
  const int allChecks = checks->rowCount();
  Window().findChild<QCheckBox*>(QStringLiteral("RoomsFailingOnly"))->setChecked(true);
  Window().findChild<QCheckBox*>(QStringLiteral("ChecksFailingOnly"))->setChecked(true);
  EXPECT_EQ(names(), QStringList{QStringLiteral("Актовый зал")});
  ASSERT_GT(checks->rowCount(), 0);
  EXPECT_LT(checks->rowCount(), allChecks);
  for (int row = 0; row < checks->rowCount(); ++row) {
    EXPECT_TRUE(checks->index(row, 2).data().toString().startsWith(QStringLiteral("✘")));
  }

  RoomsModel& model = Window().Rooms();
  ASSERT_TRUE(
      model.setData(model.index(0, RoomsModel::kNoise), QStringLiteral("125"), Qt::EditRole));
  WaitForResults();
  EXPECT_EQ(names(), (QStringList{QStringLiteral("Коридор 1"), QStringLiteral("Актовый зал")}));
  Document().UndoStack()->undo();
  WaitForResults();
  EXPECT_EQ(names(), QStringList{QStringLiteral("Актовый зал")});
  EXPECT_EQ(Window().CurrentRoom(), 1);  // the row shown is the project's second room

  Window().findChild<QCheckBox*>(QStringLiteral("RoomsFailingOnly"))->setChecked(false);
  Window().findChild<QCheckBox*>(QStringLiteral("ChecksFailingOnly"))->setChecked(false);
  EXPECT_EQ(rooms->rowCount(), 3);
  EXPECT_EQ(checks->rowCount(), allChecks);
  EXPECT_TRUE(warnings.List().isEmpty()) << warnings.List().join('\n').toStdString();
}
