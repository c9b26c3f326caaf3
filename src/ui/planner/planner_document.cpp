#include "ui/planner/planner_document.h"

#include <QUndoCommand>
#include <utility>

#include "core/planner/model/project_edits.h"

ProjectSettings SettingsOf(const planner::Project& project) {
  return {project.Name, project.Rules, project.AmplifierHeadroom, project.MaxLossPercent,
          project.Intelligibility};
}

// What every edit shares: the document it changes, and the changes the document lets its edits
// make. Each command keeps only what it needs to go back and forth, never a copy of the project.
class DocumentEdit : public QUndoCommand {
 public:
  DocumentEdit(PlannerDocument& document, const QString& what)
      : QUndoCommand(what), document_(document) {}

 protected:
  PlannerDocument& Document() { return document_; }

  // The document's own changes, which only its edits may make (friendship is not inherited).
  static void SetRoom(PlannerDocument& d, int row, const planner::Room& room) {
    d.SetRoom(row, room);
  }
  static void PutRoom(PlannerDocument& d, int row, const planner::Room& room) {
    d.PutRoom(row, room);
  }
  static planner::Room TakeRoom(PlannerDocument& d, int row) { return d.TakeRoom(row); }
  static void ShiftRoom(PlannerDocument& d, int from, int to) { d.ShiftRoom(from, to); }
  static void SetLine(PlannerDocument& d, int row, const planner::Line& line,
                      const std::vector<int>& rooms, const std::string& pointTo) {
    d.SetLine(row, line, rooms, pointTo);
  }
  static void PutLine(PlannerDocument& d, int row, const planner::Line& line,
                      const std::vector<int>& rooms) {
    d.PutLine(row, line, rooms);
  }
  static planner::Line TakeLine(PlannerDocument& d, int row, const std::vector<int>& rooms) {
    return d.TakeLine(row, rooms);
  }
  static void SetSettings(PlannerDocument& d, const ProjectSettings& settings) {
    d.SetSettings(settings);
  }

 private:
  PlannerDocument& document_;
};

namespace {

class RoomEdit : public DocumentEdit {
 public:
  RoomEdit(PlannerDocument& document, const QString& what, int row, planner::Room after)
      : DocumentEdit(document, what),
        row_(row),
        before_(document.Project().Rooms[static_cast<std::size_t>(row)]),
        after_(std::move(after)) {}
  void redo() override { Set(after_); }
  void undo() override { Set(before_); }

 private:
  void Set(const planner::Room& room);
  int row_;
  planner::Room before_;
  planner::Room after_;
};

// A room put in (added or duplicated) or, with `insert` false, taken out.
class RoomInsertion : public DocumentEdit {
 public:
  RoomInsertion(PlannerDocument& document, const QString& what, int row, planner::Room room,
                bool insert)
      : DocumentEdit(document, what), row_(row), room_(std::move(room)), insert_(insert) {}
  void redo() override { Apply(insert_); }
  void undo() override { Apply(!insert_); }

 private:
  void Apply(bool insert);
  int row_;
  planner::Room room_;
  bool insert_;
};

class RoomMove : public DocumentEdit {
 public:
  RoomMove(PlannerDocument& document, const QString& what, int from, int to)
      : DocumentEdit(document, what), from_(from), to_(to) {}
  void redo() override;
  void undo() override;

 private:
  int from_;
  int to_;
};

// A line changed; when its id changes, the rooms on it are pointed at the new id and back.
class LineEdit : public DocumentEdit {
 public:
  LineEdit(PlannerDocument& document, const QString& what, int row, planner::Line after,
           std::vector<int> rooms)
      : DocumentEdit(document, what),
        row_(row),
        before_(document.Project().Lines[static_cast<std::size_t>(row)]),
        after_(std::move(after)),
        rooms_(std::move(rooms)) {}
  void redo() override;
  void undo() override;

 private:
  int row_;
  planner::Line before_;
  planner::Line after_;
  std::vector<int> rooms_;  // the rooms that follow a new id
};

// A line put in or, with `insert` false, taken out with the rooms on it left on no line.
class LineInsertion : public DocumentEdit {
 public:
  LineInsertion(PlannerDocument& document, const QString& what, int row, planner::Line line,
                std::vector<int> rooms, bool insert)
      : DocumentEdit(document, what),
        row_(row),
        line_(std::move(line)),
        rooms_(std::move(rooms)),
        insert_(insert) {}
  void redo() override { Apply(insert_); }
  void undo() override { Apply(!insert_); }

