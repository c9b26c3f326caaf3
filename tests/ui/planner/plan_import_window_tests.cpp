// The architect's plan in the window: the import dialog on drawings that make_plans.py writes with
// ezdxf (its layer, names and units choices and the preview they give), the rooms added as one
// step of the undo history, the plan kept as the underlay of a room's plan and of the storey's
// overview.
#include <QAction>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QUndoStack>

#include "../../core/planner/export/command_output.h"
#include "core/planner/import/dxf_reader.h"
#include "planner_fixture.h"
#include "ui/planner/import_dialog.h"
#include "ui/planner/plan_scene.h"
#include "ui/planner/storey_overview.h"
#include "ui/planner/underlay.h"

namespace {

class PlanImportWindowTest : public PlannerWindowTest {
 protected:
  static void SetUpTestSuite() {
    plans_ = std::make_unique<TempFolder>();
    made_ = planner::testing::CommandOutput("/usr/bin/python3 " MAKE_PLANS " " + plans_->Path());
  }
  static void TearDownTestSuite() { plans_.reset(); }

  static planner::DxfDrawing Drawing(const std::string& name) {
    EXPECT_EQ(made_, "ok\n");
    const planner::Result<planner::DxfDrawing> drawing = planner::ReadDxfFile(plans_->File(name));
    EXPECT_TRUE(drawing.Ok());
    return drawing ? *drawing : planner::DxfDrawing{};
  }

  static std::unique_ptr<ImportDialog> Dialog(const std::string& name) {
    return std::make_unique<ImportDialog>(Drawing(name), QString::fromStdString(name),
                                          NumberLocale::Russian());
  }

