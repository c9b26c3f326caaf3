// Works out a project's results after every change. A small project is evaluated at once; a big
// one on a worker thread, with its progress polled for the status bar, while the window goes on
// answering. Every request has a generation number and only the newest one's results are kept.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>
#include <cstddef>
#include <memory>

#include "core/planner/evaluate/results.h"
#include "core/planner/model/project.h"

class Recalculator : public QObject {
  Q_OBJECT
 public:
  // Projects of more rooms than this are evaluated off the window's thread.
  static constexpr std::size_t kDefaultForegroundRooms = 40;

  explicit Recalculator(QObject* parent = nullptr);
  ~Recalculator() override;

  void SetForegroundRooms(std::size_t rooms) { foregroundRooms_ = rooms; }

  // Starts working out `project`; any earlier request that has not finished is dropped.
  void Request(const planner::Project& project);

  // The newest results that are complete, and whether a newer request is still being worked on.
  const planner::ProjectResults& Results() const { return results_; }
  bool Busy() const { return watcher_ != nullptr; }
  unsigned long Generation() const { return generation_; }

 signals:
  // The results of the newest request are in.
  void ResultsReady();
  // Rooms done of the request being worked on in the background.
  void Progress(std::size_t done, std::size_t total);
  void BusyChanged(bool busy);

 private:
  struct Job;
  void Finish(const std::shared_ptr<Job>& job);
  void PollProgress();

  std::size_t foregroundRooms_ = kDefaultForegroundRooms;
  unsigned long generation_ = 0;
  planner::ProjectResults results_;
  std::shared_ptr<Job> running_;
  QFutureWatcher<void>* watcher_ = nullptr;
  QTimer progressTimer_;
};
