// What the window shows and writes of the results: a loudspeaker on the plan at every position of
// the layout, the level at the pointer, every export parsed back, the PDF's text with every room,
// the report's event loop and cancel, the core's exports on a worker thread, and the recalculation
// of a big project off the window's thread.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/planner/evaluate/evaluate.h"
#include "core/planner/evaluate/level_map.h"
#include "planner_fixture.h"
#include "support/widget_test_main.h"
#include "ui/planner/lines_model.h"
#include "ui/planner/pdf_report.h"
#include "ui/planner/plan_scene.h"
#include "ui/planner/planner_exports.h"
#include "ui/planner/planner_texts.h"
#include "ui/planner/report_progress.h"
#include "ui/planner/rooms_model.h"

namespace {

// Runs a tool; its standard output, or a failed test when it does not exit with 0.
QByteArray RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
  EXPECT_EQ(process.exitCode(), 0)
      << program.toStdString() << ": " << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput();
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::filesystem::path> FilesIn(const std::string& folder, const std::string& ext) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ext) {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST_F(PlannerWindowTest, PlanHoldsALoudspeakerAtEveryPositionOfTheLayout) {
  const planner::Project project = SmallProject();
  OpenProject(project);
  for (int row = 0; row < static_cast<int>(project.Rooms.size()); ++row) {
    SCOPED_TRACE(row);
    Window().SelectRoom(row);
    const planner::RoomResult* result = Window().Rooms().ResultOf(row);
    ASSERT_NE(result, nullptr);
    ASSERT_FALSE(result->Layout.Speakers.empty());
    std::vector<QPointF> drawn;
    for (QGraphicsItem* item : Window().Plan().items()) {
      if (item->data(PlanScene::kKindKey).toString() == QStringLiteral("speaker")) {
        drawn.push_back(Window().Plan().MetresOf(item->pos()));
      }
    }
    ASSERT_EQ(drawn.size(), result->Layout.Speakers.size());
    for (const auto& speaker : result->Layout.Speakers) {
      const bool found = std::any_of(drawn.begin(), drawn.end(), [&](const QPointF& p) {
        return std::abs(p.x() - speaker.X) < 1e-9 && std::abs(p.y() - speaker.Y) < 1e-9;
      });
      EXPECT_TRUE(found) << speaker.X << ", " << speaker.Y;
    }
    // The plan is to scale: the outline is the room's length by its width.
    for (QGraphicsItem* item : Window().Plan().items()) {
      if (item->data(PlanScene::kKindKey).toString() == QStringLiteral("outline")) {
        const QRectF outline = static_cast<QGraphicsRectItem*>(item)->rect();
        EXPECT_DOUBLE_EQ(outline.width(), project.Rooms[row].LengthM * PlanScene::kUnitsPerMetre);
        EXPECT_DOUBLE_EQ(outline.height(), project.Rooms[row].WidthM * PlanScene::kUnitsPerMetre);
      }
    }
  }
}

TEST_F(PlannerWindowTest, TheWheelZoomsThePlan) {
  OpenProject(SmallProject());
  Window().SelectRoom(1);
  auto* view = Window().findChild<QGraphicsView*>(QStringLiteral("Plan"));
  const double before = view->transform().m11();
  QWheelEvent wheel(QPointF(40, 40), view->viewport()->mapToGlobal(QPointF(40, 40)), QPoint(),
                    QPoint(0, 240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view->viewport(), &wheel);
  EXPECT_NEAR(view->transform().m11(), before * 1.44, before * 1e-9);
}

TEST_F(PlannerWindowTest, LevelAtThePointerIsTheCoresLevel) {
  const planner::Project project = SmallProject();
  OpenProject(project);
  Window().SelectRoom(0);
  const planner::RoomResult& result = *Window().Rooms().ResultOf(0);
  const planner::ResolvedRoom room = planner::Resolve(project.Rooms[0]);
  const auto level = Window().Plan().LevelAt(QPointF(250, 120));
  ASSERT_TRUE(level.has_value());
  EXPECT_DOUBLE_EQ(*level, planner::LevelAt(planner::MapSourceOf(room), result.Layout, 2.5, 1.2,
                                            planner::CheckHeight(room)));
  EXPECT_FALSE(Window().Plan().LevelAt(QPointF(-10, 50)).has_value());
  EXPECT_FALSE(Window().Plan().LevelAt(QPointF(250, 241)).has_value());

  // The pointer over the plan: the status bar tells the place and that level.
  Window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  auto* view = Window().findChild<QGraphicsView*>(QStringLiteral("Plan"));
  auto* hover = Window().findChild<QLabel*>(QStringLiteral("HoverLevel"));
  const QPoint at = view->mapFromScene(QPointF(250, 120));
  QTest::mouseMove(view->viewport(), at);
  const QPointF scene = view->mapToScene(at);
  const double expected =
      planner::LevelAt(planner::MapSourceOf(room), result.Layout, scene.x() / 100, scene.y() / 100,
                       planner::CheckHeight(room));
  EXPECT_TRUE(hover->text().endsWith(FixedText(expected, 1, NumberLocale::Russian()) +
                                     QStringLiteral(" дБ")))
      << hover->text().toStdString();
}

TEST_F(PlannerWindowTest, EveryExportWritesFilesThatParse) {
  const planner::Project project = SmallProject();
  OpenProject(project);
  const std::string out = folder_.File("out");
  std::filesystem::create_directory(out);
  const QString dir = QString::fromStdString(out);
  for (ExportKind kind : {ExportKind::Csv, ExportKind::Svg, ExportKind::Dxf}) {
    ASSERT_TRUE(Window().Exports().ExportTo(kind, dir)) << prompts_.Errors.join('\n').toStdString();
  }
  auto file = [&](const char* name) { return QDir(dir).filePath(QString::fromLatin1(name)); };
  for (const char* name : {"plan.xlsx", "results.json", "tables.txt", "report.pdf"}) {
    prompts_.Paths.push_back(file(name));
  }
  for (ExportKind kind :
       {ExportKind::Workbook, ExportKind::Json, ExportKind::Text, ExportKind::Pdf}) {
    ASSERT_TRUE(Window().Exports().Export(kind)) << prompts_.Errors.join('\n').toStdString();
  }

  const auto csv = FilesIn(out, ".csv");
  ASSERT_EQ(csv.size(), 4u);
  for (const auto& path : csv) {
    const std::string bytes = ReadBytes(path.string());
    EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), 0u) << path;  // the byte-order mark
  }
  const auto svg = FilesIn(out, ".svg");
  ASSERT_EQ(svg.size(), project.Rooms.size());
  for (const auto& path : svg) {
    RunTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QString::fromStdString(path)});
  }
  const auto dxf = FilesIn(out, ".dxf");
  ASSERT_EQ(dxf.size(), project.Rooms.size());
  for (const auto& path : dxf) {
    const std::string bytes = ReadBytes(path.string());
    EXPECT_NE(bytes.find("ENTITIES"), std::string::npos) << path;
    EXPECT_NE(bytes.rfind("EOF"), std::string::npos) << path;
  }
  const QByteArray sheets = RunTool(
      QStringLiteral("/usr/bin/python3"),  // Debian's, the one python3-openpyxl installs for
      {QStringLiteral("-c"),
       QStringLiteral("import openpyxl,sys; print('|'.join(openpyxl.load_workbook(sys.argv[1])"
                      ".sheetnames))"),
       file("plan.xlsx")});
  EXPECT_EQ(QString::fromUtf8(sheets).trimmed(),
            QStringLiteral("Помещения|Линии|Проверки|Спецификация"));

  QFile json(file("results.json"));
  ASSERT_TRUE(json.open(QIODevice::ReadOnly));
  QJsonParseError error;
  const QJsonDocument parsed = QJsonDocument::fromJson(json.readAll(), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  EXPECT_EQ(parsed[QStringLiteral("rooms")].toArray().size(),
            static_cast<qsizetype>(project.Rooms.size()));

  const QString tables = QString::fromStdString(ReadBytes(file("tables.txt").toStdString()));
  // The report, as a file and through the print dialog (which sends it to a PDF here).
  prompts_.PrintTo = file("printed.pdf");
  ASSERT_TRUE(Window().Exports().Print());
  for (const char* pdf : {"report.pdf", "printed.pdf"}) {
    SCOPED_TRACE(pdf);
    const QString pdfText =
        QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {file(pdf), QStringLiteral("-")}));
    for (const auto& room : project.Rooms) {
      EXPECT_TRUE(pdfText.contains(QString::fromStdString(room.Name))) << room.Name;
    }
    EXPECT_TRUE(pdfText.contains(QString::fromStdString(project.Name)));
    EXPECT_TRUE(pdfText.contains(QStringLiteral("СП 3.13130.2009")));
    EXPECT_TRUE(pdfText.contains(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    const QString info = QString::fromUtf8(RunTool(QStringLiteral("pdfinfo"), {file(pdf)}));
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
  }
  for (const auto& room : project.Rooms) {
    EXPECT_TRUE(tables.contains(QString::fromStdString(room.Name))) << room.Name;
  }
}

