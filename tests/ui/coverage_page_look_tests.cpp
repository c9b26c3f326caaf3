// The first page as a person meets it: nothing drawn over anything else or out of its frame, the
// Tab key walking the inputs in reading order, every control usable from the keyboard, and the
// names a screen reader says.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <vector>

#include "core/coverage/coverage_lists.h"
#include "support/coverage_page_harness.h"

namespace {

QRect TitleRect(QGroupBox* frame) {
  QStyleOptionGroupBox option;
  option.initFrom(frame);
  option.text = frame->title();
  option.subControls = QStyle::SC_GroupBoxLabel;
  return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                        frame);
}

// The part of a control that is drawn: a caption without a border only where its text runs, an
// option only as high as its mark and its text, a frame from its title down.
QRect DrawnRect(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget);
      label && label->frameShape() == QFrame::NoFrame) {
    const int flags = (label->wordWrap() ? Qt::TextWordWrap : 0) | label->alignment();
    return QFontMetrics(label->font())
        .boundingRect(label->contentsRect(), flags, label->text())
        .translated(label->pos());
  }
  if (auto* option = qobject_cast<QRadioButton*>(widget)) {
    const int mark =
        option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, option);
    const int height = std::max(mark, QFontMetrics(option->font()).height());
    return {option->x(), option->y() + (option->height() - height) / 2, option->sizeHint().width(),
            height};
  }
  if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
    return frame->geometry().adjusted(0, TitleRect(frame).top(), 0, 0);
  }
  return widget->geometry();
}

void ExpectNothingOverlaps(PageHarness& h) {
  std::vector<QWidget*> holders{&h.page};
  for (QGroupBox* frame : h.page.findChildren<QGroupBox*>()) {
    holders.push_back(frame);
  }
  for (QWidget* holder : holders) {
    std::vector<std::pair<QString, QRect>> drawn;
    if (auto* frame = qobject_cast<QGroupBox*>(holder)) {
      drawn.emplace_back(frame->objectName() + QStringLiteral(" title"), TitleRect(frame));
    }
    for (QWidget* child : holder->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (child->objectName().isEmpty() || !child->isVisible()) {
        continue;
      }
      const QRect rect = DrawnRect(child);
      EXPECT_TRUE(holder->rect().contains(rect))
          << child->objectName().toStdString() << " leaves " << holder->objectName().toStdString();
      drawn.emplace_back(child->objectName(), rect);
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      for (std::size_t j = i + 1; j < drawn.size(); ++j) {
        EXPECT_FALSE(drawn[i].second.intersects(drawn[j].second))
            << drawn[i].first.toStdString() << " and " << drawn[j].first.toStdString();
      }
    }
  }
}

// Run also at a scale factor of 1.5, where the fonts are drawn by other metrics.
TEST(CoveragePageLook, NothingRunsIntoAnotherControlOrOutOfItsFrame) {
  PageHarness h;
  ExpectNothingOverlaps(h);
  // The square horn gives the directivity list its longest caption.
  h.Pick("CmbG", "QL-32");
  ASSERT_EQ(h.Text("Label23"), "Горизонтальная диаграмма направленности, Град");
  ExpectNothingOverlaps(h);
}

// A caption beside a control is as large as its label asks to be: its own width where that fits
// the room up to the control, else that room and as many lines as the text then takes. Run at
// several scales and at 120 dpi as well, where fonts round to other sizes.
void ExpectCaptionsAsLargeAsTheirLabelsAsk(PageHarness& h) {
  int captions = 0;
  for (QLabel* label : h.page.findChildren<QLabel*>()) {
    const QVariant room = label->property("maxWidth");
    if (!room.isValid()) {
      continue;
    }
    ++captions;
    QLabel reference(label->text());
    reference.setFont(label->font());
    QSize expected = reference.sizeHint();
    const bool wraps = expected.width() > room.toInt();
    if (wraps) {
      reference.setWordWrap(true);
      expected = {room.toInt(), reference.heightForWidth(room.toInt())};
    }
    EXPECT_EQ(label->size(), expected) << label->objectName().toStdString();
    EXPECT_EQ(label->wordWrap(), wraps) << label->objectName().toStdString();
  }
  EXPECT_EQ(captions, 14);
}

