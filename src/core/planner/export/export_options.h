// How a run's exports are made: on how many cores, with what progress shown, and whether the
// caller has stopped them.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string_view>

namespace planner {

struct ExportOptions {
  unsigned Threads = 0;  // 0: every core
  // Called from any thread: "Планы" with the plan files made so far of all the run's plans, or
  // "Отчёт" with the report's pages drawn.
  std::function<void(std::string_view what, std::size_t done, std::size_t total)> Progress;
  // Looked at before each plan is begun: once set, no further plan is made and nothing is
  // replaced.
  const std::atomic<bool>* Cancel = nullptr;
};

// The message of exports that their caller stopped.
inline constexpr const char* kExportStopped = "Экспорт прерван.";

}  // namespace planner
