// The main of the Qt tests: an offscreen QApplication and a watchdog that fails the running test
// when a modal dialog that waits for an answer opens (and closes it, so the test does not hang).
#pragma once

// While one of these lives, modal dialogs are expected and the watchdog leaves them alone.
class ScopedAllowModal {
 public:
  ScopedAllowModal();
  ~ScopedAllowModal();
  ScopedAllowModal(const ScopedAllowModal&) = delete;
  ScopedAllowModal& operator=(const ScopedAllowModal&) = delete;
};
