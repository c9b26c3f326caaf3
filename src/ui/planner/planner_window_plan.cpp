// The plan's edits of the chosen room's layout: a loudspeaker dragged, added or deleted on the
// plan, the count fixed, and the room handed back to the search for the fewest; of its outline: a
// corner dragged, added or removed, a rectangle turned into an outline and back; and a new room
// traced corner by corner. Each is one step of the undo stack, built by the core's layout and
// outline edits and checked as every room edit is.
#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/planner/model/layout_edits.h"
#include "core/planner/model/outline_edits.h"
#include "core/planner/model/resolved_room.h"
#include "ui/planner/edit_checks.h"
#include "ui/planner/outline_editor.h"
#include "ui/planner/plan_scene.h"
#include "ui/planner/plan_view.h"
#include "ui/planner/planner_document.h"
#include "ui/planner/planner_prompts.h"
#include "ui/planner/planner_window.h"
#include "ui/planner/recalculator.h"
#include "ui/planner/rooms_model.h"
#include "ui/planner/trace_tool.h"
#include "ui/planner/underlay.h"

namespace {

const char* const kStiMissing =
    "Карта STI строится для помещений с акустикой: задайте время реверберации или отделку "
    "поверхностей";

}  // namespace

void PlannerWindow::BuildPlanPane(QWidget* parent) {
  auto* pane = new QWidget(parent);
  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  // Two buttons side by side, one of them pressed: which map the plan shows.
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(QStringLiteral("Карта:"), pane);
  row->addWidget(label);
  const auto button = [pane, row](const QString& text, const char* name, const QString& tip) {
    auto* b = new QToolButton(pane);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setCheckable(true);
    b->setAutoRaise(false);
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    row->addWidget(b);
    return b;
  };
  levelMap_ =
      button(QStringLiteral("Уро&вень"), "PlanLevelMap", QStringLiteral("Карта уровня звука, дБ"));
  stiMap_ = button(QStringLiteral("ST&I"), "PlanStiMap",
                   QStringLiteral("Карта разборчивости речи, STI по IEC 60268-16"));
  levelMap_->setChecked(true);
  auto* group = new QButtonGroup(pane);
  group->addButton(levelMap_);
  group->addButton(stiMap_);
  group->setExclusive(true);
  row->addStretch(1);
  layout->addLayout(row);

  planScene_ = new PlanScene(locale_, this);
  planScene_->SetUnderlay(underlay_);
  planView_ = new PlanView(planScene_, locale_, pane);
  planView_->setObjectName(QStringLiteral("Plan"));
  layout->addWidget(planView_, 1);
  connect(stiMap_, &QToolButton::toggled, this, [this](bool sti) {
    planScene_->ShowMap(sti ? PlanScene::PlanMap::Sti : PlanScene::PlanMap::Level);
  });
  UpdateMapSwitch();
}

void PlannerWindow::UpdateMapSwitch() {
  // The choice stays while a room without acoustics shows its level map: the STI button is off
  // there and says why, and the next room with acoustics shows its STI map again.
  const bool sti = planScene_->HasSti();
  const QSignalBlocker level(levelMap_);
  const QSignalBlocker intelligibility(stiMap_);
  stiMap_->setEnabled(sti);
  stiMap_->setToolTip(sti ? QStringLiteral("Карта разборчивости речи, STI по IEC 60268-16")
                          : QString::fromUtf8(kStiMissing));
  (planScene_->ShowsSti() ? stiMap_ : levelMap_)->setChecked(true);
}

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
  ConnectOutlineEdits();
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

  auto* trace = new QAction(QStringLiteral("&Обвести помещение"), this);
  trace->setObjectName(QStringLiteral("ActTraceRoom"));
  trace->setCheckable(true);
  trace->setToolTip(
      QStringLiteral("Обвести новое помещение на плане, щелкая по его углам (Enter замыкает, Esc "
                     "отменяет)"));
  connect(trace, &QAction::triggered, this, [this](bool on) {
    if (on) {
      traceTool_->Start();
    } else {
      traceTool_->Cancel();
    }
  });
  connect(traceTool_, &TraceTool::ActiveChanged, trace, &QAction::setChecked);
  auto* toOutline = new QAction(QStringLiteral("Сделать &контуром"), this);
  toOutline->setObjectName(QStringLiteral("ActMakeOutline"));
  connect(toOutline, &QAction::triggered, outlineEditor_, &OutlineEditor::OutlineWanted);
  auto* toRectangle = new QAction(QStringLiteral("Сделать &прямоугольником"), this);
  toRectangle->setObjectName(QStringLiteral("ActMakeRectangle"));
  connect(toRectangle, &QAction::triggered, outlineEditor_, &OutlineEditor::RectangleWanted);
  edit->addSeparator();
  edit->addAction(trace);
  edit->addAction(toOutline);
  edit->addAction(toRectangle);
  tools->addAction(trace);
}

