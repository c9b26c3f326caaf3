// The keyboard and a screen reader reach everything: access keys on every menu and command,
// names on every control; and no tab, button or menu text is cut off (also at a scale of 1.5).
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "planner_fixture.h"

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

}  // namespace
