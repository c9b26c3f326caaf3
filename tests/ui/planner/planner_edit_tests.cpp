// Edits in the rooms and lines tables reach the core's project through the real editors, the
// core's validation refuses bad values with its own message, and undo and redo restore each step.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "core/planner/model/resolved_room.h"
#include "planner_fixture.h"
#include "ui/planner/lines_model.h"
#include "ui/planner/planner_texts.h"
#include "ui/planner/rooms_model.h"

namespace {

class PlannerEditTest : public PlannerWindowTest {
 protected:
  // Shortcuts reach only the active window.
  void SetUp() override {
    Window().show();
    QApplication::setActiveWindow(&Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }

  // Opens the cell's editor, types `text` and presses Enter, as a user would.
  void TypeInto(QTableView* view, int row, int column, const QString& text) {
    const QModelIndex index = view->model()->index(row, column);
    view->setCurrentIndex(index);
    view->edit(index);
    auto* box = qobject_cast<QLineEdit*>(view->indexWidget(index));
    ASSERT_NE(box, nullptr) << "no text editor for column " << column;
    box->selectAll();
    box->insert(text);  // what typing leaves in the box (QTest types ASCII alone)
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
  }

  // Opens the cell's list and picks `item` from it.
  void Pick(QTableView* view, int row, int column, const QString& item) {
    const QModelIndex index = view->model()->index(row, column);
    view->setCurrentIndex(index);
    view->edit(index);
    auto* list = qobject_cast<QComboBox*>(view->indexWidget(index));
    ASSERT_NE(list, nullptr) << "no list for column " << column;
    const int at = list->findText(item);
    ASSERT_GE(at, 0) << item.toStdString();
    list->setCurrentIndex(at);
    emit list->activated(at);
    Settle();
  }

  // The closed editor goes and the refusal message, posted, is shown.
  static void Settle() {
    QApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void Trigger(const char* action) {
    auto* found = Window().findChild<QAction*>(QString::fromLatin1(action));
    ASSERT_NE(found, nullptr) << action;
    found->trigger();
    WaitForResults();
  }

  const planner::Room& Room(std::size_t i) { return Document().Project().Rooms.at(i); }
};

TEST_F(PlannerEditTest, TypedNumberReachesTheCoreAndUndoRestoresIt) {
  OpenProject(SmallProject());
  const std::string before = Saved();
  const int countBefore = Window().Rooms().ResultOf(0)->Layout.Count;

  TypeInto(Window().RoomsView(), 0, RoomsModel::kLength, QStringLiteral("60,5"));
  WaitForResults();
  EXPECT_DOUBLE_EQ(Room(0).LengthM, 60.5);                             // the user's decimal comma
  EXPECT_GT(Window().Rooms().ResultOf(0)->Layout.Count, countBefore);  // evaluated again
  EXPECT_TRUE(Window().isWindowModified());

  QTest::keySequence(&Window(), QKeySequence(QStringLiteral("Ctrl+Z")));
  WaitForResults();
  EXPECT_EQ(Saved(), before);
  EXPECT_EQ(Window().Rooms().ResultOf(0)->Layout.Count, countBefore);
  EXPECT_FALSE(Window().isWindowModified());  // back to what the file holds

  QTest::keySequence(&Window(), QKeySequence(QStringLiteral("Ctrl+Y")));
  EXPECT_DOUBLE_EQ(Room(0).LengthM, 60.5);
  Trigger("ActUndo");
  QTest::keySequence(&Window(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
  EXPECT_DOUBLE_EQ(Room(0).LengthM, 60.5);
  EXPECT_TRUE(prompts_.Errors.isEmpty()) << prompts_.Errors.join('\n').toStdString();
}

TEST_F(PlannerEditTest, ListPicksSetWhatTheCoreReads) {
  OpenProject(SmallProject());
  QTableView* rooms = Window().RoomsView();

  Pick(rooms, 0, RoomsModel::kSpeaker, QStringLiteral("QL-17"));
  ASSERT_NE(planner::ModelOf(Room(0).Speaker), nullptr);
  EXPECT_EQ(planner::ModelOf(Room(0).Speaker)->Name(), "QL-17");
  EXPECT_DOUBLE_EQ(planner::FiguresOf(Room(0).Speaker).PowerW,
                   15);  // the catalogue's figures come with the model
  EXPECT_DOUBLE_EQ(planner::FiguresOf(Room(0).Speaker).SensitivityDb, 98);

  Pick(rooms, 0, RoomsModel::kTap, QStringLiteral("1/3"));
  EXPECT_EQ(Room(0).Tap, 3);
  Pick(rooms, 0, RoomsModel::kRoomType, QStringLiteral("СПОРТЗАЛ"));
  EXPECT_EQ(Room(0).RoomType.value_or(""), "СПОРТЗАЛ");
  EXPECT_DOUBLE_EQ(Room(0).NoiseDb, 75);
  Pick(rooms, 0, RoomsModel::kPurpose, QStringLiteral("Спальное"));
  EXPECT_EQ(Room(0).Purpose, planner::RoomPurpose::Sleeping);
  Pick(rooms, 0, RoomsModel::kSpacing, QStringLiteral("Центр к центру"));
  EXPECT_EQ(Room(0).Spacing, planner::LayoutSpacing::CentreToCentre);
  Pick(rooms, 0, RoomsModel::kLine, QStringLiteral("L2"));
  EXPECT_EQ(Room(0).Line, "L2");
  // A wall model brings its mounting type; a mounting type its model is not made for is the
  // core's to refuse.
  Pick(rooms, 0, RoomsModel::kSpeaker, QStringLiteral("QL-19"));
  EXPECT_EQ(Room(0).Mount, MountType::Wall);
  ASSERT_TRUE(prompts_.Errors.isEmpty()) << prompts_.Errors.join('\n').toStdString();
  Pick(rooms, 0, RoomsModel::kMount, QStringLiteral("Потолочный"));
  EXPECT_EQ(Room(0).Mount, MountType::Wall);
  planner::Project candidate = Document().Project();
  candidate.Rooms[0].Mount = MountType::Ceiling;
  ASSERT_EQ(prompts_.Errors.size(), 1);
  EXPECT_TRUE(prompts_.Errors[0].contains(
      QString::fromStdString(planner::CheckProject(candidate).Err().Message)))
      << prompts_.Errors[0].toStdString();

  // Each pick was one step: undoing all of them gives the file's project back.
  while (Document().UndoStack()->canUndo()) {
    Document().UndoStack()->undo();
  }
  EXPECT_EQ(Saved(), planner::SerializeProject(SmallProject()));
}

// The corridor's QL-12 gives 94 dB (90 + 10·lg 3, rounded down). In a sports hall (75 dB) with
// 15 dB of overlap that is not enough; with 50 dB typed over it the range is
// 1 + 10^((94 − 50 − 15) / 20) = 29.2, so 29 m.
TEST_F(PlannerEditTest, ANoiseTypedAfterARoomTypeIsTheOneWorkedOutAndSaved) {
  OpenProject(SmallProject());
  QTableView* rooms = Window().RoomsView();
  Pick(rooms, 0, RoomsModel::kRoomType, QStringLiteral("СПОРТЗАЛ"));
  WaitForResults();
  ASSERT_NE(Window().Rooms().ResultOf(0), nullptr);
  EXPECT_TRUE(Window().Rooms().ResultOf(0)->Stopped);

  TypeInto(rooms, 0, RoomsModel::kNoise, QStringLiteral("50"));
  WaitForResults();
  EXPECT_FALSE(Room(0).RoomType);
  EXPECT_EQ(Window().Rooms().index(0, RoomsModel::kRoomType).data().toString(),
            QStringLiteral("—"));
  const planner::RoomResult* result = Window().Rooms().ResultOf(0);
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(result->Figures) << result->Stopped.value_or("");
  EXPECT_EQ(result->Figures->RangeM, 29);
  const std::string saved = Saved();
  EXPECT_EQ(saved.find("room_type"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"noise_db\": 50"), std::string::npos) << saved;
  EXPECT_TRUE(prompts_.Errors.isEmpty()) << prompts_.Errors.join('\n').toStdString();
}

TEST_F(PlannerEditTest, AnglesAndHeightsTakeTheirListsItemsOrATypedNumber) {
  OpenProject(SmallProject());
  QTableView* rooms = Window().RoomsView();
  // The wall type's 120° until the room has its own.
  EXPECT_EQ(Window().Rooms().index(1, RoomsModel::kDirectivity).data().toString(),
            QStringLiteral("120"));

  const QModelIndex angle = rooms->model()->index(1, RoomsModel::kDirectivity);
  rooms->setCurrentIndex(angle);
  rooms->edit(angle);
  auto* list = qobject_cast<QComboBox*>(rooms->indexWidget(angle));
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->isEditable());
  EXPECT_GT(list->count(), 5);              // the first page's angles to pick
  list->setEditText(QStringLiteral("75"));  // or any other, typed
  QTest::keyClick(list, Qt::Key_Return);
  Settle();
  EXPECT_EQ(Room(1).DirectivityDeg, 75);

  Pick(rooms, 1, RoomsModel::kTilt, QStringLiteral("20"));
  EXPECT_EQ(Room(1).TiltDeg, 20);
  // A loudspeaker of its own figures, as "ПРОЧИЕ" on the first page; typing a figure makes one.
  Pick(rooms, 0, RoomsModel::kSpeaker, QStringLiteral("ПРОЧИЕ"));
  EXPECT_EQ(planner::ModelOf(Room(0).Speaker), nullptr);
  EXPECT_DOUBLE_EQ(planner::FiguresOf(Room(0).Speaker).PowerW,
                   3);  // the model's figures, now its own
  TypeInto(rooms, 0, RoomsModel::kSpeakerPower, QStringLiteral("12"));
  EXPECT_DOUBLE_EQ(planner::FiguresOf(Room(0).Speaker).PowerW, 12);
  TypeInto(rooms, 1, RoomsModel::kSpeakerSens, QStringLiteral("93"));
  EXPECT_EQ(planner::ModelOf(Room(1).Speaker), nullptr);
  EXPECT_DOUBLE_EQ(planner::FiguresOf(Room(1).Speaker).SensitivityDb, 93);
  EXPECT_DOUBLE_EQ(planner::FiguresOf(Room(1).Speaker).PowerW, 10);
  // A head height only where the room is a bedroom.
  EXPECT_FALSE(Window().Rooms().flags(Window().Rooms().index(0, RoomsModel::kHeadHeight)) &
               Qt::ItemIsEditable);
  Pick(rooms, 0, RoomsModel::kPurpose, QStringLiteral("Спальное"));
  TypeInto(rooms, 0, RoomsModel::kHeadHeight, QStringLiteral("0,8"));
  EXPECT_DOUBLE_EQ(Room(0).HeadHeightM, 0.8);
  EXPECT_TRUE(prompts_.Errors.isEmpty()) << prompts_.Errors.join('\n').toStdString();
}

TEST_F(PlannerEditTest, BadValuesAreRefusedWithTheCoresMessage) {
  OpenProject(SmallProject());
  const std::string before = Saved();
  struct Case {
    int Column;
    QString Text;
  };
  const Case cases[] = {
      {RoomsModel::kLength, QStringLiteral("-5")},
      {RoomsModel::kWidth, QStringLiteral("0")},
      {RoomsModel::kCeiling, QStringLiteral("abc")},
      {RoomsModel::kNoise, QStringLiteral("1e400")},
      {RoomsModel::kName, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text.toStdString());
    prompts_.Errors.clear();
    TypeInto(Window().RoomsView(), 0, c.Column, c.Text);
    ASSERT_EQ(prompts_.Errors.size(), 1) << prompts_.Errors.join('\n').toStdString();
    EXPECT_EQ(Saved(), before);
    EXPECT_FALSE(Document().UndoStack()->canUndo());

    // The message is the core's, for the same value put into the project.
    planner::Project candidate = SmallProject();
    if (const auto number = ReadNumber(c.Text, NumberLocale::Russian())) {
      (c.Column == RoomsModel::kLength  ? candidate.Rooms[0].LengthM
       : c.Column == RoomsModel::kWidth ? candidate.Rooms[0].WidthM
                                        : candidate.Rooms[0].NoiseDb) = *number;
      const planner::Status checked = planner::CheckProject(candidate);
      ASSERT_FALSE(checked);
      EXPECT_TRUE(prompts_.Errors[0].contains(QString::fromStdString(checked.Err().Message)))
          << prompts_.Errors[0].toStdString();
    }
  }
}

TEST_F(PlannerEditTest, LineEditsAndRenamesReachTheRooms) {
  OpenProject(SmallProject());
  auto* lines = Window().findChild<QTableView*>(QStringLiteral("Lines"));
  TypeInto(lines, 0, LinesModel::kLength, QStringLiteral("250"));
  EXPECT_DOUBLE_EQ(Document().Project().Lines[0].LengthM, 250);
  Pick(lines, 0, LinesModel::kMaterial, QStringLiteral("Алюминий"));
  EXPECT_EQ(Document().Project().Lines[0].Material, "Алюминий");
  TypeInto(lines, 0, LinesModel::kAmplifier, QString());
  EXPECT_FALSE(Document().Project().Lines[0].AmplifierW.has_value());
  TypeInto(lines, 0, LinesModel::kId, QStringLiteral("Э1"));
  WaitForResults();
  EXPECT_EQ(Document().Project().Lines[0].Id, "Э1");
  EXPECT_EQ(Room(0).Line, "Э1");  // the room follows its line
  EXPECT_EQ(Window().Lines().ResultOf(0)->Speakers, Window().Rooms().ResultOf(0)->Layout.Count);
  EXPECT_TRUE(prompts_.Errors.isEmpty()) << prompts_.Errors.join('\n').toStdString();
}

TEST_F(PlannerEditTest, ProjectSettingsGoThroughTheCoreAndUndo) {
  OpenProject(SmallProject());
  prompts_.Settings = [](PlannerPrompts::SettingsTexts& texts) {
    EXPECT_EQ(texts.Name, QStringLiteral("Школа № 5"));
    EXPECT_EQ(texts.Headroom, QStringLiteral("1,25"));
    texts.Name = QStringLiteral("Школа № 6");
    texts.Headroom = QStringLiteral("1,5");
    texts.MaxLossPercent = QStringLiteral("5");
  };
  Trigger("ActSettings");
  EXPECT_EQ(Document().Project().Name, "Школа № 6");
  EXPECT_DOUBLE_EQ(Document().Project().AmplifierHeadroom, 1.5);
  EXPECT_DOUBLE_EQ(Document().Project().MaxLossPercent, 5);
  const planner::LineResult& line = *Window().Lines().ResultOf(0);
  EXPECT_DOUBLE_EQ(line.AmplifierMinW, line.LoadW * 1.5);  // worked out again with it

  const std::string taken = Saved();
  for (const QString& headroom : {QStringLiteral("abc"), QStringLiteral("-1")}) {
    SCOPED_TRACE(headroom.toStdString());
    prompts_.Errors.clear();
    prompts_.Settings = [headroom](PlannerPrompts::SettingsTexts& texts) {
      texts.Headroom = headroom;
    };
    Trigger("ActSettings");
    EXPECT_EQ(Saved(), taken);
    EXPECT_EQ(prompts_.Errors.size(), 1);
  }
  Trigger("ActUndo");
  EXPECT_EQ(Saved(), planner::SerializeProject(SmallProject()));
}

TEST_F(PlannerEditTest, RoomListCommandsAndTheirUndo) {
  OpenProject(SmallProject());
  Window().SelectRoom(0);

  Trigger("ActDuplicateRoom");
  ASSERT_EQ(Document().Project().Rooms.size(), 4u);
  EXPECT_EQ(Room(1).Name, "Коридор 1 (2)");
  EXPECT_EQ(Room(1).LengthM, Room(0).LengthM);
  EXPECT_EQ(Window().CurrentRoom(), 1);

  Trigger("ActRoomDown");
  EXPECT_EQ(Room(2).Name, "Коридор 1 (2)");
  EXPECT_EQ(Window().CurrentRoom(), 2);
  Trigger("ActRoomUp");
  EXPECT_EQ(Room(1).Name, "Коридор 1 (2)");

  Trigger("ActAddRoom");
  ASSERT_EQ(Document().Project().Rooms.size(), 5u);
  EXPECT_EQ(Window().CurrentRoom(), 2);
  EXPECT_EQ(Room(2).Line, Room(1).Line);

  Trigger("ActDeleteRoom");  // the new room; the one after it is chosen
  EXPECT_EQ(Window().CurrentRoom(), 2);
  Window().SelectRoom(1);
  Trigger("ActDeleteRoom");  // the copy
  ASSERT_EQ(Document().Project().Rooms.size(), 3u);
  EXPECT_EQ(Room(1).Name, "Актовый зал");
  ASSERT_NE(Window().Rooms().ResultOf(2), nullptr);
  EXPECT_EQ(Window().Rooms().ResultOf(2)->Name, "Кабинет директора");  // results follow the rows

  for (int i = 0; i < 6; ++i) {
    Trigger("ActUndo");
  }
  EXPECT_EQ(Saved(), planner::SerializeProject(SmallProject()));
}

}  // namespace

// Each step of the history keeps what it changed: a long run of edits of every kind, undone,
// gives back the project exactly, and redone, the edited one, the rooms that followed a renamed
// or deleted line among them (a line renamed first, so that no later edit of a room hides them).
TEST_F(PlannerEditTest, ALongRunOfEditsUndoneRestoresTheProjectExactly) {
  OpenProject(SmallProject());
  const planner::Project original = Document().Project();
  QUndoStack& history = *Document().UndoStack();
  for (int step = 0; step < 60; ++step) {
    const int rooms = static_cast<int>(Document().Project().Rooms.size());
    switch (step % 6) {
      case 0: {
        planner::Line line = Document().Project().Lines.front();
        line.Id += "a";  // the rooms on it follow
        line.LengthM += 10;
        ASSERT_TRUE(Document().EditLine(0, line, QStringLiteral("line")));
        break;
      }
      case 1:
        ASSERT_TRUE(Document().InsertRoom(step % (rooms + 1), Room(0), QStringLiteral("insert")));
        break;
      case 2:
        ASSERT_TRUE(Document().MoveRoom(0, rooms - 1, QStringLiteral("move")));
        break;
      case 3: {
        planner::Room room = Room(static_cast<std::size_t>(step % rooms));
        room.LengthM += 0.5;
        room.Name += "+";
        ASSERT_TRUE(Document().EditRoom(step % rooms, room, QStringLiteral("edit")));
        break;
      }
      case 4:
        ASSERT_TRUE(Document().RemoveRoom(step % rooms, QStringLiteral("delete")));
        break;
      case 5: {
        ProjectSettings settings = SettingsOf(Document().Project());
        settings.MaxLossPercent += 1;
        ASSERT_TRUE(Document().EditSettings(settings, QStringLiteral("settings")));
        // A line put in and taken out again, the rooms on it left on no line.
        planner::Line line = Document().Project().Lines.back();
        ASSERT_TRUE(Document().RemoveLine(1, QStringLiteral("delete line")));
        ASSERT_TRUE(Document().InsertLine(1, line, QStringLiteral("insert line")));
        break;
      }
    }
  }
  const planner::Project edited = Document().Project();
  ASSERT_NE(planner::SerializeProject(edited), planner::SerializeProject(original));
  while (history.canUndo()) {
    history.undo();
  }
  EXPECT_TRUE(Document().Project() == original);
  EXPECT_FALSE(Window().isWindowModified());
  while (history.canRedo()) {
    history.redo();
  }
  EXPECT_TRUE(Document().Project() == edited);
  WaitForResults();
}