// The rooms, lines and checks tables and the report word a verdict as the core's tables do:
// a stopped room with the calculation's message, a room no rule applies to, an amplifier too
// small and a loss above the project's bound with their figures.
TEST_F(PlannerWindowTest, TablesAndTheReportWordTheVerdictsAsTheCore) {
  planner::Project project = SmallProject();
  project.Lines[0].AmplifierW = 1;
  project.MaxLossPercent = 0.1;
  project.Rooms[1].NoiseDb = 125;  // more than any loudspeaker of the catalogue stands above
  OpenProject(project);
  const planner::ProjectResults results = Window().Recalculation().Results();
  ASSERT_TRUE(results.Rooms[1].Stopped.has_value());
  const QString stop = QString::fromStdString(*results.Rooms[1].Stopped);

  // The narrow column names the verdict; its tooltip and the room's details tell it whole.
  const auto cell = [&](const QAbstractItemModel& model, int row, int column, int role) {
    return model.index(row, column).data(role).toString();
  };
  EXPECT_EQ(cell(Window().Rooms(), 1, RoomsModel::kCheck, Qt::DisplayRole),
            QStringLiteral("✘ не рассчитано"));
  EXPECT_TRUE(cell(Window().Rooms(), 1, RoomsModel::kCheck, Qt::ToolTipRole)
                  .startsWith(QStringLiteral("✘ не рассчитано — ") + stop));
  EXPECT_EQ(cell(Window().Rooms(), 2, RoomsModel::kCheck, Qt::DisplayRole),
            QStringLiteral("— не проверяется"));
  EXPECT_TRUE(cell(Window().Rooms(), 2, RoomsModel::kCheck, Qt::ToolTipRole)
                  .startsWith(QStringLiteral("— не проверяется — фоновое озвучивание")));
  EXPECT_EQ(cell(Window().Lines(), 0, LinesModel::kState, Qt::DisplayRole),
            QStringLiteral("✘ мал усилитель, велики потери"));
  const QString line = cell(Window().Lines(), 0, LinesModel::kState, Qt::ToolTipRole);
  EXPECT_TRUE(line.startsWith(QStringLiteral("✘ не в норме — усилитель 1 Вт меньше нужных ")))
      << line.toStdString();
  EXPECT_TRUE(line.endsWith(QStringLiteral(" % выше допустимых 0,1 %"))) << line.toStdString();
  // The figures that break a bound are marked, and only they.
  std::vector<int> marked;
  for (int column = 0; column < LinesModel::kColumns; ++column) {
    if (Window().Lines().index(0, column).data(Qt::BackgroundRole).isValid()) {
      marked.push_back(column);
    }
  }
  EXPECT_EQ(marked, (std::vector<int>{LinesModel::kAmplifier, LinesModel::kAmplifierMin,
                                      LinesModel::kLossPercent, LinesModel::kLossDb}));
  Window().SelectRoom(1);
  const QString details =
      Window().findChild<QTextBrowser*>(QStringLiteral("RoomDetails"))->toPlainText();
  EXPECT_TRUE(details.contains(stop)) << details.toStdString();

  const QAbstractItemModel* checks =
      Window().findChild<QTableView*>(QStringLiteral("Checks"))->model();
  QStringList stopped;
  for (int row = 0; row < checks->rowCount(); ++row) {
    if (checks->index(row, 0).data().toString() == QString::fromStdString(project.Rooms[1].Name)) {
      for (int column = 0; column < checks->columnCount(); ++column) {
        stopped << checks->index(row, column).data().toString();
      }
    }
  }
  EXPECT_EQ(stopped,
            (QStringList{QString::fromStdString(project.Rooms[1].Name), QStringLiteral("—"),
                         QStringLiteral("✘ не рассчитано"), QString(), QString(), stop}));

  const QString pdf = QString::fromStdString(folder_.File("report.pdf"));
  ASSERT_TRUE(Window().Exports().ExportTo(ExportKind::Pdf, pdf));
  const QString text =
      QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
  for (const char* word : {"не рассчитано", "не проверяется", "не в норме"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
  }
}

TEST_F(PlannerWindowTest, AnExportThatCannotBeWrittenSaysWhy) {
  const QString project = OpenProject(SmallProject());
  const struct {
    ExportKind Kind;
    const char* Target;
  } cases[] = {
      {ExportKind::Pdf, "missing/report.pdf"},
      {ExportKind::Json, "missing/results.json"},
      {ExportKind::Svg, "missing"},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.Target);
    prompts_.Errors.clear();
    const QString nowhere = QString::fromStdString(folder_.File(entry.Target));
    EXPECT_FALSE(Window().Exports().ExportTo(entry.Kind, nowhere));
    ASSERT_EQ(prompts_.Errors.size(), 1);
    EXPECT_TRUE(prompts_.Errors[0].contains(nowhere)) << prompts_.Errors[0].toStdString();
    // and why
    EXPECT_FALSE(prompts_.Errors[0].section(QStringLiteral("\n\n"), 1).trimmed().isEmpty());
    EXPECT_FALSE(Window().Exports().Running());
  }
  // Nor does an export replace the open project's own file.
  QFile file(project);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();
  prompts_.Errors.clear();
  EXPECT_FALSE(Window().Exports().ExportTo(ExportKind::Json, project));
  ASSERT_EQ(prompts_.Errors.size(), 1);
  EXPECT_TRUE(prompts_.Errors[0].contains(QStringLiteral("это файл проекта")))
      << prompts_.Errors[0].toStdString();
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
}

