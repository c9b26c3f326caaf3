// Works out a project's results after every change. The results of rooms that did not change are
// kept (by each room's value), so an edit works out the rooms it changed, then the lines and the
// bill. A small project is worked out at once; a big one's rooms on a worker thread, with their
// progress polled for the status bar, while the window goes on answering. A newer request cancels
// the one still running: it begins no further room and its results are dropped. A project is small
// when it has few rooms and their maps are small: a few halls of thousands of square metres are
// worked out on the worker too.
//
// The plan of the room the window shows (its level map and the picture made of it) is made where
// the results are: with a big project's results on the worker, so that the window only draws it;
// a room chosen without an edit gets its plan from a worker of its own.
#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QTimer>
#include <cstddef>
#include <memory>
#include <vector>

#include "core/numbers/number_locale.h"
#include "core/planner/evaluate/results.h"
#include "core/planner/evaluate/room_results_cache.h"
#include "core/planner/model/project.h"
#include "ui/planner/plan_picture.h"
#include "ui/planner/results_tables.h"

class Recalculator : public QObject {
  Q_OBJECT
 public:
  // The rooms of projects of more rooms than this are worked out off the window's thread.
  static constexpr std::size_t kDefaultForegroundRooms = 40;

  explicit Recalculator(QObject* parent = nullptr);
  ~Recalculator() override;

  // At most so many map points of the rooms to work out (and of the room on show) keep a small
  // project on the window's thread.
  static constexpr long long kDefaultForegroundPoints = 50000;

  void SetForegroundRooms(std::size_t rooms) { foregroundRooms_ = rooms; }
  void SetForegroundPoints(long long points) { foregroundPoints_ = points; }
  // The separators of the plans' and the tables' figures.
  void SetPlanNumbers(const NumberLocale& numbers) { numbers_ = numbers; }

  // Starts working out `project`; an earlier request that has not finished is cancelled. The map
  // of the room in `shownRoom` (none: -1) comes with the results.
  void Request(const planner::Project& project, int shownRoom = -1);
  // Drops the kept rooms' results: a project of its own came in, and the old one's rooms are
  // not to be held in memory beside it.
  void Forget();

  // The newest results that are complete, and whether a newer request is still being worked on.
  const planner::ProjectResults& Results() const { return results_; }
  // The checks and bill tables' rows of those results, made with them.
  const std::vector<TextTableModel::Row>& CheckTable() const { return checkRows_; }
  const std::vector<TextTableModel::Row>& BillTable() const { return billRows_; }
  bool Busy() const { return watcher_ != nullptr; }
  unsigned long Generation() const { return generation_; }
  // The rooms the newest request had to work out; the others' results were kept.
  std::size_t RoomsWorkedOut() const { return workedOut_; }

  // The plan of `room` with `result`, when it has been made; none otherwise.
  std::shared_ptr<const PlanPicture> PlanOf(const planner::Room& room,
                                            const planner::RoomResult& result) const;
  // Has the plan of `room` with `result` made (on a worker for a big project), then PlanReady; a
  // newer request replaces it.
  void RequestPlan(const planner::Room& room, const planner::RoomResult& result);

 signals:
  // The results of the newest request are in.
  void ResultsReady();
  // Rooms done of the request being worked on in the background.
  void Progress(std::size_t done, std::size_t total);
  void BusyChanged(bool busy);
  // The plan RequestPlan asked for is in.
  void PlanReady();

 private:
  struct Job;
  struct PlanJob;
  void Finish(const std::shared_ptr<Job>& job);
  void FinishPlan(const std::shared_ptr<PlanJob>& job);
  void DropPlanJob();
  void CancelRunning();
  void PollProgress();

  std::size_t foregroundRooms_ = kDefaultForegroundRooms;
  long long foregroundPoints_ = kDefaultForegroundPoints;
  unsigned long generation_ = 0;
  std::size_t workedOut_ = 0;
  std::shared_ptr<planner::RoomResultCache> kept_;
  planner::ProjectResults results_;
  std::vector<TextTableModel::Row> checkRows_;
  std::vector<TextTableModel::Row> billRows_;
  NumberLocale numbers_ = NumberLocale::Russian();
  std::shared_ptr<const PlanPicture> plan_;  // the plan last made
  std::shared_ptr<PlanJob> planRunning_;
  std::shared_ptr<Job> running_;
  QFutureWatcher<void>* watcher_ = nullptr;
  // Cancelled jobs still finishing the room they were in, and plans no longer wanted; waited for
  // on destruction.
  std::vector<QFuture<void>> cancelled_;
  QTimer progressTimer_;
};