 private:
  void Apply(bool insert);
  int row_;
  planner::Line line_;
  std::vector<int> rooms_;  // the rooms on the line when it is taken out
  bool insert_;
};

class SettingsEdit : public DocumentEdit {
 public:
  SettingsEdit(PlannerDocument& document, const QString& what, ProjectSettings after)
      : DocumentEdit(document, what),
        before_(SettingsOf(document.Project())),
        after_(std::move(after)) {}
  void redo() override;
  void undo() override;

 private:
  ProjectSettings before_;
  ProjectSettings after_;
};

}  // namespace

void RoomEdit::Set(const planner::Room& room) {
  SetRoom(Document(), row_, room);
}

void RoomInsertion::Apply(bool insert) {
  if (insert) {
    PutRoom(Document(), row_, room_);
  } else {
    room_ = TakeRoom(Document(), row_);
  }
}

void RoomMove::redo() {
  ShiftRoom(Document(), from_, to_);
}

void RoomMove::undo() {
  ShiftRoom(Document(), to_, from_);
}

void LineEdit::redo() {
  SetLine(Document(), row_, after_, rooms_, after_.Id);
}

void LineEdit::undo() {
  SetLine(Document(), row_, before_, rooms_, before_.Id);
}

void LineInsertion::Apply(bool insert) {
  if (insert) {
    PutLine(Document(), row_, line_, rooms_);
  } else {
    line_ = TakeLine(Document(), row_, rooms_);
  }
}

void SettingsEdit::redo() {
  SetSettings(Document(), after_);
}

void SettingsEdit::undo() {
  SetSettings(Document(), before_);
}

PlannerDocument::PlannerDocument(QObject* parent) : QObject(parent) {
  connect(&undo_, &QUndoStack::cleanChanged, this,
          [this](bool clean) { emit ModifiedChanged(!clean); });
}

PlannerDocument::~PlannerDocument() {
  // The stack, destroyed after this body, says it is clean once more: nobody is to hear of it,
  // least of all a window that is being destroyed itself.
  disconnect(&undo_, nullptr, this, nullptr);
}

bool PlannerDocument::ValidRoom(int row) const {
  return row >= 0 && static_cast<std::size_t>(row) < project_.Rooms.size();
}

bool PlannerDocument::ValidLine(int row) const {
  return row >= 0 && static_cast<std::size_t>(row) < project_.Lines.size();
}

std::vector<int> PlannerDocument::RoomsOnLine(const std::string& id) const {
  return planner::RoomsOnLine(project_, id);
}

bool PlannerDocument::EditRoom(int row, const planner::Room& room, const QString& what) {
  if (!ValidRoom(row) || project_.Rooms[static_cast<std::size_t>(row)] == room) {
    return false;
  }
  undo_.push(new RoomEdit(*this, what, row, room));  // the stack owns it
  return true;
}

bool PlannerDocument::InsertRoom(int row, const planner::Room& room, const QString& what) {
  if (row < 0 || static_cast<std::size_t>(row) > project_.Rooms.size()) {
    return false;
  }
  undo_.push(new RoomInsertion(*this, what, row, room, true));
  return true;
}

bool PlannerDocument::RemoveRoom(int row, const QString& what) {
  if (!ValidRoom(row)) {
    return false;
  }
  undo_.push(
      new RoomInsertion(*this, what, row, project_.Rooms[static_cast<std::size_t>(row)], false));
  return true;
}

bool PlannerDocument::MoveRoom(int from, int to, const QString& what) {
  if (!ValidRoom(from) || !ValidRoom(to) || from == to) {
    return false;
  }
  undo_.push(new RoomMove(*this, what, from, to));
  return true;
}

bool PlannerDocument::EditLine(int row, const planner::Line& line, const QString& what) {
  if (!ValidLine(row)) {
    return false;
  }
  const planner::Line& before = project_.Lines[static_cast<std::size_t>(row)];
  if (before == line) {
    return false;
  }
  undo_.push(new LineEdit(*this, what, row, line,
                          line.Id != before.Id ? RoomsOnLine(before.Id) : std::vector<int>()));
  return true;
}