// A printer's pages are the core's sheets rendered at its resolution: as many pages, A4 landscape,
// each one picture of the whole sheet.
TEST_F(PlannerWindowTest, PrintedPagesAreTheReportsSheetsAsPictures) {
  const planner::Project project = SmallProject();
  OpenProject(project);
  const planner::Result<planner::ReportPages> pages =
      planner::ReportPages::Lay(project, Window().Recalculation().Results(), "31.12.2026");
  ASSERT_TRUE(pages) << pages.Err().Text();
  const QString printed = QString::fromStdString(folder_.File("printed.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  SetReportPageLayout(printer);
  printer.setResolution(100);
  printer.setOutputFileName(printed);
  ReportProgressDialog progress(&Window(), QStringLiteral("Печать отчёта"));
  planner::Error error;
  // On a busy machine the progress dialog comes up, as it should for a long print.
  const ScopedAllowModal progressShows;
  ASSERT_EQ(PrintReportPages(printer, *pages, progress, error), PrintOutcome::Done) << error.Text();
  const QString info = QString::fromUtf8(RunTool(QStringLiteral("pdfinfo"), {printed}));
  EXPECT_TRUE(info.contains(QStringLiteral("Pages:           %1").arg(pages->Count())))
      << info.toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("842 x 595"))) << info.toStdString();  // landscape
  // pdfimages lists two header lines, then one line per picture.
  const QStringList images =
      QString::fromUtf8(RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), printed}))
          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  EXPECT_EQ(images.size() - 2, pages->Count());
}

