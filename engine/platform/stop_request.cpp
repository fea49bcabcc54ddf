#include "engine/platform/stop_request.h"

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void OnStopSignal(int) { stopRequested = 1; }

}  // namespace

void InstallStopRequestHandlers() {
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  std::signal(SIGHUP, OnStopSignal);
}

bool StopRequested() { return stopRequested != 0; }

}  // namespace engine