bool PlannerDocument::InsertLine(int row, const planner::Line& line, const QString& what) {
  if (row < 0 || static_cast<std::size_t>(row) > project_.Lines.size()) {
    return false;
  }
  undo_.push(new LineInsertion(*this, what, row, line, {}, true));
  return true;
}

bool PlannerDocument::RemoveLine(int row, const QString& what) {
  if (!ValidLine(row)) {
    return false;
  }
  const planner::Line& line = project_.Lines[static_cast<std::size_t>(row)];
  undo_.push(new LineInsertion(*this, what, row, line, RoomsOnLine(line.Id), false));
  return true;
}

bool PlannerDocument::EditSettings(const ProjectSettings& settings, const QString& what) {
  if (SettingsOf(project_) == settings) {
    return false;
  }
  undo_.push(new SettingsEdit(*this, what, settings));
  return true;
}

void PlannerDocument::Reset(const planner::Project& project, const QString& path) {
  undo_.clear();  // clean again: cleanChanged tells whoever shows the mark
  if (path != path_) {
    path_ = path;
    emit PathChanged();
  }
  emit AboutToBeReplaced();
  project_ = project;
  emit Replaced();
  emit ProjectChanged();
}

void PlannerDocument::MarkSaved(const QString& path) {
  undo_.setClean();
  if (path != path_) {
    path_ = path;
    emit PathChanged();
  }
}

void PlannerDocument::SetRoom(int row, const planner::Room& room) {
  project_.Rooms[static_cast<std::size_t>(row)] = room;
  emit RoomsChanged(row, row);
  emit ProjectChanged();
}

void PlannerDocument::PutRoom(int row, const planner::Room& room) {
  emit RoomsAboutToBeInserted(row, row);
  project_.Rooms.insert(project_.Rooms.begin() + row, room);
  emit RoomsInserted();
  emit ProjectChanged();
}

planner::Room PlannerDocument::TakeRoom(int row) {
  emit RoomsAboutToBeRemoved(row, row);
  planner::Room room = std::move(project_.Rooms[static_cast<std::size_t>(row)]);
  project_.Rooms.erase(project_.Rooms.begin() + row);
  emit RoomsRemoved();
  emit ProjectChanged();
  return room;
}

void PlannerDocument::ShiftRoom(int from, int to) {
  emit RoomsAboutToBeMoved(from, to);
  planner::Room room = std::move(project_.Rooms[static_cast<std::size_t>(from)]);
  project_.Rooms.erase(project_.Rooms.begin() + from);
  project_.Rooms.insert(project_.Rooms.begin() + to, std::move(room));
  emit RoomsMoved();
  emit ProjectChanged();
}

void PlannerDocument::RepointRooms(const std::vector<int>& rooms, const std::string& line) {
  for (const int row : rooms) {
    project_.Rooms[static_cast<std::size_t>(row)].Line = line;
    emit RoomsChanged(row, row);
  }
}

void PlannerDocument::SetLine(int row, const planner::Line& line, const std::vector<int>& rooms,
                              const std::string& pointTo) {
  project_.Lines[static_cast<std::size_t>(row)] = line;
  emit LinesChanged(row, row);
  RepointRooms(rooms, pointTo);
  emit ProjectChanged();
}

void PlannerDocument::PutLine(int row, const planner::Line& line, const std::vector<int>& rooms) {
  emit LinesAboutToBeInserted(row, row);
  project_.Lines.insert(project_.Lines.begin() + row, line);
  emit LinesInserted();
  RepointRooms(rooms, line.Id);
  emit ProjectChanged();
}

planner::Line PlannerDocument::TakeLine(int row, const std::vector<int>& rooms) {
  emit LinesAboutToBeRemoved(row, row);
  planner::Line line = std::move(project_.Lines[static_cast<std::size_t>(row)]);
  project_.Lines.erase(project_.Lines.begin() + row);
  emit LinesRemoved();
  RepointRooms(rooms, std::string());
  emit ProjectChanged();
  return line;
}

void PlannerDocument::SetSettings(const ProjectSettings& settings) {
  project_.Name = settings.Name;
  project_.Rules = settings.Rules;
  project_.AmplifierHeadroom = settings.AmplifierHeadroom;
  project_.MaxLossPercent = settings.MaxLossPercent;
  project_.Intelligibility = settings.Intelligibility;
  emit SettingsChanged();
  emit ProjectChanged();
}
