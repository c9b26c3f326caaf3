#include "ui/planner/recalculator.h"

#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <atomic>
#include <utility>

#include "core/planner/evaluate/evaluate.h"

// What a background evaluation shares with the window. The worker writes only the atomic counter
// and, once, the results before the future finishes; the window reads them from its own thread.
struct Recalculator::Job {
  unsigned long Generation = 0;
  planner::Project Project;
  std::atomic<std::size_t> Done{0};
  std::size_t Total = 0;
  planner::ProjectResults Results;
  QFuture<void> Future;
};

Recalculator::Recalculator(QObject* parent) : QObject(parent) {
  progressTimer_.setInterval(100);
  connect(&progressTimer_, &QTimer::timeout, this, &Recalculator::PollProgress);
}

Recalculator::~Recalculator() {
  // The worker owns its copy of the project; waiting keeps the thread pool quiet at exit.
  if (running_ != nullptr) {
    running_->Future.waitForFinished();
  }
}

void Recalculator::Request(const planner::Project& project) {
  ++generation_;
  if (project.Rooms.size() <= foregroundRooms_) {
    const bool wasBusy = Busy();
    if (watcher_ != nullptr) {
      // The running job's results are stale now; its watcher goes, the job finishes unseen.
      watcher_->disconnect(this);
      watcher_->deleteLater();
      watcher_ = nullptr;
      running_.reset();
      progressTimer_.stop();
    }
    results_ = planner::Evaluate(project);
    if (wasBusy) {
      emit BusyChanged(false);
    }
    emit ResultsReady();
    return;
  }

  auto job = std::make_shared<Job>();
  job->Generation = generation_;
  job->Project = project;
  job->Total = project.Rooms.size();
  job->Future = QtConcurrent::run([job] {
    planner::EvaluateOptions options;
    // Every core but one: the window's thread keeps a core to answer on.
    options.Threads = static_cast<unsigned>(std::max(1, QThread::idealThreadCount() - 1));
    options.Progress = [job](std::size_t done, std::size_t) {
      // Workers report out of order; the counter only ever grows.
      std::size_t seen = job->Done.load(std::memory_order_relaxed);
      while (done > seen && !job->Done.compare_exchange_weak(seen, done)) {
      }
    };
    job->Results = planner::Evaluate(job->Project, options);
  });

  const bool wasBusy = Busy();
  if (watcher_ != nullptr) {
    watcher_->disconnect(this);
    watcher_->deleteLater();
  }
  running_ = job;
  watcher_ = new QFutureWatcher<void>(this);
  connect(watcher_, &QFutureWatcher<void>::finished, this, [this, job] { Finish(job); });
  watcher_->setFuture(job->Future);
  progressTimer_.start();
  emit Progress(0, job->Total);
  if (!wasBusy) {
    emit BusyChanged(true);
  }
}

void Recalculator::Finish(const std::shared_ptr<Job>& job) {
  if (job != running_ || job->Generation != generation_) {
    return;  // a newer request has replaced it
  }
  results_ = std::move(job->Results);
  running_.reset();
  watcher_->deleteLater();
  watcher_ = nullptr;
  progressTimer_.stop();
  emit BusyChanged(false);
  emit ResultsReady();
}

void Recalculator::PollProgress() {
  if (running_ != nullptr) {
    emit Progress(running_->Done.load(std::memory_order_relaxed), running_->Total);
  }
}
