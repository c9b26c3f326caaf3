// Qt building blocks shared by both pages: places in twips, the editable lists whose Click comes
// only from a pick, the key filters of the numeric boxes, fonts and colours by the window's rules.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRect>
#include <QStringList>
#include <functional>
#include <span>

#include "core/numbers/number_keys.h"
#include "core/numbers/number_locale.h"

// 15 twips are one device-independent pixel at 96 dpi.
int Twips(int twips);
QRect TwipsRect(int left, int top, int width, int height);

// A tab page's coordinates start below the tab strip; places on a page are given from the top of
// the whole tab control, so this much is taken off them.
inline constexpr int kTabStripTwips = 360;
QRect PageRect(int left, int top, int width, int height);

QFont VerdanaFont(double points, bool bold = false);

// The pages' own colours.
inline const QColor kDarkGreen{0, 64, 0};
inline const QColor kNavy{0, 0, 128};
inline const QColor kButtonGrey{224, 224, 224};
inline const QColor kLightGrey{192, 192, 192};

// System colours by their role, from the user's palette.
enum class SystemColor { MenuBackground, WindowBackground, WindowFrame, Highlight };
QColor SystemColorOf(SystemColor role);

// A text box's background and whether it takes typing.
void SetBoxBackground(QLineEdit* box, const QColor& color);
void SetTextColor(QWidget* widget, const QColor& color);

// A frame whose caption is drawn in a colour of its own (an invalid colour: the user's text
// colour). The colour stays with the caption: a colour on the frame's palette would pass to every
// control inside, each of which would have to take the user's colours back, and each distinct
// palette misses the style's pixmap cache.
class CaptionFrame : public QGroupBox {
  Q_OBJECT
 public:
  CaptionFrame(const QString& caption, const QColor& color, QWidget* parent);

  // The colour the caption is drawn in while the frame is enabled.
  QColor CaptionColor() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_;
};

// Names a list that has no caption label of its own beside it. Where a list's accessible name is
// its text, as on Linux, a screen reader learns what the list is only from a label whose buddy it
// is: the list gets one that is never shown, and a description with the same words.
void NameListWithoutCaption(QComboBox* list, const QString& name);

// Keeps a group's Tab stop on its chosen option. Qt moves the stop only when a member takes the
// focus, so an option chosen from code would leave it on another member, perhaps a disabled one,
// and Tab would pass the whole group by.
void KeepTabStopOnChosen(QObject* context, std::span<QRadioButton* const> group);

// An editable drop-down list. Its items never change after they are filled; its Click comes only
// when the user picks an item from the popup or by the arrow keys. Typing, Return in its text,
// leaving it and setting its text from code raise nothing.
class ListBox : public QComboBox {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);

  // Fills the list with its items and shows `text`, with no item picked.
  void Fill(const QString& text, const QStringList& items);

 signals:
  void Click();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void hidePopup() override;

 private:
  bool popupClosing_ = false;
};

// The character code a key press carries, as a key filter sees it: 8 for backspace, 1 to 26 for
// Ctrl with a letter (so the clipboard keys are 3, 22 and 24), the character's code otherwise,
// and 0 for keys that produce no character (arrows, Delete, Home, End, Tab).
int KeyCharCode(const QKeyEvent& event);

// The key filter of a numeric text box, by the core's rule (FilterKey): backspace passes with no
// other effect; an accepted character passes and runs the action first; anything else is dropped
// and the focus is put on the box. It sees keys also while the box is read-only.
class KeyFilter : public QObject {
 public:
  KeyFilter(QLineEdit* box, KeyChars accepts, const NumberLocale& locale,
            std::function<void()> action);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* box_;
  KeyChars accepts_;
  NumberLocale locale_;
  std::function<void()> action_;
};
