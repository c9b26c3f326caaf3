// The plan's edits of the chosen room's layout: a loudspeaker dragged, added or deleted on the
// plan, the count fixed, and the room handed back to the search for the fewest. Each is one step of
// the undo stack, built by the core's layout edits and checked as every room edit is.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "core/planner/model/layout_edits.h"
#include "ui/planner/edit_checks.h"
#include "ui/planner/plan_view.h"
#include "ui/planner/planner_document.h"
#include "ui/planner/planner_window.h"
#include "ui/planner/recalculator.h"
#include "ui/planner/rooms_model.h"

const planner::RoomResult* PlannerWindow::ShownResult() const {
  const int row = CurrentRoom();
  const auto& rooms = document_->Project().Rooms;
  const planner::RoomResult* result = roomsModel_->ResultOf(row);
  if (row < 0 || static_cast<std::size_t>(row) >= rooms.size() || result == nullptr ||
      result->Name != rooms[static_cast<std::size_t>(row)].Name) {
    return nullptr;
  }
  return result;
}

void PlannerWindow::EditLayout(const planner::Room& edited, const QString& what) {
  const int row = CurrentRoom();
  if (row < 0 || !Accepted(CheckRoomEdit(document_->Project(), edited))) {
    return;
  }
  document_->EditRoom(row, edited, what);
}

void PlannerWindow::ConnectPlanEdits() {
  // The edits take the layout the plan shows; while the results are being worked out there is
  // none to take, and the edit waits for the user.
  const auto shown = [this]() -> const std::vector<planner::PlacedSpeaker>* {
    const planner::RoomResult* result = recalculator_->Busy() ? nullptr : ShownResult();
    return result != nullptr ? &result->Layout.Speakers : nullptr;
  };
  const auto room = [this] {
    return document_->Project().Rooms[static_cast<std::size_t>(CurrentRoom())];
  };
  connect(planView_, &PlanView::SpeakerMoved, this,
          [this, shown, room](int index, const QPointF& metres) {
            if (const auto* speakers = shown()) {
              EditLayout(
                  planner::WithSpeakerMoved(room(), *speakers, index, metres.x(), metres.y()),
                  QStringLiteral("Перемещение громкоговорителя"));
            }
            ShowPlan();  // the mark goes back where the room has it when the edit is refused
          });
  connect(planView_, &PlanView::SpeakerAdded, this, [this, shown, room](const QPointF& metres) {
    if (const auto* speakers = shown()) {
      EditLayout(planner::WithSpeakerAdded(room(), *speakers, metres.x(), metres.y()),
                 QStringLiteral("Добавление громкоговорителя"));
    }
  });
  connect(planView_, &PlanView::SpeakerRemoved, this, [this, shown, room](int index) {
    if (const auto* speakers = shown()) {
      EditLayout(planner::WithSpeakerRemoved(room(), *speakers, index),
                 QStringLiteral("Удаление громкоговорителя"));
    }
  });
}

void PlannerWindow::FixCount() {
  const planner::RoomResult* result = recalculator_->Busy() ? nullptr : ShownResult();
  if (result == nullptr || result->Layout.Count < 1) {
    return;
  }
  const planner::Room& room = document_->Project().Rooms[static_cast<std::size_t>(CurrentRoom())];
  EditLayout(planner::WithCountFixed(room, result->Layout.Count),
             QStringLiteral("Фиксация количества громкоговорителей"));
}

void PlannerWindow::FitLayout() {
  const int row = CurrentRoom();
  if (row < 0) {
    return;
  }
  EditLayout(planner::FittedToChecks(document_->Project().Rooms[static_cast<std::size_t>(row)]),
             QStringLiteral("Подбор раскладки"));
}

void PlannerWindow::BuildLayoutActions(QMenu* edit, QToolBar* tools) {
  auto* fit = new QAction(QStringLiteral("По&добрать раскладку"), this);
  fit->setObjectName(QStringLiteral("ActFitLayout"));
  fit->setToolTip(
      QStringLiteral("Подобрать: наименьшее число громкоговорителей, при котором "
                     "помещение проходит проверки"));
  connect(fit, &QAction::triggered, this, &PlannerWindow::FitLayout);
  auto* fix = new QAction(QStringLiteral("Зафиксировать &количество"), this);
  fix->setObjectName(QStringLiteral("ActFixCount"));
  connect(fix, &QAction::triggered, this, &PlannerWindow::FixCount);
  edit->addSeparator();
  edit->addAction(fit);
  edit->addAction(fix);
  tools->addSeparator();
  tools->addActions({fit, fix});
}
