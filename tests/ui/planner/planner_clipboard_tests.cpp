// Cells go between the window's tables and a spreadsheet as tab-separated text: copied as the
// tables show them, rooms pasted back whole or not at all, and a paste undone in one step.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "planner_fixture.h"
#include "ui/planner/lines_model.h"
#include "ui/planner/rooms_model.h"
#include "ui/planner/table_clipboard.h"

namespace {

class PlannerClipboardTest : public PlannerWindowTest {
 protected:
  void SetUp() override {
    OpenProject(SmallProject());
    Window().show();
    QApplication::setActiveWindow(&Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }

  QTableView* View(const char* name) {
    return Window().findChild<QTableView*>(QString::fromLatin1(name));
  }

  // Selects the cells from (top, left) to (bottom, right) and presses Ctrl+C, as a user would.
  QString Copy(QTableView* view, int top, int left, int bottom, int right) {
    QAbstractItemModel* model = view->model();
    view->setCurrentIndex(model->index(top, left));
    view->selectionModel()->select(
        QItemSelection(model->index(top, left), model->index(bottom, right)),
        QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
  }

  // Puts `text` on the clipboard and presses Ctrl+V in the rooms table at (row, column).
  void Paste(const QString& text, int row, int column) {
    QGuiApplication::clipboard()->setText(text);
    QTableView* rooms = Window().RoomsView();
    rooms->setCurrentIndex(rooms->model()->index(row, column));
    QTest::keyClick(rooms, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendPostedEvents(nullptr, QEvent::MetaCall);  // a refusal is told posted
    WaitForResults();
  }
};

TEST_F(PlannerClipboardTest, CellsCopyAsTheTablesShowThemAndPasteBackAsRooms) {
  QTableView* rooms = Window().RoomsView();
  const QString copied = Copy(rooms, 0, RoomsModel::kName, 1, RoomsModel::kCeiling);
  EXPECT_EQ(copied, QStringLiteral("Коридор 1\t30\t2,4\t3\nАктовый зал\t18\t12\t4,5\n"));
  auto* tabs = Window().findChild<QTabWidget*>(QStringLiteral("Tabs"));
  tabs->setCurrentIndex(1);
  EXPECT_EQ(Copy(View("Lines"), 0, LinesModel::kId, 1, LinesModel::kAmplifier),
            QStringLiteral("L1\t1 этаж\t240\nL2\t2 этаж\t\n"));
  tabs->setCurrentIndex(0);

  // Over the office and past the end: the office takes the corridor's sizes and keeps the rest,
  // the hall's row becomes a new room.
  const std::string before = Saved();
  const int steps = Document().UndoStack()->count();
  Paste(copied, 2, RoomsModel::kName);
  const auto& pasted = Document().Project().Rooms;
  ASSERT_EQ(pasted.size(), 4u);
  EXPECT_EQ(pasted[2].Name, "Коридор 1");
  EXPECT_EQ(pasted[2].LengthM, 30);
  EXPECT_EQ(pasted[2].WidthM, 2.4);
  EXPECT_EQ(pasted[2].CeilingM, 3);
  EXPECT_EQ(pasted[2].Purpose, planner::RoomPurpose::Background);
  EXPECT_EQ(pasted[3].Name, "Актовый зал");
  EXPECT_EQ(pasted[3].LengthM, 18);
  EXPECT_EQ(pasted[3].WidthM, 12);
  EXPECT_EQ(pasted[3].CeilingM, 4.5);
  EXPECT_EQ(Document().UndoStack()->count(), steps + 1);
  Document().UndoStack()->undo();
  WaitForResults();
  EXPECT_EQ(Saved(), before);

  // A whole row, figures and verdict among its cells, pastes back to the same room.
  Copy(rooms, 0, 0, 0, RoomsModel::kColumns - 1);
  Paste(QGuiApplication::clipboard()->text(), 1, 0);
  EXPECT_TRUE(Document().Project().Rooms[1] == Document().Project().Rooms[0]);
  EXPECT_TRUE(prompts_.Errors.isEmpty()) << prompts_.Errors.join('\n').toStdString();
}

TEST_F(PlannerClipboardTest, ABadCellRefusesThePasteWithItsRowAndColumn) {
  const struct {
    QString Text;
    QString Told;
  } cases[] = {
      {QStringLiteral("Зал\t20\t10\t4\nЗал 2\tдлинный\t8\t3\n"),
       QStringLiteral("строка 2, столбец «Длина, м»: ожидается число")},
      {QStringLiteral("Зал\t20\t10\t4") + QString(RoomsModel::kMount - 3, QLatin1Char('\t')) +
           QStringLiteral("Подвесной\n"),
       QStringLiteral("строка 1, столбец «Монтаж»: нет такого значения в списке")},
      {QStringLiteral("Зал\t-5\t10\t4\n"), QStringLiteral("Вставка: строка 1: ")},
      {QStringLiteral("Зал\t20\t10\t4") + QString(RoomsModel::kColumns - 3, QLatin1Char('\t')) +
           QStringLiteral("лишнее\n"),
       QStringLiteral("строка 1, столбец %1: в таблице нет такого столбца")
           .arg(RoomsModel::kColumns + 1)},
  };
  const std::string before = Saved();
  const int steps = Document().UndoStack()->count();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Told.toStdString());
    prompts_.Errors.clear();
    Paste(c.Text, 0, RoomsModel::kName);
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(Document().UndoStack()->count(), steps);
    ASSERT_EQ(prompts_.Errors.size(), 1);
    EXPECT_TRUE(prompts_.Errors[0].contains(c.Told)) << prompts_.Errors[0].toStdString();
  }
}

// Cells that hold what separates cells read back whole; a spreadsheet's last line break, or its
// lack, makes no row of its own.
TEST(TableClipboard, QuotedCellsAndLineEndsReadBack) {
  EXPECT_EQ(PastedCells(QStringLiteral("\"a\tb\"\t\"say \"\"hi\"\"\"\r\n\"two\nlines\"\t\r\n")),
            (QList<QStringList>{{QStringLiteral("a\tb"), QStringLiteral("say \"hi\"")},
                                {QStringLiteral("two\nlines"), QString()}}));
  EXPECT_EQ(PastedCells(QStringLiteral("1\t2")), (QList<QStringList>{{"1", "2"}}));
  EXPECT_TRUE(PastedCells(QString()).isEmpty());
}

}  // namespace