// The preview shows the same sheets the printer gets: every sheet of the report, as a picture
// each, from the file menu's own command.
TEST_F(PlannerWindowTest, PreviewShowsEverySheetOfTheReport) {
  const planner::Project project = SmallProject();
  OpenProject(project);
  const planner::Result<planner::ReportPages> pages =
      planner::ReportPages::Lay(project, Window().Recalculation().Results(), "31.12.2026");
  ASSERT_TRUE(pages) << pages.Err().Text();
  auto* command = Window().findChild<QAction*>(QStringLiteral("ActPreview"));
  ASSERT_NE(command, nullptr);
  const QString previewed = QString::fromStdString(folder_.File("preview.pdf"));
  prompts_.PreviewTo = previewed;
  const ScopedAllowModal progressShows;
  command->trigger();
  EXPECT_EQ(prompts_.Previews, 1);
  EXPECT_TRUE(prompts_.Errors.isEmpty()) << prompts_.Errors.join('\n').toStdString();
  const QString info = QString::fromUtf8(RunTool(QStringLiteral("pdfinfo"), {previewed}));
  EXPECT_TRUE(info.contains(QStringLiteral("Pages:           %1").arg(pages->Count())))
      << info.toStdString();
  const QStringList images =
      QString::fromUtf8(RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), previewed}))
          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  EXPECT_EQ(images.size() - 2, pages->Count());
}

