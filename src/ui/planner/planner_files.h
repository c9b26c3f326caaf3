// The planner's file commands: New, Open, Save, Save As, the recent files and the question about
// unsaved changes. A file that cannot be read leaves the open project as it was; a save that fails
// leaves the old file whole (the core's writer replaces it only when the new one is complete).
// A file is read and checked on a worker thread while the window goes on answering; a newer
// Open or New drops a read still under way, so that only one project ever comes in.
#pragma once

#include <QFuture>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "core/planner/model/project.h"

class PlannerDocument;
class PlannerPrompts;

// The project every New starts from.
planner::Project NewProject();

class PlannerFiles : public QObject {
  Q_OBJECT
 public:
  // The extension the planner gives its project files (they are JSON of the "pa-project"
  // format); files named *.json open just as well.
  static constexpr const char* kExtension = "paproj";
  static constexpr int kMaxRecent = 8;

  PlannerFiles(PlannerDocument& document, PlannerPrompts& prompts, QSettings& settings,
               QObject* parent = nullptr);

  ~PlannerFiles() override;

  // Each returns whether it did what it was asked (false when the user cancelled or it failed).
  // Open and OpenPath return whether the file's reading began: the project comes in, or the
  // error is told, when it ends (Opened).
  bool New();
  bool Open();
  bool OpenPath(const QString& path);
  // Whether a file is being read, and waiting for that (the event loop runs meanwhile): whether
  // the last file asked for was opened.
  bool Opening() const { return reading_ != nullptr; }
  bool WaitForOpen();
  bool Save();
  bool SaveAs();
  bool SaveTo(const QString& path);
  // Asks about unsaved changes and saves when told to; true when the project may be left.
  bool MayLeave();

  QStringList RecentFiles() const;
  // The file's name as the title and the questions show it.
  QString DisplayName() const;

 signals:
  void RecentFilesChanged();
  void OpeningChanged(bool opening);
  // The reading of `path` ended: the project is the window's (`opened`), or it stays as it was.
  void Opened(const QString& path, bool opened);

 private:
  struct Reading;
  void FinishReading(const std::shared_ptr<Reading>& reading);
  bool TakeIn(Reading& reading);
  void DropReading();
  void Remember(const QString& path);

  PlannerDocument& document_;
  PlannerPrompts& prompts_;
  QSettings& settings_;
  std::shared_ptr<Reading> reading_;
  std::vector<QFuture<void>> dropped_;  // readings no longer wanted, waited for at the end
  bool lastOpened_ = false;
  unsigned long changes_ = 0;  // the document's changes so far
};