QPointF PlannerWindow::OwnMetresOf(const QPointF& scenePoint) const {
  // The plan is drawn in the frame of the room's enclosing rectangle; an empty plan in the
  // storey's own metres.
  const QPointF frame = planScene_->MetresOf(scenePoint);
  const int row = CurrentRoom();
  if (ShownResult() == nullptr) {
    return frame;
  }
  const planner::ResolvedRoom room =
      planner::Resolve(document_->Project().Rooms[static_cast<std::size_t>(row)]);
  const planner::PlanPoint own = room.Frame.FromFrame({frame.x(), frame.y()});
  return {own.X, own.Y};
}

QVector<QPointF> PlannerWindow::UnderlayEnds() const {
  // The plan draws the underlay only under a room placed on the storey.
  if (recalculator_->Busy() || ShownResult() == nullptr || underlay_->Empty()) {
    return {};
  }
  const planner::Room& room = document_->Project().Rooms[static_cast<std::size_t>(CurrentRoom())];
  if (!room.Origin) {
    return {};
  }
  const planner::EnclosingRectangle frame = planner::Resolve(room).Frame;
  const QRectF shown = planScene_->sceneRect();
  QVector<QPointF> ends;
  for (const planner::PlanPolygon& path : underlay_->Geometry().Paths) {
    for (const planner::PlanPoint& p : path) {
      const planner::PlanPoint at = frame.ToFrame({p.X - room.Origin->X, p.Y - room.Origin->Y});
      const QPointF scene = planScene_->SceneOf(at.X, at.Y);
      if (shown.contains(scene)) {
        ends.push_back(scene);
      }
    }
  }
  return ends;
}

QVector<QPointF> PlannerWindow::OutlineCorners() const {
  if (recalculator_->Busy() || ShownResult() == nullptr) {
    return {};
  }
  const planner::Room& room = document_->Project().Rooms[static_cast<std::size_t>(CurrentRoom())];
  const planner::ResolvedRoom resolved = planner::Resolve(room);
  QVector<QPointF> corners;
  for (const planner::PlanPoint& corner : room.Outline) {
    const planner::PlanPoint frame = resolved.Frame.ToFrame(corner);
    corners.push_back(planScene_->SceneOf(frame.X, frame.Y));
  }
  return corners;
}

void PlannerWindow::EditOutline(const planner::Result<planner::Room>& edited, const QString& what) {
  if (!edited) {
    prompts_.ShowError(
        QStringLiteral("%1: %2").arg(what, QString::fromStdString(edited.Err().Text())));
    outlineEditor_->Refresh();
    return;
  }
  EditLayout(*edited, what);
  outlineEditor_->Refresh();  // a refused edit leaves the corners where the room has them
}

