#pragma once
// Lets a SIGINT (Ctrl+C) or SIGTERM end the game through its normal exit, so the profile is saved.
//
// While an ExitSaver lives, those signals only raise a flag (the handler does nothing else, which
// keeps it async-signal-safe). The main loop polls exitRequested() once per frame; when it is set
// the loop ends and the application calls finish(store), which saves. A window close can take the
// same road through request(). A second signal of the same kind is not caught: it ends the process
// at once, without saving (a way out of a game stuck in one frame). Only one ExitSaver may live at
// a time; the destructor puts the previous handlers back.

#include <csignal>

namespace dr {

class SettingsStore;

class ExitSaver {
public:
  ExitSaver();
  ~ExitSaver();
  ExitSaver(const ExitSaver&) = delete;
  ExitSaver& operator=(const ExitSaver&) = delete;

  bool exitRequested() const;
  // The signal that asked to leave, or 0 (none yet, or asked through request()).
  int signalNumber() const;
  void request();

  // Saves the profile; false (see store.lastError()) when it could not be written.
  bool finish(SettingsStore& store);

private:
  struct sigaction previousInterrupt_ {};
  struct sigaction previousTerminate_ {};
};

} // namespace dr
