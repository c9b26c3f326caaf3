#include "ui/main_window.h"

#include <QAction>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/shell/about_text.h"
#include "ui/coverage_page.h"
#include "ui/line_page.h"
#include "ui/widgets.h"

const char* const MainWindow::kCaption =
    "Звуковое давление, озвучиваемая  площадь,  количество  громкоговорителей, потери на "
    "проводах (версия 4)";

// The icons are compiled into a static library, whose automatic resource registration the linker
// may drop; registering them here keeps them.
static void RegisterIconResources() {
  Q_INIT_RESOURCE(icons);
}

namespace {

// The client area of the window, in twips.
constexpr int kClientWidthTwips = 10485;
constexpr int kClientHeightTwips = 8385;

}  // namespace

MainWindow::MainWindow(MessageBox& messages, const NumberLocale& locale,
                       const std::string& reportFolder, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      messages_(messages),
      locale_(locale),
      reportFolder_(reportFolder) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(kCaption));
  setFont(VerdanaFont(9.75));
  RegisterIconResources();
  QIcon icon;
  icon.addFile(QStringLiteral(":/icons/pa-calculator-32.png"), QSize(32, 32));
  icon.addFile(QStringLiteral(":/icons/pa-calculator-64.png"), QSize(64, 64));
  setWindowIcon(icon);
  BuildMenu();

  auto* client = new QWidget(this);
  client->setFixedSize(Twips(kClientWidthTwips), Twips(kClientHeightTwips));
  setCentralWidget(client);

  tabs_ = new QTabWidget(client);
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  tabs_->setGeometry(0, 0, client->width(), client->height());
  tabs_->tabBar()->setFont(VerdanaFont(8.25));
  tabs_->setUsesScrollButtons(false);

  coverage_ = new CoveragePage(messages_, codes_, locale, reportFolder);
  // The second page shares nothing with the first but the window: it is built when its tab is
  // first opened, so that start-up does no work the first paint does not show.
  lineHolder_ = new QWidget;
  auto* holderLayout = new QVBoxLayout(lineHolder_);
  holderLayout->setContentsMargins(0, 0, 0, 0);
  tabs_->addTab(coverage_, QStringLiteral("Расчет звукового давления"));
  tabs_->addTab(lineHolder_, QStringLiteral("Расчет сечения проводов и потерь в линии"));
  tabs_->setCurrentIndex(0);
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (tabs_->widget(index) == lineHolder_) {
      Line();
    }
  });

  // The load handler: the first page's start-up; the second page's runs when it is built.
  coverage_->Load();
  coverage_->setFocus();  // the first input, not the tab strip, has the focus at start

  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

LinePage* MainWindow::Line() {
  if (line_ == nullptr) {
    line_ = new LinePage(messages_, codes_, locale_, reportFolder_, lineHolder_);
    lineHolder_->layout()->addWidget(line_);
    line_->Load();
    lineHolder_->setFocusProxy(line_);
    line_->setVisible(lineHolder_->isVisible());
  }
  return line_;
}

void MainWindow::BuildMenu() {
  auto* about = new QAction(QStringLiteral("&О программе"), this);
  about->setObjectName(QStringLiteral("Mopr"));
  connect(about, &QAction::triggered, this, &MainWindow::ShowAbout);

  auto* exit = new QAction(QStringLiteral("&Выход"), this);
  exit->setObjectName(QStringLiteral("Mvix"));
  // Nothing is asked and nothing is saved: the only window closes and the program ends.
  connect(exit, &QAction::triggered, this, &QWidget::close);

  menuBar()->addAction(about);
  menuBar()->addAction(exit);
}

void MainWindow::ShowAbout() {
  messages_.ShowMessage(AboutText(), kAboutTitle);
}
