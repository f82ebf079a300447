#include "platform/removed_on_signal.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace {

// What the handler reads: fixed buffers, as nothing else is safe in it.
constexpr std::size_t Slots = 3, Longest = 4096;
char Paths[Slots][Longest];
volatile std::sig_atomic_t Used[Slots];

extern "C" void RemoveAndEnd(int signal) {
  for (std::size_t k = 0; k < Slots; ++k)
    if (Used[k]) unlink(Paths[k]);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// A signal the caller chose to ignore (nohup's hang-up, a shell's SIGPIPE)
// stays ignored: it would not have ended the run, so it must not now.
void Handle() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
    struct sigaction was {};
    if (sigaction(signal, nullptr, &was) == 0 && was.sa_handler == SIG_IGN) continue;
    std::signal(signal, RemoveAndEnd);
  }
}

}  // namespace

void RemoveOnSignal(const std::string& path) {
  if (path.size() >= Longest) return;
  Handle();
  for (std::size_t k = 0; k < Slots; ++k) {
    if (Used[k]) continue;
    std::memcpy(Paths[k], path.c_str(), path.size() + 1);
    Used[k] = 1;
    return;
  }
}

void KeepOnSignal(const std::string& path) {
  for (std::size_t k = 0; k < Slots; ++k)
    if (Used[k] && path == Paths[k]) Used[k] = 0;
}
