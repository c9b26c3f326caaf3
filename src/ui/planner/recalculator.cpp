#include "ui/planner/recalculator.h"

#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

#include "core/planner/evaluate/evaluate.h"
#include "core/planner/evaluate/level_map.h"
#include "core/planner/model/resolved_room.h"

// What a background evaluation shares with the window. The worker writes only the atomic counter
// and, once, its copy of the kept results and the project's results before the future finishes;
// the window sets the cancel flag and reads the rest from its own thread. The worker combines
// the rooms itself: the rooms on a line are mapped again at their taps' voltages, which is as
// much work as the rooms.
struct Recalculator::Job {
  unsigned long Generation = 0;
  planner::Project Project;
  std::vector<std::size_t> Missing;  // the rooms to work out
  // The window's kept results when the job began, shared with it: the worker copies them, so
  // that the window's thread never copies a thousand rooms' results for a keystroke.
  std::shared_ptr<const planner::RoomResultCache> Base;
  planner::RoomResultCache Kept;  // the worker's copy, completed
  std::atomic<std::size_t> Done{0};
  std::atomic<bool> Cancel{false};
  std::optional<planner::ProjectResults> Results;
  int ShownRoom = -1;
  NumberLocale Numbers;
  std::shared_ptr<const PlanPicture> Known;  // the window's plan when the job began
  std::shared_ptr<const PlanPicture> Plan;   // the shown room's, with the results
  std::vector<TextTableModel::Row> Checks;
  std::vector<TextTableModel::Row> Bill;
  QFuture<void> Future;
};

// A plan asked for without an edit: the room chosen in the table.
struct Recalculator::PlanJob {
  planner::Room Room;
  planner::RoomResult Result;
  NumberLocale Numbers;
  std::shared_ptr<const PlanPicture> Plan;
  QFuture<void> Future;
};

namespace {

bool IsPlanOf(const std::shared_ptr<const PlanPicture>& plan, const planner::Room& room,
              const planner::RoomResult& result) {
  return plan != nullptr && plan->Room == room && plan->Result == result;
}

// The plan of the room in `row` with its results; `known` when it is that one already.
std::shared_ptr<const PlanPicture> ShownRoomPlan(const planner::Project& project,
                                                 const planner::ProjectResults& results, int row,
                                                 const std::shared_ptr<const PlanPicture>& known,
                                                 const NumberLocale& numbers) {
  if (row < 0 || static_cast<std::size_t>(row) >= project.Rooms.size() ||
      static_cast<std::size_t>(row) >= results.Rooms.size()) {
    return known;
  }
  const planner::Room& room = project.Rooms[static_cast<std::size_t>(row)];
  const planner::RoomResult& result = results.Rooms[static_cast<std::size_t>(row)];
  return IsPlanOf(known, room, result) ? known : MakePlanPicture(room, result, numbers);
}

}  // namespace

Recalculator::Recalculator(QObject* parent)
    : QObject(parent), kept_(std::make_shared<planner::RoomResultCache>()) {
  progressTimer_.setInterval(100);
  connect(&progressTimer_, &QTimer::timeout, this, &Recalculator::PollProgress);
}

Recalculator::~Recalculator() {
  // Each worker owns its copy of the project; waiting keeps the thread pool quiet at exit, and a
  // cancelled one stops after the room it is in.
  CancelRunning();
  for (QFuture<void>& future : cancelled_) {
    future.waitForFinished();
  }
  DropPlanJob();
  for (QFuture<void>& future : cancelled_) {
    future.waitForFinished();
  }
}

namespace {

long long MapPoints(const planner::Room& room) {
  const planner::MapGrid grid = planner::MapGridOf(planner::Resolve(room));
  return static_cast<long long>(std::max(0, grid.PointsX)) * std::max(0, grid.PointsY);
}

// The map points of the rooms to work out, with the room on show: a few milliseconds of mapping
// for the default bound, whatever the loudspeakers, so that a small project whose rooms are halls
// of thousands of square metres goes to the worker as a big one does.
long long MapPoints(const planner::Project& project, const std::vector<std::size_t>& rooms,
                    int shownRoom) {
  long long points = 0;
  for (std::size_t room : rooms) {
    points += MapPoints(project.Rooms[room]);
  }
  if (shownRoom >= 0 && static_cast<std::size_t>(shownRoom) < project.Rooms.size()) {
    points += MapPoints(project.Rooms[static_cast<std::size_t>(shownRoom)]);
  }
  return points;
}

}  // namespace

void Recalculator::CancelRunning() {
  std::erase_if(cancelled_, [](const QFuture<void>& future) { return future.isFinished(); });
  if (running_ == nullptr) {
    return;
  }
  running_->Cancel = true;
  cancelled_.push_back(running_->Future);
  running_.reset();
  watcher_->disconnect(this);
  watcher_->deleteLater();
  watcher_ = nullptr;
  progressTimer_.stop();
}

void Recalculator::Forget() {
  kept_ = std::make_shared<planner::RoomResultCache>();
  plan_.reset();
}

