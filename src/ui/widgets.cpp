#include "ui/widgets.h"

#include <QApplication>
#include <QCompleter>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <vector>

int Twips(int twips) {
  return static_cast<int>(std::lround(twips / 15.0));
}

QRect TwipsRect(int left, int top, int width, int height) {
  return {Twips(left), Twips(top), Twips(width), Twips(height)};
}

QRect PageRect(int left, int top, int width, int height) {
  return TwipsRect(left, top - kTabStripTwips, width, height);
}

namespace {

QString VerdanaFamily() {
  // Where Verdana is missing, each size and weight asked for by that name would search and sort
  // the fallback fonts anew; the family that stands in is found once and asked for by its name.
  static const QString family = QFontInfo(QFont(QStringLiteral("Verdana"))).family();
  return family;
}

}  // namespace

QFont VerdanaFont(double points, bool bold) {
  QFont font(VerdanaFamily());
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QColor SystemColorOf(SystemColor role) {
  const QPalette palette = QApplication::palette();
  switch (role) {
    case SystemColor::MenuBackground:
      return palette.color(QPalette::Window);
    case SystemColor::WindowBackground:
      return palette.color(QPalette::Base);
    case SystemColor::WindowFrame:
      return palette.color(QPalette::WindowText);
    case SystemColor::Highlight:
      return palette.color(QPalette::Highlight);
  }
  return palette.color(QPalette::Window);
}

void SetBoxBackground(QLineEdit* box, const QColor& color) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, color);
  box->setPalette(palette);
}

void SetTextColor(QWidget* widget, const QColor& color) {
  // A disabled control keeps the palette's grey text, so that it is seen to be closed.
  QPalette palette = widget->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, color);
    palette.setColor(group, QPalette::ButtonText, color);
  }
  widget->setPalette(palette);
}

CaptionFrame::CaptionFrame(const QString& caption, const QColor& color, QWidget* parent)
    : QGroupBox(caption, parent), color_(color) {}

QColor CaptionFrame::CaptionColor() const {
  return color_.isValid() ? color_ : palette().color(QPalette::Active, QPalette::WindowText);
}

void CaptionFrame::paintEvent(QPaintEvent*) {
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  if (color_.isValid()) {
    // As SetTextColor: a disabled frame keeps the grey of the palette.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
      option.palette.setColor(group, QPalette::WindowText, color_);
      option.palette.setColor(group, QPalette::ButtonText, color_);
    }
  }
  QStylePainter painter(this);
  painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

void NameListWithoutCaption(QComboBox* list, const QString& name) {
  list->setAccessibleName(name);
  list->setAccessibleDescription(name);
  auto* caption = new QLabel(name, list->parentWidget());
  caption->setObjectName(list->objectName() + QStringLiteral("Caption"));
  caption->setBuddy(list);
  caption->hide();
}

void KeepTabStopOnChosen(QObject* context, std::span<QRadioButton* const> group) {
  const std::vector<QRadioButton*> members(group.begin(), group.end());
  const auto stopOn = [members](QRadioButton* chosen) {
    for (QRadioButton* member : members) {
      member->setFocusPolicy(member == chosen ? Qt::StrongFocus : Qt::ClickFocus);
    }
  };
  for (QRadioButton* option : members) {
    if (option->isChecked()) {
      stopOn(option);
    }
    QObject::connect(option, &QRadioButton::toggled, context, [stopOn, option](bool checked) {
      if (checked) {
        stopOn(option);
      }
    });
  }
}

namespace {

// Stands in for a list's completer while its text box is handed over, and completes nothing: the
// combo box builds a completer of its own only for a box that comes without one. One serves every
// list; it belongs to the application.
QCompleter* PlaceholderCompleter() {
  static QPointer<QCompleter> placeholder;
  if (placeholder == nullptr) {
    placeholder = new QCompleter(QCoreApplication::instance());
  }
  return placeholder;
}

}  // namespace

ListBox::ListBox(QWidget* parent) : QComboBox(parent) {
  // Editable through a text box of its own: setEditable(true) would build a completer only for it
  // to be removed here, and popup scrollers the style never shows for an editable list.
  auto* text = new QLineEdit(this);
  text->setCompleter(PlaceholderCompleter());
  setLineEdit(text);
  setCompleter(nullptr);  // what the user types is what the calculation reads
  setInsertPolicy(QComboBox::NoInsert);
  setMaxVisibleItems(12);
  connect(this, &QComboBox::activated, this, [this] {
    // Only a pick from the popup counts here: Return in the text and leaving it emit this too.
    if (popupClosing_) {
      popupClosing_ = false;
      emit Click();
    }
  });
}

void ListBox::Fill(const QString& text, const QStringList& items) {
  clear();
  addItems(items);
  setCurrentIndex(-1);
  setEditText(text);
}

void ListBox::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool moves =
      key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
  if (moves && !(event->modifiers() & Qt::AltModifier)) {
    const int before = currentIndex();
    QComboBox::keyPressEvent(event);
    if (currentIndex() != before) {
      emit Click();
    }
    return;
  }
  QComboBox::keyPressEvent(event);
}

void ListBox::wheelEvent(QWheelEvent* event) {
  // A turn of the wheel over a closed list is no pick: the value stays as it is.
  event->ignore();
}

void ListBox::hidePopup() {
  // A pick in the popup closes it and then reports the item, in the same call.
  popupClosing_ = true;
  QComboBox::hidePopup();
  QTimer::singleShot(0, this, [this] { popupClosing_ = false; });
}

int KeyCharCode(const QKeyEvent& event) {
  const int key = event.key();
  if (key == Qt::Key_Backspace) {
    return 8;
  }
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    return 0;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    return 13;
  }
  if (key == Qt::Key_Escape) {
    return 27;
  }
  const auto modifiers = event.modifiers();
  if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) && key >= Qt::Key_A &&
      key <= Qt::Key_Z) {
    return key - Qt::Key_A + 1;
  }
  const QString text = event.text();
  if (text.isEmpty()) {
    return 0;
  }
  return static_cast<int>(text.at(0).unicode());
}

KeyFilter::KeyFilter(QLineEdit* box, KeyChars accepts, const NumberLocale& locale,
                     std::function<void()> action)
    : QObject(box), box_(box), accepts_(accepts), locale_(locale), action_(std::move(action)) {
  box->installEventFilter(this);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != box_ || event->type() != QEvent::KeyPress) {
    return false;
  }
  const auto* keyEvent = static_cast<QKeyEvent*>(event);
  const int code = KeyCharCode(*keyEvent);
  switch (FilterKey(accepts_, code, keyEvent->text().toStdString(), locale_)) {
    case KeyVerdict::Pass:
      return false;
    case KeyVerdict::Accept:
      if (action_) {
        action_();
      }
      return false;
    case KeyVerdict::Drop:
      break;
  }
  box_->setFocus();
  return true;
}
