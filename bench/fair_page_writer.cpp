// Writes the first page of the calculator's window, as it stands when the window is first shown,
// as C++ statements that build the same widgets with no logic: the same classes in the same order,
// places, fonts, texts, items, colours and enabled, checked, read-only and hidden states. The fair
// start-up window (startup_fair) is built from them, so that it follows every change of the page.
//   fair_page_writer OUT.inc
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "bench/null_message_box.h"
#include "core/report/report_file.h"
#include "ui/common/app_setup.h"
#include "ui/main_window.h"
#include "ui/widgets.h"
#include "ui/wrapped_controls.h"

namespace {

// A C++ string literal of the text's UTF-8 bytes.
std::string Literal(const QString& text) {
  std::string out = "T(\"";
  for (const char c : text.toUtf8()) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\")";
}

std::string Color(const QColor& color) {
  char text[32];
  std::snprintf(text, sizeof text, "QColor::fromRgba(0x%08xu)", color.rgba());
  return text;
}

// A widget the writer has no counterpart for: the fair window then differs from the calculator's,
// which startup_compare reports from the widget counts and the pictures; the build goes on.
void Warn(const QWidget* widget, const char* why) {
  std::fprintf(stderr, "fair_page_writer: warning: %s: %s (%s)\n", qPrintable(widget->objectName()),
               why, widget->metaObject()->className());
}

class PageWriter {
 public:
  explicit PageWriter(std::ostream& out) : out_(out) {}

  void Write(QWidget* page) {
    index_[page] = 0;
    WriteChildren(page);
    out_ << "  // " << count_ << " widgets on the page\n";
  }

  void Focus(QWidget* widget) {
    if (const auto at = index_.find(widget); at != index_.end()) {
      out_ << "  w[" << at->second << "]->setFocus();\n";
    }
  }

  int Count() const { return count_; }

 private:
  void WriteChildren(QWidget* parent) {
    for (QObject* object : parent->children()) {
      if (auto* widget = qobject_cast<QWidget*>(object)) {
        WriteWidget(widget, parent);
      }
    }
  }

  void WriteWidget(QWidget* widget, QWidget* parent) {
    const int me = ++count_;
    index_[widget] = me;
    const std::string p = "w[" + std::to_string(index_.at(parent)) + "]";
    out_ << "  {\n";
    // The widget is made first, with its caption where its constructor takes one; its name, font,
    // colours and place follow, and its contents last, in the order the page sets them.
    std::ostringstream content;
    bool container = false;
    if (auto* frame = qobject_cast<CaptionFrame*>(widget)) {
      out_ << "    auto* x = new CaptionFrame(" << Literal(frame->title()) << ", "
           << Color(frame->CaptionColor()) << ", " << p << ");\n";
      container = true;
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      out_ << "    auto* x = new QLabel(" << Literal(label->text()) << ", " << p << ");\n";
      if (label->wordWrap()) {
        content << "    x->setWordWrap(true);\n";
      }
      if (label->alignment() != (Qt::AlignLeft | Qt::AlignVCenter)) {
        content << "    x->setAlignment(Qt::Alignment(" << int(label->alignment()) << "));\n";
      }
      if (label->frameShape() != QFrame::NoFrame) {
        content << "    x->setFrameStyle(" << label->frameStyle() << ");\n";
        content << "    x->setLineWidth(" << label->lineWidth() << ");\n";
      }
      if (label->autoFillBackground()) {
        content << "    x->setAutoFillBackground(true);\n";
      }
    } else if (auto* list = qobject_cast<ListBox*>(widget)) {
      out_ << "    auto* x = new ListBox(" << p << ");\n";
      content << "    x->Fill(" << Literal(list->currentText()) << ", {";
      for (int i = 0; i < list->count(); ++i) {
        content << (i > 0 ? ", " : "") << Literal(list->itemText(i));
      }
      content << "});\n";
      if (list->currentIndex() >= 0) {
        content << "    x->setCurrentIndex(" << list->currentIndex() << ");\n";
      }
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
      out_ << "    auto* x = new QLineEdit(" << p << ");\n";
      if (!box->text().isEmpty()) {
        content << "    x->setText(" << Literal(box->text()) << ");\n";
      }
      if (box->isReadOnly()) {
        content << "    x->setReadOnly(true);\n";
      }
    } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
      const char* type = dynamic_cast<WrappedOption*>(option) ? "WrappedOption" : "QRadioButton";
      out_ << "    auto* x = new " << type << "(" << Literal(option->text()) << ", " << p << ");\n";
      if (option->isChecked()) {
        content << "    x->setChecked(true);\n";
      }
    } else if (auto* button = dynamic_cast<CommandButton*>(widget)) {
      out_ << "    auto* x = new CommandButton(" << Literal(button->text()) << ", " << p << ");\n";
      if (button->autoFillBackground()) {
        content << "    x->setAutoFillBackground(true);\n";
      }
    } else if (widget->metaObject() == &QWidget::staticMetaObject) {
      out_ << "    auto* x = new QWidget(" << p << ");\n";
      container = true;
    } else {
      Warn(widget, "no counterpart is known for this class; a plain widget stands in");
      out_ << "    auto* x = new QWidget(" << p << ");\n";
    }
    WriteCommon(widget, parent);
    out_ << content.str();
    out_ << "    w[" << me << "] = x;\n  }\n";
    if (container) {
      WriteChildren(widget);
    }
  }