void Recalculator::Request(const planner::Project& project, int shownRoom) {
  ++generation_;
  const bool wasBusy = Busy();
  CancelRunning();
  DropPlanJob();  // the results bring the plan of the room on show
  std::vector<std::size_t> missing = kept_->Missing(project);
  workedOut_ = missing.size();
  // A big project's rooms go to the worker even when an edit changed only one (one room of 60 m
  // and hundreds of loudspeakers would hold the window for tens of milliseconds) or none: the
  // rooms on its lines are mapped again at their taps' voltages.
  if (project.Rooms.size() <= foregroundRooms_ &&
      MapPoints(project, missing, shownRoom) <= foregroundPoints_) {
    auto fresh = planner::EvaluateRooms(project, missing);
    // A cancelled job that has not yet copied the kept results still reads them; once it has
    // let them go (its release of the count seen here), they are the window's alone.
    if (kept_.use_count() > 1) {
      kept_ = std::make_shared<planner::RoomResultCache>(*kept_);
    }
    std::atomic_thread_fence(std::memory_order_acquire);
    results_ = kept_->Complete(project, missing,
                               std::move(fresh).value_or(std::vector<planner::RoomResult>()));
    plan_ = ShownRoomPlan(project, results_, shownRoom, plan_, numbers_);
    checkRows_ = CheckRows(results_, numbers_);
    billRows_ = BillRows(results_, numbers_);
    if (wasBusy) {
      emit BusyChanged(false);
    }
    emit ResultsReady();
    return;
  }

  auto job = std::make_shared<Job>();
  job->Generation = generation_;
  job->Project = project;
  job->Missing = std::move(missing);
  job->Base = kept_;
  job->ShownRoom = shownRoom;
  job->Numbers = numbers_;
  job->Known = plan_;
  job->Future = QtConcurrent::run([job] {
    planner::EvaluateOptions options;
    // Every core but one: the window's thread keeps a core to answer on.
    options.Threads = static_cast<unsigned>(std::max(1, QThread::idealThreadCount() - 1));
    options.Cancel = &job->Cancel;
    options.Progress = [job](std::size_t done, std::size_t) {
      // Workers report out of order; the counter only ever grows.
      std::size_t seen = job->Done.load(std::memory_order_relaxed);
      while (done > seen && !job->Done.compare_exchange_weak(seen, done)) {
      }
    };
    job->Kept = *job->Base;
    job->Base.reset();
    auto fresh = planner::EvaluateRooms(job->Project, job->Missing, options);
    if (!fresh) {
      return;
    }
    planner::ProjectResults results =
        job->Kept.Complete(job->Project, job->Missing, std::move(*fresh), options);
    if (job->Cancel.load()) {
      return;
    }
    job->Plan = ShownRoomPlan(job->Project, results, job->ShownRoom, job->Known, job->Numbers);
    job->Checks = CheckRows(results, job->Numbers);
    job->Bill = BillRows(results, job->Numbers);
    job->Results = std::move(results);
  });

  running_ = job;
  watcher_ = new QFutureWatcher<void>(this);
  connect(watcher_, &QFutureWatcher<void>::finished, this, [this, job] { Finish(job); });
  watcher_->setFuture(job->Future);
  progressTimer_.start();
  emit Progress(0, job->Missing.size());
  if (!wasBusy) {
    emit BusyChanged(true);
  }
}

void Recalculator::Finish(const std::shared_ptr<Job>& job) {
  if (job != running_ || job->Generation != generation_ || !job->Results) {
    return;  // a newer request has replaced it
  }
  kept_ = std::make_shared<planner::RoomResultCache>(std::move(job->Kept));
  results_ = std::move(*job->Results);
  plan_ = std::move(job->Plan);
  checkRows_ = std::move(job->Checks);
  billRows_ = std::move(job->Bill);
  running_.reset();
  watcher_->deleteLater();
  watcher_ = nullptr;
  progressTimer_.stop();
  emit BusyChanged(false);
  emit ResultsReady();
}

void Recalculator::PollProgress() {
  if (running_ != nullptr) {
    emit Progress(running_->Done.load(std::memory_order_relaxed), running_->Missing.size());
  }
}

std::shared_ptr<const PlanPicture> Recalculator::PlanOf(const planner::Room& room,
                                                        const planner::RoomResult& result) const {
  return IsPlanOf(plan_, room, result) ? plan_ : nullptr;
}

void Recalculator::RequestPlan(const planner::Room& room, const planner::RoomResult& result) {
  if (IsPlanOf(plan_, room, result)) {
    emit PlanReady();
    return;
  }
  if (planRunning_ != nullptr && planRunning_->Room == room && planRunning_->Result == result) {
    return;  // on its way
  }
  DropPlanJob();
  if (results_.Rooms.size() <= foregroundRooms_ && MapPoints(room) <= foregroundPoints_) {
    plan_ = MakePlanPicture(room, result, numbers_);
    emit PlanReady();
    return;
  }
  auto job = std::make_shared<PlanJob>();
  job->Room = room;
  job->Result = result;
  job->Numbers = numbers_;
  job->Future = QtConcurrent::run(
      [job] { job->Plan = MakePlanPicture(job->Room, job->Result, job->Numbers); });
  planRunning_ = job;
  auto* watcher = new QFutureWatcher<void>(this);
  connect(watcher, &QFutureWatcher<void>::finished, this, [this, job, watcher] {
    watcher->deleteLater();
    FinishPlan(job);
  });
  watcher->setFuture(job->Future);
}

void Recalculator::DropPlanJob() {
  // It goes on to its end unheard; the window's thread waits for none but at the end.
  if (planRunning_ != nullptr) {
    cancelled_.push_back(planRunning_->Future);
    planRunning_.reset();
  }
}

void Recalculator::FinishPlan(const std::shared_ptr<PlanJob>& job) {
  if (job != planRunning_) {
    return;
  }
  planRunning_.reset();
  plan_ = job->Plan;
  emit PlanReady();
}
