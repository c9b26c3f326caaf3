// The open project of the planner window: the project itself, the file it came from, and the undo
// stack every edit goes through. Views read it; only undoable edits and Reset change it.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

#include "core/planner/model/project.h"

class PlannerDocument : public QObject {
  Q_OBJECT
 public:
  explicit PlannerDocument(QObject* parent = nullptr);
  ~PlannerDocument() override;

  const planner::Project& Project() const { return project_; }
  QUndoStack* UndoStack() { return &undo_; }

  // Replaces the project by `after` as one edit the user can undo, named `what` in the Edit menu.
  void Apply(const QString& what, const planner::Project& after);

  // Starts afresh with a project read from a file, or a new one (empty path); the undo history is
  // cleared and the project counts as saved.
  void Reset(const planner::Project& project, const QString& path);

  // The file the project was read from or last saved to; empty for a new project.
  const QString& Path() const { return path_; }
  // The project was saved to `path`: it is the project's file now and counts as unmodified.
  void MarkSaved(const QString& path);
  bool IsModified() const { return !undo_.isClean(); }

 signals:
  // After every change of the project: an edit, its undo or redo, or Reset.
  void ProjectChanged();
  void PathChanged();
  // Reset is about to put in a project of its own, not an edit of the one before.
  void Replaced();
  void ModifiedChanged(bool modified);

 private:
  friend class ProjectEditCommand;
  void Set(const planner::Project& project);

  planner::Project project_;
  QString path_;
  QUndoStack undo_;
};