  static inline std::unique_ptr<TempFolder> plans_;
  static inline std::string made_;
};

template <typename T>
T* Child(const QObject& parent, const char* name) {
  T* child = parent.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

void Choose(QComboBox* box, const QString& data) {
  const int at = box->findData(data);
  ASSERT_GE(at, 0) << data.toStdString();
  box->setCurrentIndex(at);
}

TEST_F(PlanImportWindowTest, DialogPreviewsTheRoomsOfTheChoices) {
  const auto dialog = Dialog("millimetres.dxf");
  // The layer with most closed polylines and the one with most texts come chosen.
  EXPECT_EQ(Child<QComboBox>(*dialog, "ImportLayer")->currentData().toString(), "ROOMS");
  EXPECT_EQ(Child<QComboBox>(*dialog, "ImportNamesLayer")->currentData().toString(), "NAMES");
  QTreeWidget* rooms = Child<QTreeWidget>(*dialog, "ImportRooms");
  ASSERT_EQ(rooms->topLevelItemCount(), 4);
  EXPECT_EQ(rooms->topLevelItem(1)->text(0), "Коридор");
  EXPECT_EQ(rooms->topLevelItem(1)->text(1), "30,00");
  EXPECT_EQ(rooms->topLevelItem(1)->text(2), "6");
  EXPECT_EQ(Child<QPlainTextEdit>(*dialog, "ImportReport")->toPlainText().count('\n'), 4);
  QPushButton* ok = Child<QPushButton>(*dialog, "ImportOk");
  EXPECT_TRUE(ok->isEnabled());
  EXPECT_EQ(ok->text(), "Импортировать");

  Choose(Child<QComboBox>(*dialog, "ImportNamesLayer"), QString());
  EXPECT_EQ(rooms->topLevelItem(1)->text(0), "Помещение 2");
  // Metres where the drawing says millimetres: a thousand times the side.
  Choose(Child<QComboBox>(*dialog, "ImportUnits"), "m");
  EXPECT_EQ(rooms->topLevelItem(0)->text(1), "24000000,00");
  Child<QLineEdit>(*dialog, "ImportCeiling")->setText("0");
  EXPECT_FALSE(ok->isEnabled());
  Child<QLineEdit>(*dialog, "ImportCeiling")->setText("2,7");
  EXPECT_TRUE(ok->isEnabled());
  EXPECT_EQ(dialog->CeilingM(), 2.7);
}

TEST_F(PlanImportWindowTest, DialogAsksForUnitsAndOffersAPlanOfLinesAsUnderlay) {
  const auto noUnits = Dialog("no-units.dxf");
  QPushButton* ok = Child<QPushButton>(*noUnits, "ImportOk");
  EXPECT_FALSE(ok->isEnabled());
  EXPECT_TRUE(Child<QLabel>(*noUnits, "ImportStatus")->text().contains("Единицы чертежа"));
  Choose(Child<QComboBox>(*noUnits, "ImportUnits"), "cm");
  EXPECT_TRUE(ok->isEnabled());
  EXPECT_EQ(Child<QTreeWidget>(*noUnits, "ImportRooms")->topLevelItem(0)->text(1), "15,00");

  const auto lines = Dialog("storey-lines.dxf");
  ok = Child<QPushButton>(*lines, "ImportOk");
  EXPECT_TRUE(ok->isEnabled());
  EXPECT_EQ(ok->text(), "Только подложка");
  EXPECT_EQ(Child<QTreeWidget>(*lines, "ImportRooms")->topLevelItemCount(), 0);
  EXPECT_FALSE(lines->MakeUnderlay().Empty());
}

// A room 2,000 km from the drawing's origin would make a file that never opens again: it stays
// out with its reason, the others come in.
TEST_F(PlanImportWindowTest, RoomsTheProjectCannotHoldStayOut) {
  OpenProject(SmallProject());
  planner::PlanImport plan;
  const planner::PlanPolygon square{{0, 0}, {10, 0}, {10, 8}, {0, 8}};
  plan.Rooms.push_back({"Близко", "", {0, 0}, square, 80});
  plan.Rooms.push_back({"Далеко", "", {2e6, 0}, square, 80});
  QStringList left;
  EXPECT_EQ(AddImportedRooms(Document(), plan, 3, "", &left), 1);
  ASSERT_EQ(Document().Project().Rooms.size(), 4u);
  EXPECT_EQ(Document().Project().Rooms[3].Name, "Близко");
  ASSERT_EQ(left.size(), 1);
  EXPECT_TRUE(left[0].startsWith(QStringLiteral("Далеко: origin[0]: ожидается число")))
      << left[0].toStdString();
}

TEST_F(PlanImportWindowTest, RoomsComeInAsOneUndoStepWithTheirUnderlay) {
  OpenProject(SmallProject());
  const auto dialog = Dialog("storey.dxf");
  ASSERT_TRUE(dialog->Preview().Ok());
  ASSERT_EQ(dialog->Preview()->Rooms.size(), 4u);
  const int before = Document().UndoStack()->count();
  EXPECT_EQ(AddImportedRooms(Document(), *dialog->Preview(), 3.2, "2 этаж"), 4);
  EXPECT_EQ(Document().UndoStack()->count(), before + 1);
  ASSERT_EQ(Document().Project().Rooms.size(), 7u);
  const planner::Room& added = Document().Project().Rooms[5];
  EXPECT_EQ(added.Name, "Класс 3");
  EXPECT_EQ(added.Floor, "2 этаж");
  EXPECT_DOUBLE_EQ(added.CeilingM, 3.2);
  EXPECT_EQ(added.Origin, (planner::PlanPoint{12, 2}));
  EXPECT_EQ(added.Line, "L1");  // a new room goes on the project's first line
  Document().UndoStack()->undo();
  EXPECT_EQ(Document().Project(), SmallProject());
  Document().UndoStack()->redo();
  EXPECT_EQ(Document().Project().Rooms.size(), 7u);

  // The plan of an imported room has the drawing under it, the overview every room on its storey.
  Window().Underlay().Set(dialog->MakeUnderlay(), "storey.dxf");
  Window().SelectRoom(5);
  WaitForResults();
  const auto items = Window().Plan().items();
  EXPECT_EQ(std::count_if(items.begin(), items.end(),
                          [](const QGraphicsItem* item) {
                            return item->data(PlanScene::kKindKey).toString() == "underlay";
                          }),
            1);
  QComboBox* floor = Child<QComboBox>(Window().Overview(), "StoreyFloor");
  Choose(floor, "2 этаж");
  const auto overview = Window().Overview().Scene()->items();
  EXPECT_EQ(std::count_if(overview.begin(), overview.end(),
                          [](const QGraphicsItem* item) {
                            return dynamic_cast<const QGraphicsPolygonItem*>(item) != nullptr;
                          }),
            4);
  EXPECT_NE(Window().findChild<QAction*>("ActImportPlan"), nullptr);
}

}  // namespace
