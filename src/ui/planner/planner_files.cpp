#include "ui/planner/planner_files.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <optional>
#include <variant>

#include "core/planner/evaluate/run_budget.h"
#include "core/planner/io/project_file.h"
#include "ui/planner/planner_document.h"
#include "ui/planner/planner_prompts.h"
#include "ui/planner/planner_texts.h"

namespace {

const QString kRecentKey = QStringLiteral("recentFiles");

}  // namespace

// A file read on a worker: it writes the outcome once before its future finishes; the window
// reads it afterwards.
struct PlannerFiles::Reading {
  QString Path;
  std::string Bytes;          // the path as the core opens it
  unsigned long Changes = 0;  // the document's changes when the reading began
  std::optional<planner::Result<planner::Project>> Read;
  double MapPairs = 0;
  QFuture<void> Future;
};

planner::Project NewProject() {
  planner::Project project;
  project.Name = "Новый проект";
  return project;
}

PlannerFiles::PlannerFiles(PlannerDocument& document, PlannerPrompts& prompts, QSettings& settings,
                           QObject* parent)
    : QObject(parent), document_(document), prompts_(prompts), settings_(settings) {
  connect(&document_, &PlannerDocument::ProjectChanged, this, [this] { ++changes_; });
}

PlannerFiles::~PlannerFiles() {
  // Nobody is told of a read dropped now: the window is going.
  if (reading_ != nullptr) {
    dropped_.push_back(reading_->Future);
  }
  for (QFuture<void>& future : dropped_) {
    future.waitForFinished();
  }
}

void PlannerFiles::DropReading() {
  std::erase_if(dropped_, [](const QFuture<void>& future) { return future.isFinished(); });
  if (reading_ != nullptr) {
    dropped_.push_back(reading_->Future);
    reading_.reset();
    emit OpeningChanged(false);
  }
}

QString PlannerFiles::DisplayName() const {
  return document_.Path().isEmpty() ? QStringLiteral("Без имени")
                                    : QFileInfo(document_.Path()).fileName();
}

bool PlannerFiles::New() {
  if (!MayLeave()) {
    return false;
  }
  DropReading();
  document_.Reset(NewProject(), QString());
  return true;
}

bool PlannerFiles::Open() {
  if (!MayLeave()) {
    return false;
  }
  const QString folder =
      document_.Path().isEmpty() ? QDir::currentPath() : QFileInfo(document_.Path()).absolutePath();
  const QString path = prompts_.OpenFileName(folder);
  return !path.isEmpty() && OpenPath(path);
}

bool PlannerFiles::OpenPath(const QString& path) {
  const bool wasOpening = Opening();
  if (wasOpening) {
    dropped_.push_back(reading_->Future);  // the newer file is the one asked for
  }
  auto reading = std::make_shared<Reading>();
  reading->Path = path;
  reading->Bytes = PathBytes(path);
  reading->Changes = changes_;
  reading->Future = QtConcurrent::run([reading] {
    planner::Result<planner::Project> read = planner::ReadProjectFile(reading->Bytes);
    if (read) {
      reading->MapPairs = planner::MapPairs(*read);
    }
    reading->Read.emplace(std::move(read));
  });
  reading_ = reading;
  auto* watcher = new QFutureWatcher<void>(this);
  connect(watcher, &QFutureWatcher<void>::finished, this, [this, reading, watcher] {
    watcher->deleteLater();
    FinishReading(reading);
  });
  watcher->setFuture(reading->Future);
  if (!wasOpening) {
    emit OpeningChanged(true);
  }
  return true;
}

bool PlannerFiles::WaitForOpen() {
  if (Opening()) {
    QEventLoop loop;
    connect(this, &PlannerFiles::OpeningChanged, &loop, [&loop](bool opening) {
      if (!opening) {
        loop.quit();
      }
    });
    loop.exec();
  }
  return lastOpened_;
}

void PlannerFiles::FinishReading(const std::shared_ptr<Reading>& reading) {
  if (reading != reading_) {
    return;  // a newer file was asked for, or a new project
  }
  reading_.reset();
  lastOpened_ = TakeIn(*reading);
  emit OpeningChanged(false);
  emit Opened(reading->Path, lastOpened_);
}

bool PlannerFiles::TakeIn(Reading& reading) {
  const QString& path = reading.Path;
  planner::Result<planner::Project>& read = *reading.Read;
  if (!read) {
    prompts_.ShowError(QStringLiteral("Проект не открыт: %1\n\n%2")
                           .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()),
                                QString::fromStdString(planner::ErrorText(
                                    read.Err(), QFileInfo(path).fileName().toStdString()))));
    return false;
  }
  // A project whose maps would take hours is opened only when the user asks for that run.
  if (const double pairs = reading.MapPairs; pairs > planner::kMaxMapPairs) {
    const QString why =
        QStringLiteral("Проект %1: %2.\n\nОткрыть его и начать расчет?")
            .arg(QFileInfo(path).fileName(), QString::fromStdString(planner::MapPairsText(pairs)));
    if (!prompts_.AskLongRun(why)) {
      return false;
    }
  }
  // Edits made while the file was read are not lost without the question.
  if (changes_ != reading.Changes && !MayLeave()) {
    return false;
  }
  document_.Reset(std::move(read).Value(), QFileInfo(path).absoluteFilePath());
  Remember(document_.Path());
  return true;
}

bool PlannerFiles::Save() {
  return document_.Path().isEmpty() ? SaveAs() : SaveTo(document_.Path());
}

bool PlannerFiles::SaveAs() {
  QString suggested = document_.Path();
  if (suggested.isEmpty()) {
    QString name = QString::fromStdString(document_.Project().Name).trimmed();
    // No folder separators from a project's name into the suggested file name.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) {
      name = QStringLiteral("проект");
    }
    suggested = QDir::current().filePath(name + QLatin1Char('.') + QLatin1String(kExtension));
  }
  const QString path = prompts_.SaveFileName(suggested);
  return !path.isEmpty() && SaveTo(path);
}

bool PlannerFiles::SaveTo(const QString& path) {
  if (const planner::Status saved = planner::SaveProjectFile(PathBytes(path), document_.Project());
      !saved) {
    prompts_.ShowError(
        QStringLiteral("Проект не сохранён: %1\n\n%2")
            .arg(QDir::toNativeSeparators(path), QString::fromStdString(saved.Err().Text())));
    return false;
  }
  document_.MarkSaved(QFileInfo(path).absoluteFilePath());
  Remember(document_.Path());
  return true;
}

bool PlannerFiles::MayLeave() {
  if (!document_.IsModified()) {
    return true;
  }
  switch (prompts_.AskSaveChanges(DisplayName())) {
    case PlannerPrompts::SaveAnswer::Save:
      return Save();
    case PlannerPrompts::SaveAnswer::Discard:
      return true;
    case PlannerPrompts::SaveAnswer::Cancel:
      return false;
  }
  return false;
}

QStringList PlannerFiles::RecentFiles() const {
  return settings_.value(kRecentKey).toStringList();
}

void PlannerFiles::Remember(const QString& path) {
  QStringList recent = RecentFiles();
  recent.removeAll(path);
  recent.prepend(path);
  while (recent.size() > kMaxRecent) {
    recent.removeLast();
  }
  settings_.setValue(kRecentKey, recent);
  emit RecentFilesChanged();
}
