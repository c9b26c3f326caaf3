// Works out a project's results after every change. The results of rooms that did not change are
// kept (by each room's value), so an edit works out the rooms it changed, then the lines and the
// bill. A small project is worked out at once; a big one's rooms on a worker thread, with their
// progress polled for the status bar, while the window goes on answering. A newer request cancels
// the one still running: it begins no further room and its results are dropped.
#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QTimer>
#include <cstddef>
#include <memory>
#include <vector>

#include "core/planner/evaluate/results.h"
#include "core/planner/evaluate/room_results_cache.h"
#include "core/planner/model/project.h"

class Recalculator : public QObject {
  Q_OBJECT
 public:
  // The rooms of projects of more rooms than this are worked out off the window's thread.
  static constexpr std::size_t kDefaultForegroundRooms = 40;

  explicit Recalculator(QObject* parent = nullptr);
  ~Recalculator() override;

  void SetForegroundRooms(std::size_t rooms) { foregroundRooms_ = rooms; }

  // Starts working out `project`; an earlier request that has not finished is cancelled.
  void Request(const planner::Project& project);
  // Drops the kept rooms' results: a project of its own came in, and the old one's rooms are
  // not to be held in memory beside it.
  void Forget();

  // The newest results that are complete, and whether a newer request is still being worked on.
  const planner::ProjectResults& Results() const { return results_; }
  bool Busy() const { return watcher_ != nullptr; }
  unsigned long Generation() const { return generation_; }
  // The rooms the newest request had to work out; the others' results were kept.
  std::size_t RoomsWorkedOut() const { return workedOut_; }

 signals:
  // The results of the newest request are in.
  void ResultsReady();
  // Rooms done of the request being worked on in the background.
  void Progress(std::size_t done, std::size_t total);
  void BusyChanged(bool busy);

 private:
  struct Job;
  void Finish(const std::shared_ptr<Job>& job);
  void CancelRunning();
  void PollProgress();

  std::size_t foregroundRooms_ = kDefaultForegroundRooms;
  unsigned long generation_ = 0;
  std::size_t workedOut_ = 0;
  planner::RoomResultCache kept_;
  planner::ProjectResults results_;
  std::shared_ptr<Job> running_;
  QFutureWatcher<void>* watcher_ = nullptr;
  // Cancelled jobs still finishing the room they were in; waited for on destruction.
  std::vector<QFuture<void>> cancelled_;
  QTimer progressTimer_;
};
