// The planner's file commands: New, Open, Save, Save As, the recent files and the question about
// unsaved changes. A file that cannot be read leaves the open project as it was; a save that fails
// leaves the old file whole (the core's writer replaces it only when the new one is complete).
#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>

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

  // Each returns whether it did what it was asked (false when the user cancelled or it failed).
  bool New();
  bool Open();
  bool OpenPath(const QString& path);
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

 private:
  void Remember(const QString& path);

  PlannerDocument& document_;
  PlannerPrompts& prompts_;
  QSettings& settings_;
};
