#include "ui/planner/recalculator.h"

#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

#include "core/planner/evaluate/evaluate.h"

// What a background evaluation shares with the window. The worker writes only the atomic counter
// and, once, its copy of the kept results and the project's results before the future finishes;
// the window sets the cancel flag and reads the rest from its own thread. The worker combines
// the rooms itself: the rooms on a line are mapped again at their taps' voltages, which is as
// much work as the rooms.
struct Recalculator::Job {
  unsigned long Generation = 0;
  planner::Project Project;
  std::vector<std::size_t> Missing;  // the rooms to work out
  planner::RoomResultCache Kept;     // the window's kept results when the job began
  std::atomic<std::size_t> Done{0};
  std::atomic<bool> Cancel{false};
  std::optional<planner::ProjectResults> Results;
  QFuture<void> Future;
};

Recalculator::Recalculator(QObject* parent) : QObject(parent) {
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
}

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
  kept_.Clear();
}

void Recalculator::Request(const planner::Project& project) {
  ++generation_;
  const bool wasBusy = Busy();
  CancelRunning();
  std::vector<std::size_t> missing = kept_.Missing(project);
  workedOut_ = missing.size();
  // A big project's rooms go to the worker even when an edit changed only one (one room of 60 m
  // and hundreds of loudspeakers would hold the window for tens of milliseconds) or none: the
  // rooms on its lines are mapped again at their taps' voltages.
  if (project.Rooms.size() <= foregroundRooms_) {
    auto fresh = planner::EvaluateRooms(project, missing);
    results_ = kept_.Complete(project, missing,
                              std::move(fresh).value_or(std::vector<planner::RoomResult>()));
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
  job->Kept = kept_;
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
    auto fresh = planner::EvaluateRooms(job->Project, job->Missing, options);
    if (!fresh) {
      return;
    }
    planner::ProjectResults results =
        job->Kept.Complete(job->Project, job->Missing, std::move(*fresh), options);
    if (!job->Cancel.load()) {
      job->Results = std::move(results);
    }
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
  kept_ = std::move(job->Kept);
  results_ = std::move(*job->Results);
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
