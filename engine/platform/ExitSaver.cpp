#include "engine/platform/ExitSaver.h"

#include "engine/platform/SettingsStore.h"

#include <atomic>

namespace dr {

namespace {

std::atomic<bool> exitFlag{false};
std::atomic<int> exitSignal{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "a signal handler may only touch lock-free atomics");

void onExitSignal(int signal) {
  exitSignal.store(signal, std::memory_order_relaxed);
  exitFlag.store(true, std::memory_order_release);
}

} // namespace

ExitSaver::ExitSaver() {
  exitFlag.store(false);
  exitSignal.store(0);
  struct sigaction action {};
  action.sa_handler = onExitSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART: a signal arriving during a blocking call must not make it fail under the game.
  // SA_RESETHAND: only the first signal waits for the loop; a second one ends a game stuck in a
  // frame at once, as the player pressing Ctrl+C again expects.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigaction(SIGINT, &action, &previousInterrupt_);
  sigaction(SIGTERM, &action, &previousTerminate_);
}

ExitSaver::~ExitSaver() {
  sigaction(SIGINT, &previousInterrupt_, nullptr);
  sigaction(SIGTERM, &previousTerminate_, nullptr);
}

bool ExitSaver::exitRequested() const { return exitFlag.load(std::memory_order_acquire); }

int ExitSaver::signalNumber() const { return exitSignal.load(std::memory_order_relaxed); }

void ExitSaver::request() { exitFlag.store(true, std::memory_order_release); }

bool ExitSaver::finish(SettingsStore& store) { return store.save(); }

} // namespace dr