// Clicks «Отмена» of the report's progress dialog; false when there is none.
bool CancelReport(QWidget& window) {
  auto* dialog = window.findChild<QProgressDialog*>(QStringLiteral("ReportProgress"));
  if (dialog == nullptr || dialog->windowModality() != Qt::WindowModal) {
    return false;
  }
  for (auto* button : dialog->findChildren<QPushButton*>()) {
    if (button->text() == QStringLiteral("Отмена")) {
      button->click();
      return true;
    }
  }
  return false;
}

TEST_F(PlannerWindowTest, ACancelledReportWritesNothingAndKeepsTheOldFile) {
  OpenProject(SmallProject());
  const std::string out = folder_.File("out");
  std::filesystem::create_directory(out);
  const std::string old = "%PDF-1.4 the report as it was\n";
  std::ofstream(out + "/old.pdf", std::ios::binary) << old;
  for (const char* name : {"old.pdf", "new.pdf"}) {
    SCOPED_TRACE(name);
    bool cancelled = false;
    // Served only if the event loop runs while the report is painted.
    QTimer::singleShot(0, &Window(), [&] { cancelled = CancelReport(Window()); });
    EXPECT_FALSE(
        Window().Exports().ExportTo(ExportKind::Pdf, QString::fromStdString(out + "/" + name)));
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(prompts_.Errors.isEmpty()) << prompts_.Errors.join('\n').toStdString();
    EXPECT_EQ(ReadBytes(out + "/old.pdf"), old);
    // Nothing else, not even a temporary file.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
      names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"old.pdf"});
  }
  EXPECT_EQ(Window().findChild<QProgressDialog*>(), nullptr);
}

