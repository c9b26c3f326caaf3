// The fair yardstick for the calculator's start-up: the same window with no logic. The shell is
// built here as MainWindow builds it, the first page from the statements fair_page_writer wrote
// from the real page (the same widget classes, places, fonts, texts, items, colours and states),
// with the same cheap widgets the page uses; no handlers, rules, names for screen readers or tab
// order. Shown, up to its first paint, where it ends. Prints the number of widgets.
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <initializer_list>

#include "bench/first_paint.h"
#include "ui/common/app_setup.h"
#include "ui/main_window.h"
#include "ui/widgets.h"
#include "ui/wrapped_controls.h"

namespace {

QString T(const char* utf8) {
  return QString::fromUtf8(utf8);
}

struct Color {
  QPalette::ColorGroup Group;
  QPalette::ColorRole Role;
  QColor Value;
};

void SetColors(QWidget* widget, std::initializer_list<Color> colors) {
  QPalette palette = widget->palette();
  for (const Color& color : colors) {
    palette.setColor(color.Group, color.Role, color.Value);
  }
  widget->setPalette(palette);
}

#include "fair_page.inc"

}  // namespace

static void RegisterIconResources() {
  Q_INIT_RESOURCE(icons);
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InstallQtTranslations(app);

  QMainWindow window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                  Qt::MSWindowsFixedSizeDialogHint);
  window.setObjectName(QStringLiteral("Form1"));
  window.setWindowTitle(QString::fromUtf8(MainWindow::kCaption));
  window.setFont(VerdanaFont(9.75));
  RegisterIconResources();
  QIcon icon;
  icon.addFile(QStringLiteral(":/icons/pa-calculator-32.png"), QSize(32, 32));
  icon.addFile(QStringLiteral(":/icons/pa-calculator-64.png"), QSize(64, 64));
  window.setWindowIcon(icon);
  window.menuBar()->addAction(new QAction(QStringLiteral("&О программе"), &window));
  window.menuBar()->addAction(new QAction(QStringLiteral("&Выход"), &window));

  auto* client = new QWidget(&window);
  client->setFixedSize(Twips(10485), Twips(8385));
  window.setCentralWidget(client);
  auto* tabs = new QTabWidget(client);
  tabs->setObjectName(QStringLiteral("SSTab1"));
  tabs->setGeometry(0, 0, client->width(), client->height());
  tabs->tabBar()->setFont(VerdanaFont(8.25));
  tabs->setUsesScrollButtons(false);
  auto* page = new QWidget;
  auto* holder = new QWidget;
  auto* holderLayout = new QVBoxLayout(holder);
  holderLayout->setContentsMargins(0, 0, 0, 0);
  tabs->addTab(page, QStringLiteral("Расчет звукового давления"));
  tabs->addTab(holder, QStringLiteral("Расчет сечения проводов и потерь в линии"));
  tabs->setCurrentIndex(0);
  BuildFairPage(page);
  window.layout()->setSizeConstraint(QLayout::SetFixedSize);

  ShowUntilFirstPaint(window, argc, argv);
}