TEST(CoveragePageLook, CaptionsAreAsLargeAsTheirLabelsAsk) {
  PageHarness h;
  ExpectCaptionsAsLargeAsTheirLabelsAsk(h);
  // The captions a loudspeaker pick rewrites, the longest of them included.
  h.Pick("CmbG", "QL-32");
  ASSERT_EQ(h.Text("Label23"), "Горизонтальная диаграмма направленности, Град");
  ExpectCaptionsAsLargeAsTheirLabelsAsk(h);
}

// The object names Tab (or Shift+Tab) reaches from CmbG until it comes back there.
std::vector<std::string> TabWalk(PageHarness& h, bool backward = false) {
  h.List("CmbG")->setFocus();
  std::vector<std::string> names{"CmbG"};
  for (int i = 0; i < 60 && h.Focused() != nullptr; ++i) {
    QTest::keyClick(h.Focused(), backward ? Qt::Key_Backtab : Qt::Key_Tab,
                    backward ? Qt::ShiftModifier : Qt::NoModifier);
    if (h.Focused() == h.List("CmbG")) {
      break;
    }
    names.push_back(h.Focused() != nullptr ? h.Focused()->objectName().toStdString() : "?");
  }
  return names;
}

TEST(CoveragePageKeyboard, TabWalksTheInputsInReadingOrderThenTheButtons) {
  PageHarness h;
  // The locked boxes stay on the way; the two closed angle lists and the closed types do not;
  // each group of options is one stop, at its chosen member.
  const std::vector<std::string> atStart = {
      "CmbG", "TxtPv", "TxtPd", "Opt_1_1", "Opt1",   "CmbGn", "CmbUPS", "CmbVP",  "TxtH",
      "TxtL", "TxtW",  "CmbOn", "TxtN",    "TxtDln", "CmdZ",  "CmdRkl", "CmdPch", "CmdSpr"};
  EXPECT_EQ(TabWalk(h), atStart);
  std::vector<std::string> back(atStart.rbegin(), atStart.rend() - 1);
  back.insert(back.begin(), "CmbG");
  EXPECT_EQ(TabWalk(h, true), back);

  // The square horn opens both angle lists: they take their places between the others. The
  // pick chose Opt4 from code, after Tab had been on Opt1: the group's stop moved with it.
  h.Pick("CmbG", "QL-32");
  const std::vector<std::string> squareHorn = {
      "CmbG", "TxtPv", "TxtPd", "Opt_1_1", "Opt4", "CmbGn",  "CmbDv", "CmbUN",  "CmbUPS", "CmbVP",
      "TxtH", "TxtL",  "TxtW",  "CmbOn",   "TxtN", "TxtDln", "CmdZ",  "CmdRkl", "CmdPch", "CmdSpr"};
  EXPECT_EQ(TabWalk(h), squareHorn);
}

