// The second page without a mouse: the Tab order, the keys that work each kind of control, and the
// names a screen reader says for its inputs and results.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "support/page_harness.h"
#include "ui/line_page.h"
#include "ui/widgets.h"

namespace {

class LinePageKeyboardTest : public ::testing::Test, public PageFixture<LinePage> {
 protected:
  LinePageKeyboardTest() {
    page.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
  }

  // The control that has the focus, by name; a list's text field stands for its list.
  static QString Focused() {
    QWidget* widget = QApplication::focusWidget();
    if (widget == nullptr) {
      return QStringLiteral("(none)");
    }
    if (widget->objectName().isEmpty() && qobject_cast<ListBox*>(widget->parentWidget())) {
      widget = widget->parentWidget();
    }
    return widget->objectName();
  }

  // The names the focus passes through from `first` on, Tab by Tab, until it comes back.
  QStringList TabWalkFrom(const char* first) {
    Find(first)->setFocus(Qt::TabFocusReason);
    QStringList walk{Focused()};
    for (int i = 0; i < 30; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      if (Focused() == walk.front()) {
        break;
      }
      walk << Focused();
    }
    return walk;
  }
};

TEST_F(LinePageKeyboardTest, TabWalksTheInputsInReadingOrder) {
  // Disabled lists and the options not chosen are passed over.
  EXPECT_EQ(TabWalkFrom("CmbD"),
            QStringList({"CmbD", "TxtDl", "CmbDD", "CmbT", "CmbN", "Option1", "Cmb1", "OptZ",
                         "CmbZ", "TxtK", "CmdRS", "CmdP", "CmdHlp"}));

  // The stop of a pair of options is the one the user chose last.
  QTest::mouseClick(Find("Option2"), Qt::LeftButton);
  QTest::mouseClick(Find("OptP"), Qt::LeftButton);
  EXPECT_EQ(TabWalkFrom("CmbD"), QStringList({"CmbD", "TxtDl", "CmbDD", "CmbT", "CmbN", "Option2",
                                              "OptP", "CmbP", "TxtK", "CmdRS", "CmdP", "CmdHlp"}));

  // A material without a table norm chooses Option1 from code: the stop goes with it.
  PickItem(Find<ListBox>("CmbD"), 3);
  EXPECT_TRUE(Find<QRadioButton>("Option1")->isChecked());
  EXPECT_EQ(TabWalkFrom("CmbN").mid(0, 3), QStringList({"CmbN", "Option1", "Cmb1"}));

  // Shift+Tab walks back.
  Find("TxtK")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), QStringLiteral("CmbP"));
}

TEST_F(LinePageKeyboardTest, EveryKindOfControlWorksFromTheKeyboard) {
  Find("CmdRS")->setFocus();
  QTest::keyClick(Find("CmdRS"), Qt::Key_Space);
  EXPECT_FALSE(Find<QLabel>("LblPt")->text().isEmpty());

  // Alt+Down opens a list; the arrows and Enter pick in it, which empties the results.
  auto* sections = Find<ListBox>("CmbDD");
  sections->setFocus();
  QTest::keyClick(sections, Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(sections->view()->isVisible());
  QTest::keyClick(sections->view(), Qt::Key_Down);
  QTest::keyClick(sections->view(), Qt::Key_Return);
  EXPECT_FALSE(sections->view()->isVisible());
  EXPECT_EQ(sections->currentIndex(), 1);
  EXPECT_EQ(page.State().Picks.SectionIndex, 1);
  EXPECT_TRUE(Find<QLabel>("LblPt")->text().isEmpty());

  // The arrows choose the other option of a frame and run its handler.
  auto* impedance = Find<QRadioButton>("OptZ");
  impedance->setFocus();
  QTest::keyClick(impedance, Qt::Key_Right);
  EXPECT_TRUE(Find<QRadioButton>("OptP")->isChecked());
  EXPECT_TRUE(Find("CmbP")->isEnabled());
  EXPECT_FALSE(Find("CmbZ")->isEnabled());

  Find("CmdHlp")->setFocus();
  QTest::keyClick(Find("CmdHlp"), Qt::Key_Return);
  EXPECT_EQ(box.Calls.size(), 1U);
}

TEST_F(LinePageKeyboardTest, InputsAndResultsAreNamedAfterTheirCaptions) {
  struct Named {
    const char* Control;
    const char* Name;
    const char* Caption;  // the caption label beside an input, its buddy
  };
  const Named named[] = {
      {"CmbD", "Материал провода", "Lbel10"},
      {"TxtDl", "Длина провода, м", "Lbel1"},
      {"CmbDD", "Сечение провода, мм2", "Lbel3"},
      {"CmbT", "Температура окружающей среды, °С", "Lbel12"},
      {"CmbN", "Напряжение в линии, В", "Lbel14"},
      {"Cmb1", "Норма нагрузки, А/мм2", nullptr},
      {"CmbZ", "Сопротивление громкоговорителя, Ом", nullptr},
      {"CmbP", "Мощность громкоговорителя, Вт", nullptr},
      {"TxtK", "Количество громкоговорителей", "Lbel4"},
      {"LblU", "Удельное сопротивление провода, Ом х мм2", nullptr},
      {"LblSp", "Сопротивление провода, Ом", nullptr},
      {"LblN", "Норма (плотности тока) нагрузки, А/мм2", nullptr},
      {"LblI", "Максимально допустимая сила тока, А", nullptr},
      {"LblP", "Максимально допустимая мощность нагрузки, Вт", nullptr},
      {"LblPt", "Потери мощности в линии, %", nullptr},
  };
  for (const Named& n : named) {
    QWidget* control = Find(n.Control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->accessibleName().toStdString(), n.Name) << n.Control;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (n.Caption == nullptr) {
      // A list under an option has no caption label; its description says what it holds.
      if (qobject_cast<ListBox*>(control) != nullptr) {
        EXPECT_EQ(accessible->text(QAccessible::Description).toStdString(), n.Name) << n.Control;
      }
      continue;
    }
    // Where the name of a list is its text, a screen reader finds the caption through this.
    QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(Find(n.Caption));
    bool labelled = false;
    for (const auto& [other, relation] : accessible->relations(QAccessible::Label)) {
      labelled = labelled || other == caption;
    }
    EXPECT_TRUE(labelled) << n.Control;
  }
  // A result label says its caption rather than its value.
  Find<QPushButton>("CmdRS")->click();
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Find("LblI"))->text(QAccessible::Name),
            QStringLiteral("Максимально допустимая сила тока, А"));
}

}  // namespace
