#include "ui/planner/planner_document.h"

#include <QUndoCommand>
#include <utility>

// One edit: the whole project before and after it. A project is plain data of a few hundred bytes
// a room, so whole copies keep every edit exactly reversible at no noticeable cost.
class ProjectEditCommand : public QUndoCommand {
 public:
  ProjectEditCommand(PlannerDocument& document, const QString& what, planner::Project before,
                     planner::Project after)
      : QUndoCommand(what),
        document_(document),
        before_(std::move(before)),
        after_(std::move(after)) {}

  void redo() override { document_.Set(after_); }
  void undo() override { document_.Set(before_); }

 private:
  PlannerDocument& document_;
  planner::Project before_;
  planner::Project after_;
};

PlannerDocument::PlannerDocument(QObject* parent) : QObject(parent) {
  connect(&undo_, &QUndoStack::cleanChanged, this,
          [this](bool clean) { emit ModifiedChanged(!clean); });
}

PlannerDocument::~PlannerDocument() {
  // The stack, destroyed after this body, says it is clean once more: nobody is to hear of it,
  // least of all a window that is being destroyed itself.
  disconnect(&undo_, nullptr, this, nullptr);
}

void PlannerDocument::Apply(const QString& what, const planner::Project& after) {
  undo_.push(new ProjectEditCommand(*this, what, project_, after));  // the stack owns it
}

void PlannerDocument::Reset(const planner::Project& project, const QString& path) {
  undo_.clear();  // clean again: cleanChanged tells whoever shows the mark
  if (path != path_) {
    path_ = path;
    emit PathChanged();
  }
  emit Replaced();
  Set(project);
}

void PlannerDocument::MarkSaved(const QString& path) {
  undo_.setClean();
  if (path != path_) {
    path_ = path;
    emit PathChanged();
  }
}

void PlannerDocument::Set(const planner::Project& project) {
  project_ = project;
  emit ProjectChanged();
}
