// The keyboard and a screen reader reach everything: access keys on every menu and command,
// names on every control; and no tab, button or menu text is cut off (also at a scale of 1.5).
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "planner_fixture.h"
#include "ui/planner/lines_model.h"
#include "ui/planner/rooms_model.h"

namespace {

bool HasAccessKey(const QString& text) {
  const int at = text.indexOf(QLatin1Char('&'));
  return at >= 0 && at + 1 < text.size() && text[at + 1] != QLatin1Char('&');
}

TEST_F(PlannerWindowTest, MenusAndCommandsHaveAccessKeys) {
  OpenProject(SmallProject());
  for (QAction* menu : Window().menuBar()->actions()) {
    SCOPED_TRACE(menu->text().toStdString());
    EXPECT_TRUE(HasAccessKey(menu->text()));
    for (QAction* action : menu->menu()->actions()) {
      if (!action->isSeparator()) {
        EXPECT_TRUE(HasAccessKey(action->text())) << action->text().toStdString();
      }
    }
  }
  auto* tabs = Window().findChild<QTabWidget*>(QStringLiteral("Tabs"));
  for (int i = 0; i < tabs->count(); ++i) {
    EXPECT_TRUE(HasAccessKey(tabs->tabText(i))) << tabs->tabText(i).toStdString();
  }
}

TEST_F(PlannerWindowTest, EveryControlHasANameForAScreenReader) {
  OpenProject(SmallProject());
  Window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  for (QWidget* widget : Window().findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&Window()) || widget->focusPolicy() == Qt::NoFocus) {
      continue;
    }
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget->parentWidget());
        area != nullptr && area->viewport() == widget) {
      continue;  // the view's own viewport, named through the view
    }
    QString name = widget->accessibleName();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      name += button->text();
    }
    EXPECT_FALSE(name.trimmed().isEmpty())
        << widget->metaObject()->className() << " " << widget->objectName().toStdString() << " in "
        << widget->parentWidget()->metaObject()->className() << " "
        << widget->parentWidget()->objectName().toStdString();
  }
}

TEST_F(PlannerWindowTest, NoTabOrCommandTextIsCutOff) {
  OpenProject(SmallProject());
  Window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  auto* tabs = Window().findChild<QTabWidget*>(QStringLiteral("Tabs"));
  QTabBar* bar = tabs->tabBar();
  for (int i = 0; i < bar->count(); ++i) {
    const QString text = QString(bar->tabText(i)).remove(QLatin1Char('&'));
    EXPECT_GE(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(text))
        << text.toStdString();
    EXPECT_TRUE(Window().rect().contains(bar->mapTo(&Window(), bar->tabRect(i).topRight())));
  }
  for (QToolButton* button : Window().findChildren<QToolButton*>()) {
    if (!button->isVisible() || button->text().isEmpty()) {
      continue;
    }
    const QString text = QString(button->text()).remove(QLatin1Char('&'));
    EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(text)) << text.toStdString();
  }
}

// A failure shows where the eye is: in a window of a common size the rooms' verdict column and the
// lines' figures up to their verdict are in view, each wide enough for its texts.
TEST_F(PlannerWindowTest, TheVerdictColumnsStayInViewWithTheirWholeText) {
  planner::Project project = SmallProject();
  project.Lines[0].AmplifierW = 1;  // a verdict that names a failure, the widest there is
  project.MaxLossPercent = 0.1;
  Window().resize(1152, 780);
  Window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  OpenProject(project);
  auto* tabs = Window().findChild<QTabWidget*>(QStringLiteral("Tabs"));
  const struct {
    const char* Table;
    int Tab;
    int Column;
  } cases[] = {{"Rooms", 0, RoomsModel::kCheck}, {"Lines", 1, LinesModel::kState}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Table);
    tabs->setCurrentIndex(c.Tab);
    auto* view = Window().findChild<QTableView*>(QString::fromLatin1(c.Table));
    QTest::qWait(0);
    const int right = view->columnViewportPosition(c.Column) + view->columnWidth(c.Column);
    EXPECT_GE(view->columnViewportPosition(c.Column), 0);
    EXPECT_LE(right, view->viewport()->width());
    for (int row = 0; row < view->model()->rowCount(); ++row) {
      const QString text = view->model()->index(row, c.Column).data().toString();
      EXPECT_GE(view->columnWidth(c.Column), view->fontMetrics().horizontalAdvance(text))
          << text.toStdString();
    }
  }
}

// F1 opens the guide, one window however often it is asked for, its text from the resources.
TEST_F(PlannerWindowTest, F1OpensTheGuide) {
  Window().show();
  QApplication::setActiveWindow(&Window());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  for (int i = 0; i < 2; ++i) {
    QTest::keyClick(&Window(), Qt::Key_F1);
  }
  const QList<QDialog*> guides = Window().findChildren<QDialog*>(QStringLiteral("Guide"));
  ASSERT_EQ(guides.size(), 1);
  EXPECT_TRUE(guides[0]->isVisible());
  const QString text = guides[0]->findChild<QTextBrowser*>()->toPlainText();
  for (const char* topic : {"Помещения", "Линии", "Только несоответствия", "Ctrl+V",
                            "Обвести помещение", "Импорт плана (DXF)", "STI ср.", "Карта STI"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
  }
}

}  // namespace
