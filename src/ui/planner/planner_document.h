// The open project of the planner window: the project itself, the file it came from, and the undo
// stack every edit goes through. Each edit is an undo command of its own kind that changes one
// room, one line or the project's settings (or inserts, removes or moves one), and the document
// says which rows it changed, so that the tables update those rows alone. Views read it; only
// these edits and Reset change it.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <string>
#include <vector>

#include "core/planner/model/project.h"

// The project's values that are neither rooms nor lines.
struct ProjectSettings {
  std::string Name;
  std::string Rules;
  double AmplifierHeadroom = 1.25;
  double MaxLossPercent = 10;
  std::string Intelligibility;  // the criteria's id; empty for none

  bool operator==(const ProjectSettings&) const = default;
};

ProjectSettings SettingsOf(const planner::Project& project);

class PlannerDocument : public QObject {
  Q_OBJECT
 public:
  explicit PlannerDocument(QObject* parent = nullptr);
  ~PlannerDocument() override;

  const planner::Project& Project() const { return project_; }
  QUndoStack* UndoStack() { return &undo_; }

  // The edits, each one step of the undo stack named `what` in the Edit menu. An edit that
  // changes nothing, or names a row the project does not have, is not pushed; each returns
  // whether it was. The values are taken as they are: the caller has had the core check them.
  bool EditRoom(int row, const planner::Room& room, const QString& what);
  bool InsertRoom(int row, const planner::Room& room, const QString& what);
  bool RemoveRoom(int row, const QString& what);
  // The room in `from` goes to `to`, the rooms between close up.
  bool MoveRoom(int from, int to, const QString& what);
  // A line whose id changes takes the rooms on it along to the new id.
  bool EditLine(int row, const planner::Line& line, const QString& what);
  bool InsertLine(int row, const planner::Line& line, const QString& what);
  // The rooms on the line are left on no line.
  bool RemoveLine(int row, const QString& what);
  bool EditSettings(const ProjectSettings& settings, const QString& what);

  // Starts afresh with a project read from a file, or a new one (empty path); the undo history is
  // cleared and the project counts as saved.
  void Reset(const planner::Project& project, const QString& path);

  // The file the project was read from or last saved to; empty for a new project.
  const QString& Path() const { return path_; }
  // The project was saved to `path`: it is the project's file now and counts as unmodified.
  void MarkSaved(const QString& path);
  bool IsModified() const { return !undo_.isClean(); }

 signals:
  // What an edit, its undo or its redo changed, in the terms of Qt's item models: rows are
  // inclusive, a move gives the row the room or line ends in. The "about to" signals come before
  // the project changes, the others after.
  void RoomsAboutToBeInserted(int first, int last);
  void RoomsInserted();
  void RoomsAboutToBeRemoved(int first, int last);
  void RoomsRemoved();
  void RoomsAboutToBeMoved(int from, int to);
  void RoomsMoved();
  void RoomsChanged(int first, int last);
  void LinesAboutToBeInserted(int first, int last);
  void LinesInserted();
  void LinesAboutToBeRemoved(int first, int last);
  void LinesRemoved();
  void LinesChanged(int first, int last);
  void SettingsChanged();
  // Reset puts in a project of its own, not an edit of the one before.
  void AboutToBeReplaced();
  void Replaced();
  // After every change of the project: an edit, its undo or redo, or Reset.
  void ProjectChanged();
  void PathChanged();
  void ModifiedChanged(bool modified);

 private:
  friend class DocumentEdit;

  // The changes the undo commands are made of; each tells its rows and then ProjectChanged.
  void SetRoom(int row, const planner::Room& room);
  void PutRoom(int row, const planner::Room& room);
  planner::Room TakeRoom(int row);
  void ShiftRoom(int from, int to);
  // Sets the line and points the rooms in `rooms` at `pointTo`.
  void SetLine(int row, const planner::Line& line, const std::vector<int>& rooms,
               const std::string& pointTo);
  void PutLine(int row, const planner::Line& line, const std::vector<int>& rooms);
  planner::Line TakeLine(int row, const std::vector<int>& rooms);
  void SetSettings(const ProjectSettings& settings);
  void RepointRooms(const std::vector<int>& rooms, const std::string& line);

  bool ValidRoom(int row) const;
  bool ValidLine(int row) const;
  std::vector<int> RoomsOnLine(const std::string& id) const;

  planner::Project project_;
  QString path_;
  QUndoStack undo_;
};