TEST(CoveragePageKeyboard, ListsOptionsAndButtonsWorkWithoutAMouse) {
  PageHarness h;
  // A list opens by Alt+Down and takes an item by the arrows and Enter: that is a pick.
  ListBox* rooms = h.List("CmbOn");
  rooms->setFocus();
  QTest::keyClick(rooms, Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(rooms->view()->isVisible());
  QTest::keyClick(rooms->view(), Qt::Key_Down);
  QTest::keyClick(rooms->view(), Qt::Key_Down);
  QTest::keyClick(rooms->view(), Qt::Key_Return);
  EXPECT_FALSE(rooms->view()->isVisible());
  const int picked = rooms->currentIndex();
  ASSERT_GE(picked, 0);
  EXPECT_EQ(h.Text("TxtN"), std::to_string(RoomTypes()[static_cast<std::size_t>(picked)].Noise));
  // A closed list takes the next item by the arrow alone.
  h.FillResults();
  QTest::keyClick(rooms, Qt::Key_Down);
  EXPECT_EQ(rooms->currentIndex(), picked + 1);
  EXPECT_EQ(h.Filled(), "00001");

  // The arrows move the choice within a group and run the option's Click.
  h.FillResults();
  h.Option("Opt_1_1")->setFocus();
  QTest::keyClick(h.Option("Opt_1_1"), Qt::Key_Down);
  EXPECT_TRUE(h.Option("Opt_1_2")->isChecked());
  EXPECT_EQ(h.Filled(), "00000");
  h.Pick("CmbG", "ПРОЧИЕ");
  h.Option("Opt1")->setFocus();
  QTest::keyClick(h.Option("Opt1"), Qt::Key_Down);
  EXPECT_TRUE(h.Option("Opt2")->isChecked());
  EXPECT_EQ(h.Text("Label3"), "Высота установки");

  // Buttons are pressed by Space and by Enter.
  h.Find("CmdRkl")->setFocus();
  QTest::keyClick(h.Find("CmdRkl"), Qt::Key_Return);
  EXPECT_EQ(h.Filled().substr(0, 4), "1111");
  h.Find("CmdZ")->setFocus();
  QTest::keyClick(h.Find("CmdZ"), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(h.Text("LblZat"), "20");
  h.Find("CmdSpr")->setFocus();
  QTest::keyClick(h.Find("CmdSpr"), Qt::Key_Space);
  ASSERT_EQ(h.box.Calls.size(), 1u);
  EXPECT_EQ(h.box.Calls[0].Title, "Краткая справка!");
}

std::string AccessibleName(QWidget* widget) {
  return widget->accessibleName().toStdString();
}

TEST(CoveragePageAccess, EveryInputAndResultIsNamedByItsCaption) {
  PageHarness h;
  struct Name {
    const char* Control;
    const char* Spoken;
    const char* Caption;  // the label that is the control's buddy, if one names it alone
  };
  const Name names[] = {
      {"CmbG", "Громкоговоритель", "Label10"},
      {"TxtPv", "Мощность, Вт", "Label1"},
      {"TxtPd", "SPL,Вт/м", "Label2"},
      {"CmbGn", "Диаграмма направленности, Град", "Label23"},
      {"CmbDv", "Вертикальная диаграмма направленности, Град", "Label6"},
      {"CmbUN", "Угол наклона громкоговорителя, Град", "Label8"},
      {"CmbUPS", "Уровень перекрытия шума, дБ", "Label25"},
      {"CmbVP", "Высота точки прослушивания, см", "Label26"},
      {"TxtH", "Высота потолков, м", "Label3"},
      {"TxtL", "Длина, м", "Label19"},
      {"TxtW", "Ширина, м", "Label21"},
      {"LblSr", "Площадь, м2", nullptr},
      {"CmbOn", "Тип помещения", nullptr},
      {"TxtN", "Уровень шума, дБ", nullptr},
      {"TxtDln", "Дальность, м", "Label22"},
      {"LblZat", "Затухание, дБ", nullptr},
      {"LblPd", "Общее звуковое давление громкоговорителя, дБ", nullptr},
      {"LblD", "Эффективная дальность, обеспечивающая разборчивость сообщения громкоговорителя, м",
       nullptr},
      {"LblS", "Эффективно озвучиваемая площадь, м2", nullptr},
      {"LblKs", "Необходимое кол-во громкоговорителей", nullptr},
  };
  for (const auto& n : names) {
    EXPECT_EQ(AccessibleName(h.Find(n.Control)), n.Spoken) << n.Control;
    if (n.Caption != nullptr) {
      EXPECT_EQ(h.Label(n.Caption)->buddy(), h.Find(n.Control)) << n.Control;
    }
  }
  // A filled result keeps its name: the value is its text, not its name.
  h.Press("CmdRkl");
  EXPECT_EQ(AccessibleName(h.Find("LblKs")), "Необходимое кол-во громкоговорителей");

  // The captions that follow the mounting type rename their controls.
  h.Pick("CmbG", "QL-32");
  EXPECT_EQ(AccessibleName(h.Find("CmbGn")), "Горизонтальная диаграмма направленности, Град");
  EXPECT_EQ(AccessibleName(h.Find("TxtH")), "Высота установки");
}

}  // namespace