  void WriteCommon(QWidget* widget, QWidget* parent) {
    if (!widget->objectName().isEmpty()) {
      out_ << "    x->setObjectName(" << Literal(widget->objectName()) << ");\n";
    }
    if (widget->testAttribute(Qt::WA_SetFont)) {
      const QFont font = widget->font();
      char size[32];
      std::snprintf(size, sizeof size, "%.17g", font.pointSizeF());
      const std::string bold = font.bold() ? "true" : "false";
      if (font.family() == VerdanaFont(font.pointSizeF()).family()) {
        out_ << "    x->setFont(VerdanaFont(" << size << ", " << bold << "));\n";
      } else {
        out_ << "    {\n      QFont font(" << Literal(font.family()) << ");\n"
             << "      font.setPointSizeF(" << size << ");\n      font.setBold(" << bold
             << ");\n      x->setFont(font);\n    }\n";
      }
    }
    if (widget->testAttribute(Qt::WA_SetPalette)) {
      std::string colors;
      for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                                QPalette::Base, QPalette::Button, QPalette::Window}) {
          const QColor color = widget->palette().color(group, role);
          if (color != parent->palette().color(group, role)) {
            colors += "{QPalette::ColorGroup(" + std::to_string(group) + "), QPalette::ColorRole(" +
                      std::to_string(role) + "), " + Color(color) + "}, ";
          }
        }
      }
      if (!colors.empty()) {
        out_ << "    SetColors(x, {" << colors << "});\n";
      }
    }
    if (!widget->toolTip().isEmpty()) {
      out_ << "    x->setToolTip(" << Literal(widget->toolTip()) << ");\n";
    }
    const QRect r = widget->geometry();
    out_ << "    x->setGeometry(" << r.x() << ", " << r.y() << ", " << r.width() << ", "
         << r.height() << ");\n";
    if (widget->testAttribute(Qt::WA_ForceDisabled)) {
      out_ << "    x->setEnabled(false);\n";
    }
    if (widget->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
        widget->testAttribute(Qt::WA_WState_Hidden)) {
      out_ << "    x->hide();\n";
    }
  }

  std::ostream& out_;
  std::map<QWidget*, int> index_;
  int count_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.inc\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  InstallQtTranslations(app);
  NullMessageBox messages;
  MainWindow window(messages, SystemNumberLocale(), CurrentFolder());
  QWidget* page = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->widget(0);

  std::ostringstream body;
  PageWriter writer(body);
  writer.Write(page);
  writer.Focus(window.focusWidget());

  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << "// Written by fair_page_writer from the calculator's first page; not to be edited.\n"
      << "inline constexpr int kFairPageWidgets = " << writer.Count() << ";\n"
      << "inline void BuildFairPage(QWidget* page) {\n"
      << "  std::array<QWidget*, kFairPageWidgets + 1> w{};\n"
      << "  w[0] = page;\n"
      << body.str() << "}\n";
  out.close();
  // Whatever the window holds at exit is no concern of the written file.
  std::_Exit(out ? 0 : 1);
}