// While the report is painted the window's events are served; the report is of the project as it
// was when it began, and neither a second export nor closing the window gets in.
TEST_F(PlannerWindowTest, TheWindowAnswersWhileTheReportIsMade) {
  const planner::Project project = SmallProject();
  for (bool print : {false, true}) {
    SCOPED_TRACE(print ? "print" : "PDF file");
    OpenProject(project);
    const QString pdf = QString::fromStdString(folder_.File("report.pdf"));
    const QString second = QString::fromStdString(folder_.File("second.pdf"));
    QFile::remove(pdf);
    bool served = false;
    bool runningThen = false;
    bool secondStarted = true;
    bool closed = true;
    QTimer::singleShot(0, &Window(), [&] {
      served = true;
      runningThen = Window().Exports().Running();
      closed = Window().close();
      secondStarted = Window().Exports().ExportTo(ExportKind::Pdf, second);
      KeepFirstRoomRenamed("Переименовано");
    });
    if (print) {
      prompts_.PrintTo = pdf;
      ASSERT_TRUE(Window().Exports().Print());
    } else {
      ASSERT_TRUE(Window().Exports().ExportTo(ExportKind::Pdf, pdf));
    }
    EXPECT_TRUE(served);
    EXPECT_TRUE(runningThen);
    EXPECT_FALSE(closed);
    EXPECT_FALSE(secondStarted);
    EXPECT_FALSE(QFile::exists(second));
    EXPECT_FALSE(Window().Exports().Running());
    EXPECT_EQ(Document().Project().Rooms.size(), 1u);
    const QString text =
        QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    for (std::size_t i = 0; i < project.Rooms.size(); ++i) {
      const QString title =
          QStringLiteral("%1. %2").arg(i + 1).arg(QString::fromStdString(project.Rooms[i].Name));
      EXPECT_TRUE(text.contains(title)) << title.toStdString();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("Переименовано")));
    EXPECT_TRUE(prompts_.SaveQuestions.isEmpty());
  }
}

// The core's exports are made on a worker thread: the window's events are served meanwhile,
// neither a second export nor closing the window gets in, and an edit made then changes nothing
// of what is written.
TEST_F(PlannerWindowTest, TheWindowAnswersWhileTheCoresExportsAreMade) {
  const planner::Project project = SmallProject();
  const struct {
    ExportKind Kind;
    const char* Target;
  } cases[] = {
      {ExportKind::Csv, "csv"},           {ExportKind::Workbook, "plan.xlsx"},
      {ExportKind::Svg, "svg"},           {ExportKind::Dxf, "dxf"},
      {ExportKind::Json, "results.json"}, {ExportKind::Text, "tables.txt"},
  };
  const QString second = QString::fromStdString(folder_.File("second.json"));
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.Target);
    OpenProject(project);
    const std::string target = folder_.File(entry.Target);
    const bool folder = PlannerExports::WritesFolder(entry.Kind);
    if (folder) {
      std::filesystem::create_directory(target);
    }
    bool served = false;
    bool runningThen = false;
    bool secondStarted = true;
    bool closed = true;
    // Dropped with this round if the export did not serve it.
    QObject round;
    QTimer::singleShot(0, &round, [&] {
      served = true;
      runningThen = Window().Exports().Running();
      closed = Window().close();
      secondStarted = Window().Exports().ExportTo(ExportKind::Json, second);
      KeepFirstRoomRenamed("Переименовано");
    });
    ASSERT_TRUE(Window().Exports().ExportTo(entry.Kind, QString::fromStdString(target)))
        << prompts_.Errors.join('\n').toStdString();
    EXPECT_TRUE(served);
    EXPECT_TRUE(runningThen);
    EXPECT_FALSE(closed);
    EXPECT_FALSE(secondStarted);
    EXPECT_FALSE(QFile::exists(second));
    EXPECT_FALSE(Window().Exports().Running());
    EXPECT_EQ(Document().Project().Rooms.size(), 1u);
    EXPECT_TRUE(prompts_.SaveQuestions.isEmpty());
    if (entry.Kind == ExportKind::Workbook) {
      EXPECT_TRUE(QFile::exists(QString::fromStdString(target)));
      continue;  // compressed; its sheets are read back in the test of every export
    }
    // The names of what was written and the bytes: the project as it was when the export began.
    std::string written;
    if (folder) {
      for (const auto& file : std::filesystem::directory_iterator(target)) {
        written += file.path().filename().string() + ReadBytes(file.path().string());
      }
    } else {
      written = ReadBytes(target);
    }
    for (const auto& room : project.Rooms) {
      EXPECT_NE(written.find(room.Name), std::string::npos) << room.Name;
    }
    EXPECT_EQ(written.find("Переименовано"), std::string::npos);
  }
  EXPECT_EQ(Window().findChild<QProgressDialog*>(), nullptr);
}