void PlannerWindow::ConnectOutlineEdits() {
  const auto room = [this] {
    return document_->Project().Rooms[static_cast<std::size_t>(CurrentRoom())];
  };
  const auto own = [this](const QPointF& scenePoint) {
    const QPointF m = OwnMetresOf(scenePoint);
    return planner::PlanPoint{m.x(), m.y()};
  };
  outlineEditor_ = new OutlineEditor(
      planView_, planScene_, [this] { return OutlineCorners(); },
      [this, room, own](int index, const QPointF& scenePoint) {
        const auto moved = planner::WithCornerMoved(room(), index, own(scenePoint));
        return moved ? QString() : QString::fromStdString(moved.Err().Text());
      },
      this);
  connect(outlineEditor_, &OutlineEditor::Refused, this,
          [this](const QString& why) { statusBar()->showMessage(why, 8000); });
  connect(outlineEditor_, &OutlineEditor::CornerMoved, this,
          [this, room, own](int index, const QPointF& scenePoint) {
            EditOutline(planner::WithCornerMoved(room(), index, own(scenePoint)),
                        QStringLiteral("Перемещение угла"));
          });
  connect(outlineEditor_, &OutlineEditor::CornerAdded, this,
          [this, room, own](int wall, const QPointF& scenePoint) {
            EditOutline(planner::WithCornerAdded(room(), wall, own(scenePoint)),
                        QStringLiteral("Добавление угла"));
          });
  connect(outlineEditor_, &OutlineEditor::CornerRemoved, this, [this, room](int index) {
    EditOutline(planner::WithCornerRemoved(room(), index), QStringLiteral("Удаление угла"));
  });
  connect(outlineEditor_, &OutlineEditor::OutlineWanted, this, [this, room] {
    if (CurrentRoom() >= 0) {
      EditOutline(planner::AsOutline(room()), QStringLiteral("Преобразование в контур"));
    }
  });
  connect(outlineEditor_, &OutlineEditor::RectangleWanted, this, [this, room] {
    if (CurrentRoom() >= 0) {
      EditOutline(planner::AsRectangle(room()), QStringLiteral("Преобразование в прямоугольник"));
    }
  });

  // Tracing catches the shown room's corners, so that a neighbour shares its wall, and the ends
  // of the architect's lines that the plan shows under the room.
  traceTool_ = new TraceTool(
      planView_, planScene_, [this] { return OutlineCorners() + UnderlayEnds(); }, this);
  connect(traceTool_, &TraceTool::Hint, this,
          [this](const QString& text) { statusBar()->showMessage(text, 8000); });
  connect(traceTool_, &TraceTool::Traced, this, &PlannerWindow::AddTracedRoom);
}

// The traced corners are in the plan's metres; the new room lies on the shown room's storey, in
// its coordinates, so that it stands beside that room in the building's drawing.
void PlannerWindow::AddTracedRoom(const QVector<QPointF>& corners) {
  const planner::Project& project = document_->Project();
  const int row = CurrentRoom();
  std::string floor;
  planner::PlanPoint origin;
  if (ShownResult() != nullptr) {
    const planner::Room& shown = project.Rooms[static_cast<std::size_t>(row)];
    floor = shown.Floor;
    origin = shown.Origin.value_or(planner::PlanPoint{});
  }
  planner::PlanPolygon storey;
  for (const QPointF& corner : corners) {
    const QPointF m = OwnMetresOf(corner);
    storey.push_back({origin.X + m.x(), origin.Y + m.y()});
  }
  const auto traced = planner::TracedRoom(project, row, storey, floor);
  if (!traced) {
    prompts_.ShowError(QStringLiteral("Помещение не добавлено: %1")
                           .arg(QString::fromStdString(traced.Err().Text())));
    return;
  }
  const int at = row < 0 ? static_cast<int>(project.Rooms.size()) : row + 1;
  if (Accepted(CheckRoomEdit(project, *traced)) &&
      document_->InsertRoom(at, *traced, QStringLiteral("Обводка помещения"))) {
    SelectRoom(at);
  }
}