// An export asked for while the background recalculation runs waits for its results with the
// event loop going, and reports the project as it is.
TEST_F(PlannerWindowTest, AReportDuringARecalculationWaitsForItsResults) {
  Window().Recalculation().SetForegroundRooms(0);
  const planner::Project project = SmallProject();
  Document().Reset(project, QString());
  ASSERT_TRUE(Window().Recalculation().Busy());
  bool servedBeforeReport = false;
  QTimer::singleShot(0, &Window(), [&] {
    servedBeforeReport = Window().findChild<QProgressDialog*>() == nullptr;
  });
  const QString pdf = QString::fromStdString(folder_.File("report.pdf"));
  ASSERT_TRUE(Window().Exports().ExportTo(ExportKind::Pdf, pdf));
  EXPECT_TRUE(servedBeforeReport);
  const QString text =
      QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
  for (std::size_t i = 0; i < project.Rooms.size(); ++i) {
    EXPECT_TRUE(text.contains(
        QStringLiteral("%1. %2").arg(i + 1).arg(QString::fromStdString(project.Rooms[i].Name))));
  }
}

TEST_F(PlannerWindowTest, BigProjectsAreRecalculatedInTheBackgroundAndStaleResultsDropped) {
  Window().Recalculation().SetForegroundRooms(0);
  planner::Project big = SmallProject();
  while (big.Rooms.size() < 300) {
    planner::Room room = big.Rooms[big.Rooms.size() % 3];
    room.Name = QStringLiteral("Помещение %1").arg(big.Rooms.size() + 1).toStdString();
    room.LengthM += static_cast<double>(big.Rooms.size() % 40);
    big.Rooms.push_back(room);
  }
  // First a part of the building, quick to work out, then the whole before the part is in: the
  // part's results, done first, must not be taken for the whole's.
  planner::Project part = big;
  part.Rooms.resize(30);
  Document().Reset(part, QString());
  EXPECT_TRUE(Window().Recalculation().Busy());
  Document().Reset(big, QString());
  auto* progress = Window().findChild<QProgressBar*>(QStringLiteral("Progress"));
  EXPECT_TRUE(progress->isVisibleTo(&Window()));
  EXPECT_EQ(progress->maximum(), 300);

  QSignalSpy ready(&Window().Recalculation(), &Recalculator::ResultsReady);
  while (Window().Recalculation().Busy()) {
    ASSERT_TRUE(ready.wait(30000));
  }
  EXPECT_EQ(ready.count(), 1);
  const planner::ProjectResults& results = Window().Recalculation().Results();
  ASSERT_EQ(results.Rooms.size(), 300u);
  const planner::ProjectResults expected = planner::Evaluate(big);
  for (std::size_t i = 0; i < results.Rooms.size(); i += 17) {
    EXPECT_EQ(results.Rooms[i].Name, expected.Rooms[i].Name);
    EXPECT_EQ(results.Rooms[i].Layout.Count, expected.Rooms[i].Layout.Count);
  }
  EXPECT_EQ(Window().Rooms().rowCount(), 300);
  EXPECT_FALSE(progress->isVisibleTo(&Window()));
}

}  // namespace
